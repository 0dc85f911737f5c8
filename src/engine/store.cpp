/*
 * Keeps typed values under string keys in a SQLite table, with each value's kind in a column
 * beside it. Opening yields a connection and two prepared statements, which a Store takes over and
 * reuses: getters go through read and convert from the stored kind, setters go through write and
 * bind their value in a callback. One recursive mutex covers the statements and the nesting depth,
 * so a transaction can hold it while its callback reads and writes on the same thread. When a file
 * cannot be used, the same code runs on a database in memory.
 */
#include "engine/store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// WAL with synchronous=NORMAL commits without an fsync: a commit survives the process being
// killed (it is in the OS's page cache) but not necessarily a power cut, which is the trade
// the app wants for a few hundred writes a scene.
constexpr const char* setup_sql =
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
    " WITHOUT ROWID;";
constexpr const char* select_sql = "SELECT kind, value FROM kv WHERE key = ?1";
// Kind and value are replaced together, so a key that changes type never pairs its new value with
// the old kind.
constexpr const char* upsert_sql =
    "INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// A damaged file may be renamed out of the way and replaced; an unusable one stays where it is and
// the store falls back to memory.
enum class Outcome { ok, damaged, unusable };

// Either the outcome is ok and the handles are live, to be owned by the Store built from them, or
// fail has closed them and set them to null.
struct Opened {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    Outcome outcome = Outcome::ok;
    std::string error;
};

// Damage means the bytes are not a store of ours. A full disk or a locked or unreadable file
// is not damage: setting a good store aside then would lose a child's progress.
bool is_damage(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    // SQLITE_ERROR counts because an existing kv table without the expected columns makes
    // preparing the statements fail with it.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT;
}

Opened fail(Opened opened, int code) {
    opened.outcome = is_damage(code) ? Outcome::damaged : Outcome::unusable;
    // The message belongs to the connection, so it is copied before the close. The statements are
    // finalized first because sqlite3_close refuses a connection that still has some. These calls
    // ignore null handles, so it does not matter how far open_connection got.
    opened.error = opened.db ? sqlite3_errmsg(opened.db) : sqlite3_errstr(code);
    sqlite3_finalize(opened.select);
    sqlite3_finalize(opened.upsert);
    sqlite3_close(opened.db);
    opened.db = nullptr;
    opened.select = opened.upsert = nullptr;
    return opened;
}

// A single-row pragma's text, or the error code.
std::variant<std::string, int> pragma_text(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    std::string text;
    if (rc == SQLITE_ROW) {
        const unsigned char* raw = sqlite3_column_text(statement, 0);
        text = raw ? reinterpret_cast<const char*>(raw) : "";
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    return text;
}

Opened open_connection(const std::string& name, bool on_disk) {
    Opened opened;
    // NOMUTEX leaves out SQLite's own locking of the connection, so the Store's mutex has to
    // serialise its use.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(name.c_str(), &opened.db, flags, nullptr);
    // A failed open usually still hands back a connection, which fail must close.
    if (rc != SQLITE_OK) return fail(std::move(opened), rc);
    sqlite3_extended_result_codes(opened.db, 1);
    // A lock held by another connection is waited for up to 2000 ms; after that the call fails
    // with SQLITE_BUSY, which is_damage does not count as damage.
    sqlite3_busy_timeout(opened.db, 2000);
    if (on_disk) {
        // The first read of a file that is not a database fails here; a truncated or
        // scribbled one passes the header and fails the check.
        auto mode = pragma_text(opened.db, "PRAGMA journal_mode=WAL");
        if (auto* code = std::get_if<int>(&mode)) return fail(std::move(opened), *code);
        if (std::get<std::string>(mode) != "wal") {
            opened.error = "cannot use a write-ahead log";
            return fail(std::move(opened), SQLITE_CANTOPEN);
        }
        auto check = pragma_text(opened.db, "PRAGMA quick_check");
        if (auto* code = std::get_if<int>(&check)) return fail(std::move(opened), *code);
        if (std::get<std::string>(check) != "ok") return fail(std::move(opened), SQLITE_CORRUPT);
    }
    // The table has to exist before the two statements are prepared, since preparing resolves its
    // columns.
    rc = sqlite3_exec(opened.db, setup_sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(opened.db, select_sql, -1, &opened.select, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(opened.db, upsert_sql, -1, &opened.upsert, nullptr);
    if (rc != SQLITE_OK) return fail(std::move(opened), rc);
    return opened;
}

// Renames the damaged file (and its log) to the first free `NAME.damaged-N`.
bool set_aside(const fs::path& file, fs::path& moved_to) {
    std::error_code error;
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".damaged-" + std::to_string(n);
        // Renaming could replace an existing file, so the name must be free; not following links
        // makes a dangling link count as taken. With NAME.damaged-1 present, the file becomes
        // NAME.damaged-2 and its log NAME.damaged-2-wal.
        if (fs::exists(fs::symlink_status(candidate, error))) continue;
        fs::rename(file, candidate, error);
        if (error) return false;
        // The companions keep SQLite's naming so that the copy still finds its log, and the fresh
        // database does not start beside a stale one. Failing to move one does not change the
        // result.
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path companion = file;
            companion += suffix;
            fs::path target = candidate;
            target += suffix;
            if (fs::exists(fs::symlink_status(companion, error)))
                fs::rename(companion, target, error);
        }
        moved_to = candidate;
        return true;
    }
}

std::string trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::optional<double> parse_number(std::string_view text) {
    std::string t = trimmed(text);
    if (t.empty()) return std::nullopt;
    // from_chars does not accept a leading plus sign, so it is stepped over.
    const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
    double number = 0;
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), number);
    // The whole text must be used up: "12" gives 12, but "12px" stops at the p and gives nothing.
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return number;
}

// Only the first argument is folded, so the second must already be in lower case.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

// Clamping comes before the cast because converting a double outside int's range is undefined. 3e9
// becomes 2147483647, -2.7 becomes -2, and NaN gives the fallback.
int to_int(double number, int fallback) {
    if (std::isnan(number)) return fallback;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(number, low, high)));
}

// Narrowing to float first yields the shortest digits that identify the float: 0.1f widened to
// double is 0.10000000149011612, yet it comes out as "0.1".
std::string float_text(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// One row as read. The integer and real fields both hold SQLite's conversion of the same column,
// text is filled for the text kind alone, and kind decides which field counts.
struct Store::Value {
    Kind kind = Kind::integer;
    long long integer = 0;
    double real = 0;
    std::string text;

    // A number for the numeric getters; text that is not a number has none.
    [[nodiscard]] std::optional<double> number() const {
        switch (kind) {
            case Kind::integer:
            case Kind::boolean:
                return static_cast<double>(integer);
            case Kind::real:
                return real;
            case Kind::text:
                // The words are tried before the digits, so " True " reads as 1.
                if (equals_ignoring_case(trimmed(text), "true")) return 1.0;
                if (equals_ignoring_case(trimmed(text), "false")) return 0.0;
                return parse_number(text);
        }
        return std::nullopt;
    }

    [[nodiscard]] std::string as_text() const {
        switch (kind) {
            case Kind::integer:
                return std::to_string(integer);
            case Kind::boolean:
                return integer ? "true" : "false";
            case Kind::real:
                return float_text(real);
            case Kind::text:
                return text;
        }
        return {};
    }
};

std::unique_ptr<Store> Store::open(const fs::path& file) {
    std::error_code error;
    // An error here is not acted on, because opening the file in a missing directory fails next
    // and leads to the store in memory.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Opened opened = open_connection(file.string(), true);
        if (opened.outcome == Outcome::ok) {
            return std::unique_ptr<Store>(
                new Store({opened.db, opened.select, opened.upsert}, file));
        }
        fs::path moved_to;
        // Only the first attempt may set the file aside. The second then creates a new file at the
        // same path, and if that fails too the loop ends instead of renaming again.
        if (opened.outcome == Outcome::damaged && attempt == 0 && set_aside(file, moved_to)) {
            log("store: %s is damaged (%s); set aside as %s, starting afresh", file.c_str(),
                opened.error.c_str(), moved_to.filename().c_str());
            continue;
        }
        log("store: cannot use %s (%s); keeping values in memory only", file.c_str(),
            opened.error.c_str());
        break;
    }
    return in_memory();
}

std::unique_ptr<Store> Store::in_memory() {
    // If even this open fails the handles are null, and read and write return without doing
    // anything.
    Opened opened = open_connection(":memory:", false);
    return std::unique_ptr<Store>(new Store({opened.db, opened.select, opened.upsert}, {}));
}

Store::~Store() {
    // Statements go before the connection, which would otherwise refuse to close.
    sqlite3_finalize(c_.select);
    sqlite3_finalize(c_.upsert);
    sqlite3_close(c_.db);
}

std::optional<Store::Value> Store::read(std::string_view key) const {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* s = c_.select;
    if (!s) return std::nullopt;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> value;
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        value.emplace();
        // The enum's numbers are stored in the file, so renumbering Kind would change the meaning
        // of rows already written.
        value->kind = static_cast<Kind>(sqlite3_column_int(s, 0));
        value->integer = sqlite3_column_int64(s, 1);
        value->real = sqlite3_column_double(s, 1);
        if (value->kind == Kind::text) {
            const auto* raw = static_cast<const char*>(sqlite3_column_blob(s, 1));
            // SQLite returns a null pointer for an empty blob, hence the empty literal; the
            // explicit length keeps embedded NULs.
            value->text.assign(raw ? raw : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
        }
    } else if (rc != SQLITE_DONE) {
        log("store: reading %.*s failed: %s", static_cast<int>(key.size()), key.data(),
            sqlite3_errmsg(c_.db));
    }
    // The reset ends the statement's hold on the database and makes it bindable again. It comes
    // after the columns and the error message have been read.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return value;
}

int Store::get_int(std::string_view key, int fallback) const {
    auto value = read(key);
    if (!value) return fallback;
    if (value->kind != Kind::real && value->kind != Kind::text)
        return static_cast<int>(value->integer);
    auto number = value->number();
    return number ? to_int(*number, fallback) : fallback;
}

// Any number other than zero is true: 0.5 and "1" give true, "0" gives false, and "yes" is not a
// number and gives the fallback.
bool Store::get_bool(std::string_view key, bool fallback) const {
    auto value = read(key);
    auto number = value ? value->number() : std::nullopt;
    return number ? *number != 0 : fallback;
}

float Store::get_float(std::string_view key, float fallback) const {
    auto value = read(key);
    auto number = value ? value->number() : std::nullopt;
    return number ? static_cast<float>(*number) : fallback;
}

std::string Store::get_string(std::string_view key, std::string fallback) const {
    auto value = read(key);
    return value ? value->as_text() : std::move(fallback);
}

std::optional<std::string> Store::get_raw(std::string_view key) const {
    auto value = read(key);
    if (!value) return std::nullopt;
    return value->as_text();
}

// Binds the key and kind, then lets the callback fill the third parameter while the lock is held.
// Outside a transaction the step commits by itself. A failure is logged but not reported to the
// caller.
void Store::write(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& bind) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* s = c_.upsert;
    if (!s) return;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, static_cast<int>(kind));
    bind(s);
    if (sqlite3_step(s) != SQLITE_DONE) {
        log("store: writing %.*s failed: %s", static_cast<int>(key.size()), key.data(),
            sqlite3_errmsg(c_.db));
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

void Store::set_int(std::string_view key, int value) {
    write(key, Kind::integer, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void Store::set_bool(std::string_view key, bool value) {
    write(key, Kind::boolean, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value ? 1 : 0); });
}

void Store::set_float(std::string_view key, float value) {
    write(key, Kind::real, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void Store::set_string(std::string_view key, std::string_view value) {
    // Stored as a blob so that text with a NUL inside comes back whole.
    write(key, Kind::text, [value](sqlite3_stmt* s) {
        // A view with null data binds as SQL NULL, which read turns back into an empty string.
        sqlite3_bind_blob(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

bool Store::exec(const std::string& sql) {
    if (sqlite3_exec(c_.db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    log("store: %s failed: %s", sql.c_str(), sqlite3_errmsg(c_.db));
    return false;
}

// The outermost level is a real transaction; inner levels are savepoints, so an inner block
// that throws and is caught by the outer one undoes only its own writes.
void Store::transaction(const std::function<void()>& writes) {
    // Held until the outermost call returns; being recursive, it lets the callback use the setters
    // and nest further transactions.
    std::lock_guard lock(mutex_);
    const bool outermost = depth_ == 0;
    // The name comes from the depth, so open levels differ: the first call uses BEGIN, one nested
    // inside it SAVEPOINT level1, the next level2.
    const std::string savepoint = "level" + std::to_string(depth_);
    exec(outermost ? std::string("BEGIN IMMEDIATE") : "SAVEPOINT " + savepoint);
    ++depth_;
    try {
        writes();
    } catch (...) {
        --depth_;
        // ROLLBACK TO undoes the writes but leaves the savepoint on SQLite's stack, so RELEASE has
        // to follow.
        if (outermost)
            exec("ROLLBACK");
        else
            exec("ROLLBACK TO " + savepoint + "; RELEASE " + savepoint);
        throw;
    }
    --depth_;
    if (!outermost) {
        exec("RELEASE " + savepoint);
    } else if (!exec("COMMIT")) {
        exec("ROLLBACK");
    }
}

namespace {

std::mutex shared_mutex;
std::unique_ptr<Store> shared;

}  // namespace

// The mutex covers creating and replacing the store, not its later use. The reference is valid
// only until open_shared_store next replaces the store.
Store& store() {
    std::lock_guard lock(shared_mutex);
    if (!shared) shared = Store::in_memory();
    return *shared;
}

void open_shared_store(const fs::path& file) {
    std::lock_guard lock(shared_mutex);
    // The old store is closed first, so reopening the same file does not put two connections on
    // it.
    shared.reset();
    shared = Store::open(file);
}

}  // namespace engine
