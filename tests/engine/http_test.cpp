/*
 * Drives the engine's HTTP client against a loopback server that picks a canned good or bad
 * behaviour from the request path. A test starts a transfer for an owner, run() polls the client
 * as a frame loop would until nothing is in flight, and the callbacks fill in locals that are
 * checked afterwards. No callback is expected before polling starts, so the tests can capture
 * locals by reference. The client and the server are shared by the tests of a suite, which is why
 * transfers are cancelled after each test and before the server goes.
 */
#include "engine/http.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <memory>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "support/loopback_server.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The pattern repeats only after 251 bytes (0, 7, 14, ... with index 36 giving 252 % 251 = 1), so
// a lost, doubled or swapped chunk shows up unless it shifts the data by a multiple of 251.
std::string pack_bytes() {
    std::string bytes(300000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

// Each path plays one behaviour a real server or a bad line can show.
void play_path(test::LoopbackServer& server, int fd, const std::string& path) {
    using S = test::LoopbackServer;
    // Promises 1000 body bytes; the paths that use it send 9, so the client is left 991 short.
    const std::string head_only_length = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
    if (path == "/hello")
        S::send_all(fd, S::answer(200, "hello, world"));
    else if (path == "/missing")
        S::send_all(fd, S::answer(404, "not here"));
    else if (path == "/to-hello")
        S::send_all(fd, S::answer(302, "", "Location: /hello\r\n"));
    else if (path == "/to-file")
        S::send_all(fd, S::answer(302, "", "Location: file:///etc/hostname\r\n"));
    else if (path == "/big")
        S::send_all(fd, S::answer(200, std::string(100000, 'x')));
    else if (path == "/big-stream")
        S::send_all(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(100000, 'x'));
    else if (path == "/short")
        S::send_all(fd, head_only_length + "only ten.");
    else if (path == "/stall")
        server.stay_silent(fd);
    else if (path == "/stall-body") {
        // Unlike /stall, the answer has begun when the silence starts, so a download times out
        // with part of the body already received.
        S::send_all(fd, head_only_length + "only ten.");
        server.stay_silent(fd);
    } else if (path == "/pack")
        S::send_all(fd, S::answer(200, pack_bytes()));
    else
        S::send_all(fd, S::answer(500, "no such path"));
}

struct LoopbackServer : test::LoopbackServer {
    LoopbackServer()
        : test::LoopbackServer(
              [this](int fd, const std::string& path) { play_path(*this, fd, path); }) {}
    using test::LoopbackServer::loopback;
    // The engine:: is needed: inside the struct the bare name means this member, which would call
    // itself without end.
    static std::string pack_bytes() { return engine::pack_bytes(); }
};

// Stands in for whatever object asks for a transfer; once its last reference goes, the transfer's
// callbacks must stay silent.
struct Owner : Ref {};

class HttpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Nothing may leave this machine, whatever the environment says.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            ::unsetenv(name);
        }
        server_ = std::make_unique<LoopbackServer>();
    }
    // Transfers are dropped first, so none is still talking to the server when it is destroyed.
    static void TearDownTestSuite() {
        http().cancel_all();
        server_.reset();
    }
    // The client outlives the test; a transfer left over from a failed one could otherwise call
    // back into locals that are gone.
    void TearDown() override { http().cancel_all(); }

    // Polls like the frame loop until nothing is in flight.
    static void run(double seconds = 10) {
        // The deadline turns a transfer that never ends into a failed check below instead of a
        // hung test run.
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (http().busy() && Clock::now() < end) {
            http().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(http().busy());
    }

    // Starts one GET and returns its response. The owner lives until the return, so the answer is
    // not dropped, and exactly one call is required: zero means it was lost, two that it was told
    // twice.
    static HttpResponse fetch(const std::string& url, HttpLimits limits = {}) {
        auto owner = make<Owner>();
        int calls = 0;
        HttpResponse got;
        http().get(
            url, owner.get(),
            [&](const HttpResponse& r) {
                ++calls;
                got = r;
            },
            limits);
        EXPECT_EQ(calls, 0);  // never inside get
        run();
        EXPECT_EQ(calls, 1) << url;
        return got;
    }

    // A loopback port that nothing listens on (until someone takes it).
    static int free_port() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system choose a free port; getsockname then reads the choice back, in
        // network byte order.
        sockaddr_in address = LoopbackServer::loopback(0);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t size = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(fd);
        return ntohs(address.sin_port);
    }

    static std::unique_ptr<LoopbackServer> server_;
};

// DownloadTest inherits the static suite set-up, so this same pointer holds a fresh server when
// that suite runs.
std::unique_ptr<LoopbackServer> HttpTest::server_;

TEST_F(HttpTest, GetReportsStatusAndBody) {
    struct Case {
        const char* path;
        int status;
        const char* body;
    };
    // A 404 is still an answer: status and body come through and the error stays empty. A redirect
    // is followed, so the 302 itself is not seen.
    for (const Case& c : {Case{"/hello", 200, "hello, world"}, Case{"/missing", 404, "not here"},
                          Case{"/to-hello", 200, "hello, world"}}) {
        SCOPED_TRACE(c.path);
        HttpResponse r = fetch(server_->url(c.path));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.error, "");
    }
}

// Status 0 marks a transfer that got no usable answer. The body must be empty too, even when some
// bytes arrived, as with /short.
TEST_F(HttpTest, GetFailuresGiveNoStatusAndSayWhy) {
    HttpLimits quick{.timeout_seconds = 0.3};
    // Both oversized bodies have 100000 bytes. With a length given the header can already tell;
    // without one, only counting the bytes as they arrive can.
    HttpLimits small{.max_bytes = 1000};
    struct Case {
        const char* what;
        std::string url;
        HttpLimits limits;
    };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(free_port()) + "/", {}},
        {"cut short", server_->url("/short"), {}},
        {"file address", "file:///etc/hostname", {}},
        {"other scheme", "ftp://127.0.0.1/", {}},
        {"redirect to a file", server_->url("/to-file"), {}},
        {"timeout", server_->url("/stall"), quick},
        {"too large, length given", server_->url("/big"), small},
        {"too large, no length", server_->url("/big-stream"), small},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto start = Clock::now();
        HttpResponse r = fetch(c.url, c.limits);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.body, "");
        EXPECT_NE(r.error, "");
        // Well under the 10 seconds after which run() gives up, so a failure has to come from the
        // client itself; the timeout case asks for 0.3.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(3)) << r.error;
    }
}

TEST_F(HttpTest, NothingIsCalledForAGoneOwnerOrACancelledTransfer) {
    const fs::path gone_file =
        fs::temp_directory_path() / ("lirasena-gone-" + std::to_string(::getpid()) + ".bin");
    fs::remove(gone_file);
    int calls = 0;
    auto count = [&](const HttpResponse&) { ++calls; };
    {
        // The owner goes at the end of this block, before the first poll, so all three transfers
        // finish or fail with nobody to tell.
        auto owner = make<Owner>();
        http().get(server_->url("/hello"), owner.get(), count);
        http().get("file:///etc/hostname", owner.get(), count);  // would fail at once
        http().download(
            server_->url("/pack"), gone_file, owner.get(), [&](double) { ++calls; },
            [&](bool, const std::string&) { ++calls; });
    }
    auto owner = make<Owner>();
    int id = http().get(server_->url("/hello"), owner.get(), count);
    http().cancel(id);
    // Transfers are told in the order they began: the first, failing at once, cancels one
    // and lets the owner of another go before either is told.
    auto doomed = make<Owner>();
    // Captured by reference and still 0 when the callback is made; the real id is stored before
    // run() polls, so the callback cancels the right transfer.
    int second = 0;
    int first_calls = 0;
    http().get("file:///etc/hostname", owner.get(), [&](const HttpResponse&) {
        ++first_calls;
        http().cancel(second);
        doomed = nullptr;
    });
    second = http().get(server_->url("/missing"), owner.get(), count);
    http().get(server_->url("/hello"), doomed.get(), count);
    run();
    EXPECT_EQ(first_calls, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fs::exists(gone_file));
    // The partial file beside the destination must be gone as well. The suffix is added to a
    // temporary copy, so gone_file keeps its name.
    EXPECT_FALSE(fs::exists(fs::path(gone_file) += ".download"));
}

// A TLS server with a certificate nobody vouches for must not be talked to.
TEST_F(HttpTest, UntrustedCertificateIsRefused) {
    fs::path dir = fs::temp_directory_path() / ("lirasena-tls-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string make_certificate =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 "
        "-nodes -subj /CN=127.0.0.1 -days 1 -keyout '" +
        (dir / "key.pem").string() + "' -out '" + (dir / "cert.pem").string() + "' >/dev/null 2>&1";
    if (std::system(make_certificate.c_str()) != 0) GTEST_SKIP() << "openssl is not installed";
    const int port = free_port();
    // The child becomes the openssl server. If exec fails it leaves through _exit, so it does not
    // run on into the parent's tests or exit handlers.
    pid_t server = ::fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        std::string accept = "127.0.0.1:" + std::to_string(port);
        ::execlp("openssl", "openssl", "s_server", "-accept", accept.c_str(), "-cert",
                 (dir / "cert.pem").c_str(), "-key", (dir / "key.pem").c_str(), "-www", nullptr);
        ::_exit(127);
    }
    // Waits up to about 5 seconds (500 tries, 10 ms apart) for the child to accept connections,
    // with a new socket for each try because one whose connect failed should not be used again.
    bool listening = false;
    for (int i = 0; i < 500 && !listening; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = LoopbackServer::loopback(static_cast<uint16_t>(port));
        listening = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (!listening) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    HttpResponse r;
    if (listening) r = fetch("https://127.0.0.1:" + std::to_string(port) + "/");
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    fs::remove_all(dir);
    // Checked only after the child is stopped and the folder removed: a failed ASSERT returns at
    // once and would leave both behind.
    ASSERT_TRUE(listening);
    EXPECT_EQ(r.status, 0);
    // The reason must name the certificate, otherwise a refused connection or any other failure
    // would pass as well.
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
}

class DownloadTest : public HttpTest {
protected:
    // Only clears the folder and does not create it; the download has to make the missing folders
    // of its destination.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("lirasena-http-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    // Cancels first, so no transfer is still writing into the folder while it is removed.
    void TearDown() override {
        HttpTest::TearDown();
        fs::remove_all(dir_);
    }

    struct Outcome {
        bool ok = false;
        std::string error;
        std::vector<double> progress;
    };
    // Downloads one path to the end and collects what the callbacks told: progress in the order it
    // came, and a single final result.
    Outcome fetch_file(const std::string& path, const fs::path& destination,
                       HttpLimits limits = {}) {
        auto owner = make<Owner>();
        Outcome outcome;
        int calls = 0;
        http().download(
            server_->url(path), destination, owner.get(),
            [&](double percent) { outcome.progress.push_back(percent); },
            [&](bool ok, const std::string& error) {
                ++calls;
                outcome.ok = ok;
                outcome.error = error;
            },
            limits);
        run();
        EXPECT_EQ(calls, 1);
        return outcome;
    }
    // A missing file reads as an empty string, the same as an empty one.
    static std::string bytes_of(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path dir_;
};

TEST_F(DownloadTest, CompleteFileArrivesWhole) {
    fs::path destination = dir_ / "packs" / "pack.zip";
    Outcome o = fetch_file("/pack", destination);
    EXPECT_TRUE(o.ok) << o.error;
    EXPECT_EQ(bytes_of(destination), LoopbackServer::pack_bytes());
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(o.progress.empty());
    EXPECT_EQ(o.progress.back(), 100.0);
    // Progress may repeat a value but must not go back.
    EXPECT_TRUE(std::is_sorted(o.progress.begin(), o.progress.end()));
    // One entry in the folder: the finished file, with no partial file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(destination.parent_path()), {}), 1);
}

TEST_F(DownloadTest, FailedDownloadLeavesNoFile) {
    struct Case {
        const char* path;
        HttpLimits limits;
    };
    // Here a 404 counts as a failure, unlike for a plain GET: an error page must not be saved as
    // the file.
    const Case cases[] = {
        {"/missing", {}},
        {"/short", {}},
        {"/big", {.max_bytes = 1000}},
        {"/big-stream", {.max_bytes = 1000}},
        {"/stall-body", {.timeout_seconds = 0.5}},
        {"/to-file", {}},
    };
    fs::path destination = dir_ / "pack.zip";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Outcome o = fetch_file(c.path, destination, c.limits);
        EXPECT_FALSE(o.ok);
        EXPECT_NE(o.error, "");
        // is_empty throws if the folder does not exist, so this also relies on a failed download
        // having created it.
        EXPECT_TRUE(fs::is_empty(dir_));
    }
    // A failure leaves an earlier complete file as it was.
    std::ofstream(destination) << "earlier";
    // The old content survives only if the new bytes stay out of the destination until the
    // download is complete; /short breaks off after the body has begun.
    EXPECT_FALSE(fetch_file("/short", destination).ok);
    EXPECT_EQ(bytes_of(destination), "earlier");
}

}  // namespace
}  // namespace engine
