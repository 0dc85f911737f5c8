// Web requests and file downloads (the resource pack, the shop's document), advanced a little
// each frame by `poll()` so that no thread of ours runs. Every answer belongs to an owner and
// is dropped with it: a scene that has gone hears nothing.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ref.hpp"

namespace engine {

struct HttpResponse {
    int status = 0;  // 0 when no complete answer came
    std::string body;
    std::string error;  // empty when an answer came, whatever its status
};

struct HttpLimits {
    static constexpr size_t page_bytes = 4u << 20;
    static constexpr size_t download_bytes = 256u << 20;

    // A page must be complete within this time. A download may take longer, but fails when it
    // cannot connect or receives nothing for this long.
    double timeout_seconds = 15;
    size_t max_bytes = 0;  // 0: page_bytes for a page, download_bytes for a download
};

class Http {
public:
    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Each returns an id for `cancel`. Only http and https are spoken, also on redirects, and
    // certificates are verified. Callbacks run inside `poll()` only, never inside these calls
    // (not even for an address refused at once), and only while `owner` lives; the first poll
    // after the owner has gone drops the transfer.
    int get(const std::string& url, Weak<Ref> owner, std::function<void(const HttpResponse&)> done,
            HttpLimits limits = {});
    // Writes beside `destination` and renames into place once the whole body has come with
    // status 200: the destination is then complete, and otherwise left as it was.
    int download(const std::string& url, std::filesystem::path destination, Weak<Ref> owner,
                 std::function<void(double percent)> progress,
                 std::function<void(bool ok, const std::string& error)> done,
                 HttpLimits limits = {});

    void cancel(int id);  // a cancelled transfer calls nothing
    void cancel_all();

    // Once a frame: advances the transfers and delivers what has come.
    void poll();
    // With no network (the script driver, the tests), every address off this machine fails at
    // once as unreachable; loopback servers of the tests still answer.
    static void set_loopback_only(bool on);
    [[nodiscard]] bool busy() const { return !transfers_.empty(); }

    struct Transfer;  // defined beside the code that runs it

private:
    int start(std::unique_ptr<Transfer> transfer);
    void finish(Transfer& transfer, int result);
    void deliver(int id);
    void drop(int id);

    void* multi_ = nullptr;  // the transfers' shared connection pool
    std::map<int, std::unique_ptr<Transfer>> transfers_;
    std::chrono::steady_clock::time_point last_poll_;
    int next_id_ = 1;
    bool polling_ = false;
};

Http& http();

}  // namespace engine
