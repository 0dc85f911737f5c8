/*
 * Fetches pages into memory and downloads into files through one curl multi handle, driven by
 * poll. The calls that begin a transfer fill a Transfer and file it under an id; a refused address
 * takes the same path, already marked finished. poll lets curl move the bytes, which on_data
 * stores, has finish close what has ended, and then has deliver run the callbacks. So a result
 * reaches its caller only from a poll, and a cancelled transfer calls nobody.
 */
#include "engine/http.hpp"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log.hpp"

namespace engine {

namespace fs = std::filesystem;

// Everything one request needs until its callback has run. curl holds pointers to it and to its
// error buffer, so it must keep its address while easy is set; it lives behind a unique_ptr, and
// moving that pointer does not move it.
struct Http::Transfer {
    enum class Kind { page, download };

    Kind kind = Kind::page;
    Weak<Ref> owner;
    CURL* easy = nullptr;
    size_t max_bytes = 0;
    size_t received = 0;
    bool too_large = false;
    bool write_failed = false;
    bool heard = false;  // data came since the last poll
    double silent_for = 0;
    double silence_limit = 0;
    bool stalled = false;
    char curl_error[CURL_ERROR_SIZE] = {};

    bool finished = false;
    bool ok = false;
    std::string error;

    HttpResponse response;
    std::function<void(const HttpResponse&)> on_page;

    fs::path destination;
    fs::path temporary;
    std::FILE* file = nullptr;
    // Starts below zero so that 0 percent counts as news and is told once.
    double percent_told = -1;
    std::function<void(double)> on_progress;
    std::function<void(bool, const std::string&)> on_download;

    // The partial file is closed and then removed, so a cancelled or failed download leaves
    // nothing behind. After a successful rename temporary is empty and nothing is removed.
    ~Transfer() {
        // The transfer owns its file; the check asks for gsl::owner, which we do not use.
        if (file) std::fclose(file);  // NOLINT(cppcoreguidelines-owning-memory)
        std::error_code ignored;
        if (!temporary.empty()) fs::remove(temporary, ignored);
    }

    // The share of a download received so far, when its length is known.
    [[nodiscard]] double percent() const {
        // The curl handle is gone once finished, so the length can no longer be asked. Success
        // counts as 100 even if the length was never known; failure repeats the last told value,
        // so deliver reports no further progress.
        if (finished) return ok ? 100 : percent_told;
        curl_off_t length = -1;
        if (!easy || curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ||
            length <= 0) {
            return percent_told;
        }
        return std::min(100.0, 100.0 * static_cast<double>(received) / static_cast<double>(length));
    }
};

namespace {

// Read when a transfer is set up; changing it does not touch those already running.
bool loopback_only = false;

bool allowed_scheme(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme == "http" || scheme == "https";
}

// The host part of an address: after the scheme and any user part, up to the port or path.
std::string host_of(const std::string& url) {
    size_t start = url.find("://");
    if (start == std::string::npos) return {};
    start += 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority =
        url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

bool on_this_machine(const std::string& url) {
    std::string host = host_of(url);
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

// Why an address is refused before anything is sent, or nothing.
std::string refusal(const std::string& url) {
    if (!allowed_scheme(url)) return "only http and https are allowed: " + url;
    if (loopback_only && !on_this_machine(url))
        return "offline: only this machine is reached: " + url;
    return {};
}

// curl calls this from within curl_multi_perform, any number of times per transfer. Returning the
// error code makes curl end the transfer, and the flag set beforehand lets finish name the real
// cause.
size_t on_data(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Http::Transfer*>(user);
    size_t bytes = size * count;
    // Checked before storing, so the body or file never exceeds max_bytes; exactly max_bytes is
    // still accepted.
    if (t.received + bytes > t.max_bytes) {
        t.too_large = true;
        return CURL_WRITEFUNC_ERROR;
    }
    t.received += bytes;
    t.heard = true;
    if (t.kind == Http::Transfer::Kind::page) {
        t.response.body.append(data, bytes);
    } else if (std::fwrite(data, 1, bytes, t.file) != bytes) {
        t.write_failed = true;
        return CURL_WRITEFUNC_ERROR;
    }
    return bytes;
}

CURL* make_easy(const std::string& url, Http::Transfer& t, const HttpLimits& limits) {
    CURL* e = curl_easy_init();
    if (!e) return nullptr;
    // At least 1 ms, because curl reads a timeout of 0 as its own default and not as no time at
    // all.
    long timeout_ms = std::max(1L, std::lround(limits.timeout_seconds * 1000));
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Lets poll find the Transfer again from the bare handle in curl's message.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Offline, a redirect could lead off this machine: none is followed.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, loopback_only ? 0L : 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which would disturb the rest of the process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Lirasena");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.curl_error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_data);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Ends the transfer early when the server announces too large a size; on_data still counts,
    // for answers that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.max_bytes));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    if (t.kind == Http::Transfer::Kind::page) {
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout_ms);
    } else {
        // A pack takes minutes on a slow line; what fails it is silence, which `poll` measures.
        t.silence_limit = limits.timeout_seconds;
        // Makes a status of 400 or more fail in curl, so an error page is not saved as the
        // download. Pages lack this option: their caller gets the status and body.
        curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    }
    return e;
}

}  // namespace

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Http::~Http() {
    // Must come first: dropping a transfer takes its handle out of multi_, which has to exist
    // still.
    cancel_all();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

Http& http() {
    static Http instance;
    return instance;
}

void Http::set_loopback_only(bool on) { loopback_only = on; }

int Http::get(const std::string& url, Weak<Ref> owner,
              std::function<void(const HttpResponse&)> done, HttpLimits limits) {
    auto t = std::make_unique<Transfer>();
    t->kind = Transfer::Kind::page;
    t->owner = std::move(owner);
    t->on_page = std::move(done);
    // A limit of 0 means the default for this kind, not an empty answer.
    t->max_bytes = limits.max_bytes ? limits.max_bytes : HttpLimits::page_bytes;
    if (std::string why = refusal(url); !why.empty()) {
        t->finished = true;
        t->error = why;
    } else {
        t->easy = make_easy(url, *t, limits);
    }
    return start(std::move(t));
}

int Http::download(const std::string& url, fs::path destination, Weak<Ref> owner,
                   std::function<void(double)> progress,
                   std::function<void(bool, const std::string&)> done, HttpLimits limits) {
    auto t = std::make_unique<Transfer>();
    t->kind = Transfer::Kind::download;
    t->owner = std::move(owner);
    t->on_progress = std::move(progress);
    t->on_download = std::move(done);
    t->max_bytes = limits.max_bytes ? limits.max_bytes : HttpLimits::download_bytes;
    t->destination = std::move(destination);
    // Finished until the file is open, so that each early return below is filed as a failure that
    // start does not hand to curl.
    t->finished = true;
    if (std::string why = refusal(url); !why.empty()) {
        t->error = why;
        return start(std::move(t));
    }
    std::error_code error;
    if (t->destination.has_parent_path())
        fs::create_directories(t->destination.parent_path(), error);
    fs::path temporary = t->destination;
    temporary += ".download";
    t->file = std::fopen(temporary.c_str(), "wb");  // NOLINT(cppcoreguidelines-owning-memory)
    if (!t->file) {
        t->error = "cannot write " + temporary.string();
        return start(std::move(t));
    }
    // Noted only after the file was opened, so the destructor never removes a file this transfer
    // could not open.
    t->temporary = std::move(temporary);
    t->finished = false;
    t->easy = make_easy(url, *t, limits);
    return start(std::move(t));
}

// Returns an id even when the transfer could not start; the error then reaches the callback
// through the next poll, never from inside the caller's own call.
int Http::start(std::unique_ptr<Transfer> t) {
    if (!t->finished) {
        if (!t->easy || curl_multi_add_handle(static_cast<CURLM*>(multi_), t->easy) != CURLM_OK) {
            t->finished = true;
            t->error = "cannot start the transfer";
        }
    }
    int id = next_id_++;
    transfers_.emplace(id, std::move(t));
    return id;
}

// An unknown or already delivered id is ignored. The handle leaves the multi handle before it is
// freed, and the Transfer's destructor then removes any partial file.
void Http::drop(int id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    std::unique_ptr<Transfer> t = std::move(found->second);
    transfers_.erase(found);
    if (t->easy) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        curl_easy_cleanup(t->easy);
        t->easy = nullptr;
    }
}

// Runs while the handle is still set, as status and length must be read before it is freed. It
// calls no callback; the outcome waits in the Transfer for deliver.
void Http::finish(Transfer& t, int result) {
    t.finished = true;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;

    std::string& error = t.error;
    // Our own reasons go first: when on_data stops a transfer, curl reports only a write error,
    // which would hide the size limit or the full disk.
    if (t.stalled) {
        char text[64];
        std::snprintf(text, sizeof text, "nothing received for %g s", t.silence_limit);
        error = text;
    } else if (t.too_large) {
        error = "larger than " + std::to_string(t.max_bytes) + " bytes";
    } else if (t.write_failed) {
        error = "cannot write " + t.temporary.string();
    } else if (result != CURLE_OK) {
        error = t.curl_error[0] ? t.curl_error : curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (length >= 0 && t.received != static_cast<size_t>(length)) {
        error = "cut short after " + std::to_string(t.received) + " bytes";
    }
    // A page succeeds whatever its status, so a 404 reaches the caller as an answer.
    if (t.kind == Transfer::Kind::page) {
        t.response.status = static_cast<int>(status);
        t.ok = error.empty();
        return;
    }
    if (error.empty() && status != 200) error = "status " + std::to_string(status);
    // Flushed and synced before the rename, so the final name does not appear ahead of the data.
    bool written = std::fflush(t.file) == 0 && ::fsync(fileno(t.file)) == 0;
    written = std::fclose(t.file) == 0 && written;  // NOLINT(cppcoreguidelines-owning-memory)
    t.file = nullptr;
    if (error.empty() && !written) error = "cannot write " + t.temporary.string();
    if (error.empty()) {
        std::error_code failed;
        fs::rename(t.temporary, t.destination, failed);
        if (failed)
            error = "cannot move into " + t.destination.string() + ": " + failed.message();
        else
            t.temporary.clear();
    }
    t.ok = error.empty();
}

// Tells one transfer's owner what has happened since the last frame. A callback may cancel or
// start transfers and destroy its owner, so nothing is held across it.
void Http::deliver(int id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    // Holds the owner for the whole call, even if a callback lets go of its last other reference.
    // An owner already gone means nobody to tell, and the transfer is dropped.
    Ptr<Ref> keep = found->second->owner.lock();
    if (!keep) return drop(id);
    Transfer& t = *found->second;
    if (t.kind == Transfer::Kind::download && t.on_progress) {
        double percent = t.percent();
        if (percent > t.percent_told) {
            t.percent_told = percent;
            // Called through a copy, since the callback may cancel this transfer and destroy the
            // stored function while it runs. For the same reason the id is looked up again
            // afterwards and t is no longer used.
            auto progress = t.on_progress;
            progress(percent);
            found = transfers_.find(id);
            if (found == transfers_.end()) return;
        }
    }
    if (!found->second->finished) return;
    // Taken out of the map before the callback, so cancelling this id from within it finds nothing
    // and done stays alive until the end.
    std::unique_ptr<Transfer> done = std::move(found->second);
    transfers_.erase(found);
    if (done->kind == Transfer::Kind::page) {
        // A part of an answer is no answer.
        if (!done->error.empty()) done->response = {.status = 0, .body = {}, .error = done->error};
        if (done->on_page) done->on_page(done->response);
    } else if (done->on_download) {
        done->on_download(done->ok, done->error);
    }
}

void Http::poll() {
    auto now = std::chrono::steady_clock::now();
    // A frame longer than this is the app having been paused, which is no silence of the line.
    constexpr double longest_frame = 0.25;
    double frame = std::min(longest_frame, std::chrono::duration<double>(now - last_poll_).count());
    // Updated even with nothing to do, so idle time is not charged to the next transfer.
    last_poll_ = now;
    if (polling_ || transfers_.empty()) return;
    // A callback may poll again (a modal wait, say); that inner call does nothing.
    polling_ = true;
    // Clears the flag on leaving, also when a callback throws; otherwise every later poll would
    // return at once.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{polling_};
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
        // The result is passed by value because finish removes the handle, after which curl's
        // message may no longer be read.
        if (t) finish(*t, message->data.result);
    }
    for (auto& [id, t] : transfers_) {
        if (!t->easy || t->silence_limit <= 0) continue;
        // Only silence in a row counts, and any data resets it. With a limit of 1 s and frames of
        // 0.25 s, four silent polls reach 1.0, which is not over the limit; the fifth fails the
        // transfer.
        t->silent_for = t->heard ? 0 : t->silent_for + frame;
        t->heard = false;
        if (t->silent_for > t->silence_limit) {
            t->stalled = true;
            finish(*t, CURLE_OPERATION_TIMEDOUT);
        }
    }
    // The ids are copied because callbacks may add or erase entries during the loop. A transfer
    // started by a callback waits for the next poll, and deliver skips one that was cancelled.
    std::vector<int> ids;
    for (const auto& entry : transfers_) ids.push_back(entry.first);
    for (int id : ids) deliver(id);
}

void Http::cancel(int id) { drop(id); }

void Http::cancel_all() {
    while (!transfers_.empty()) drop(transfers_.begin()->first);
}

}  // namespace engine
