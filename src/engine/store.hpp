// The persisted key-value store: coins, progress and settings survive a restart and a kill.
// Every set is committed when it returns; several sets can be made one transaction. A damaged
// file is set aside beside the original and the app starts with a fresh store.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Store {
public:
    // Never empty: when the file cannot be used at all the store lives in memory, and says so
    // in the log.
    static std::unique_ptr<Store> open(const std::filesystem::path& file);
    static std::unique_ptr<Store> in_memory();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A key never written reads as the fallback. A key written with another type converts:
    // 1 reads as true, "12" as 12, 2.5 as 2, true as "true".
    [[nodiscard]] int get_int(std::string_view key, int fallback = 0) const;
    [[nodiscard]] bool get_bool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] float get_float(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string get_string(std::string_view key, std::string fallback = {}) const;

    // The stored value as text ("true"/"false" for a bool), or nothing when the key is unset.
    [[nodiscard]] std::optional<std::string> get_raw(std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const { return get_raw(key).has_value(); }

    void set_int(std::string_view key, int value);
    void set_bool(std::string_view key, bool value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);

    // The sets made inside `writes` are committed together or, if it throws, not at all.
    // Nesting is allowed; only the outermost commits. Other threads wait until it is done.
    void transaction(const std::function<void()>& writes);

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    enum class Kind { integer = 0, boolean = 1, real = 2, text = 3 };
    struct Value;

    struct Connection {
        sqlite3* db = nullptr;
        sqlite3_stmt* select = nullptr;
        sqlite3_stmt* upsert = nullptr;
    };

    Store(Connection connection, std::filesystem::path file)
        : c_(connection), file_(std::move(file)) {}
    [[nodiscard]] std::optional<Value> read(std::string_view key) const;
    void write(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& bind);
    bool exec(const std::string& sql);

    Connection c_;
    int depth_ = 0;
    std::filesystem::path file_;
    mutable std::recursive_mutex mutex_;
};

// The process-wide store. Before `open_shared_store` it is an empty store in memory; opening
// again (tests do) closes the previous one.
Store& store();
void open_shared_store(const std::filesystem::path& file);

}  // namespace engine
