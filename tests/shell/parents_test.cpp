/*
 * Runs the sc_toko scene against a real web server on the loopback address, and checks its gate of
 * sums, its downloads and the ways it returns to the shop. The test fills a table of answers,
 * opens the scene and runs frames until a log line, message or scene request appears, while the
 * server answers on its own threads. A mutex guards the answers and the records of requests that
 * both sides use. The scene first fetches a JSON document, then the files it names, and shows its
 * panel once the files have come and the gate is passed. The last tests call the document reader
 * directly.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/http.hpp"
#include "engine/image.hpp"
#include "engine/random.hpp"
#include "shell/nodes.hpp"
#include "shell/scene_requests.hpp"
#include "shell/settings.hpp"
#include "shell/shop_document.hpp"
#include "support/app_fixture.hpp"
#include "support/loopback_server.hpp"

namespace {

namespace fs = std::filesystem;
using shell::SceneId;
using Clock = std::chrono::steady_clock;

// A web server on 127.0.0.1, one thread a connection, answering from a table of paths. An
// answer may be sent whole, cut short, held back until released, or never.
class Server {
public:
    // cut_short announces more bytes than it sends, held waits for release(), and silent leaves
    // the connection without an answer.
    enum class Mode { whole, cut_short, held, silent };
    struct Reply {
        // The defaults let a test write just a status and a body, as in {200, png(4, 4)}, for an
        // answer sent whole.
        int status = 200;
        std::string body;
        Mode mode = Mode::whole;
    };

    // The handler uses the other members, so they must exist before the first connection comes.
    // They do, since server_ is declared, and so built, after them.
    Server() : server_([this](int fd, const std::string& path) { serve(fd, path); }) {}
    ~Server() {
        // Held answers are let go before the server is stopped, so that no connection thread is
        // left waiting on the condition.
        release();
        server_.stop();
    }

    [[nodiscard]] std::string url(const std::string& path = "") const { return server_.url(path); }
    void answer(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        // Replaces an earlier answer for the same path. Tests use this to spoil single files after
        // full_panel() has set them all up.
        replies_[path] = std::move(reply);
    }
    void release() {
        std::lock_guard lock(mutex_);
        // Stays true for the rest of the server's life: a held answer asked for after this is sent
        // without waiting.
        released_ = true;
        wake_.notify_all();
    }
    // Paths in the order they were asked for, when each came and when its answer began.
    [[nodiscard]] std::vector<std::string> asked() const {
        // Hands out a copy made under the lock, because connection threads may add to the list
        // while the test reads it.
        std::lock_guard lock(mutex_);
        return asked_;
    }
    [[nodiscard]] std::map<std::string, Clock::time_point> sent() const {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    [[nodiscard]] std::map<std::string, Clock::time_point> arrived() const {
        std::lock_guard lock(mutex_);
        return arrived_;
    }
    // Each file answer waits this long first, so that files asked for together overlap.
    std::chrono::milliseconds file_delay{0};

private:
    void serve(int fd, const std::string& path) {
        using S = test::LoopbackServer;
        // What a path without an entry in the table gets.
        Reply reply{404, "no such path", Mode::whole};
        {
            // The lock covers only this block. Kept any longer, it would make one connection's
            // delay or sending block all the others.
            std::unique_lock lock(mutex_);
            // Recorded before any waiting, so a test can see that a held request has come in while
            // its answer is still out.
            asked_.push_back(path);
            arrived_[path] = Clock::now();
            if (auto found = replies_.find(path); found != replies_.end()) reply = found->second;
            // Waiting gives the mutex back, so other paths are served meanwhile. The condition is
            // tested again after each wake-up, and a server that is stopping also ends the wait.
            if (reply.mode == Mode::held)
                wake_.wait(lock, [this] { return released_ || server_.stopping(); });
        }
        // Only paths under /f/ are delayed; the document comes at once.
        if (path.starts_with("/f/")) std::this_thread::sleep_for(file_delay);
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: ";
        // Leaves before the time is noted, so a silent path has no entry in sent().
        if (reply.mode == Mode::silent) return server_.stay_silent(fd);
        {
            // Taken before the answer goes out: the client may ask again the moment it has it.
            std::lock_guard lock(mutex_);
            sent_[path] = Clock::now();
        }
        if (reply.mode == Mode::cut_short) {
            // A body of 300 bytes is announced as 1300. The connection then closes with 1000 bytes
            // missing, which the client has to take as a failed transfer.
            S::send_all(fd, head + std::to_string(reply.body.size() + 1000) +
                                "\r\nConnection: close\r\n\r\n" + reply.body);
        } else {
            S::send_all(fd, head + std::to_string(reply.body.size()) +
                                "\r\nConnection: close\r\n\r\n" + reply.body);
        }
    }

    // Mutable so that the const readers above can lock it.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> asked_;
    std::map<std::string, Clock::time_point> sent_, arrived_;
    test::LoopbackServer server_;  // last: it stops before the table it reads goes
};

std::string png(int width, int height) {
    // One colour all over, so the size alone decides the content. A test compares a downloaded
    // file with a second call of the same size, which relies on equal sizes giving equal bytes.
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.set_pixel(x, y, {200, 120, 40, 255});
    auto bytes = image.encode_png();
    // Built from the two ends of the byte list, so zero bytes inside the picture do not cut the
    // string short.
    return {bytes.begin(), bytes.end()};
}

// A document's fields, written out as JSON text.
struct Doc {
    std::vector<std::pair<std::string, std::string>> files;  // address, storage path
    // Position x and y, then the link.
    std::vector<std::pair<std::pair<int, int>, std::string>> buttons;

    [[nodiscard]] std::string json() const {
        // The counts come from the lists, so they agree with the numbered fields that follow. One
        // file gives total_download_asst 1, ld_asst_0 and lok_asst_0. Texts are put in as they
        // are, so they must hold no quote or backslash.
        std::string s = "{\"versi\": 3, \"total_download_asst\": " + std::to_string(files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            s += ", \"ld_asst_" + std::to_string(i) + "\": \"" + files[i].first + "\"";
            s += ", \"lok_asst_" + std::to_string(i) + "\": \"" + files[i].second + "\"";
        }
        s += ", \"total_btn\": " + std::to_string(buttons.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            std::string n = std::to_string(i);
            s += ", \"pos_x_btn_" + n + "\": " + std::to_string(buttons[i].first.first);
            s += ", \"pos_y_btn_" + n + "\": " + std::to_string(buttons[i].first.second);
            s += ", \"link_btn_" + n + "\": \"" + buttons[i].second + "\"";
        }
        return s + "}";
    }
};

// Title and text in one string with a tab between them, the form in which the trace lists a
// message. This one is for a document that could not be used; the next differs only in its last
// words and is for files that did not come.
constexpr const char* no_document_message =
    "Gagal Memuat Data\tTidak dapat memuat data!\nPastikan Perangkat Terhubung Dengan Koneksi "
    "Internet";
constexpr const char* no_download_message =
    "Gagal Memuat Data\tTidak dapat memuat data!\nPastikan Perangkat Memiliki Koneksi Internet";
constexpr const char* wrong_message =
    "Jawaban Salah\tUntuk membuka fitur toko anda harus menjawab pertanyaan dengan "
    "benar\nsebanyak 3x";
constexpr const char* document_path = "/folder_iklan/set.php";

class Parents : public test::AppTest {
protected:
    static void SetUpTestSuite() {
        // Nothing may leave this machine, whatever the environment says.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            ::unsetenv(name);
        }
    }
    void SetUp() override {
        AppTest::SetUp();
        // Drops what the base set-up traced, so that the tests can compare whole lists of messages
        // and calls.
        lines.clear();
        host.calls.clear();
        server = std::make_unique<Server>();
        // The server has a new address each time it is made, so the scene must be told before it
        // opens.
        shell::set_shop_server(server->url());
    }
    void TearDown() override {
        // Requests are ended first, while the server they talk to still exists. After that the
        // configured shop address is put back for whatever runs next.
        engine::http().cancel_all();
        server.reset();
        shell::set_shop_server(shell::settings::shop_server);
        AppTest::TearDown();
    }
    void fresh() {
        // Tear-down comes first because gtest or the round before has already set the fixture up;
        // the set-up made here is matched by the next tear-down.
        TearDown();
        SetUp();
    }

    // The seven files of a full panel, with two buttons to show.
    Doc full_panel() {
        // The order here is the order in the document. The first five make up the first batch, and
        // extra_a and extra_b are there to make a second one necessary.
        const std::pair<std::string, std::pair<int, int>> pictures[] = {
            {"bar", {1400, 650}}, {"b_close", {90, 90}}, {"b_0", {200, 120}},  {"b_1", {200, 120}},
            {"b_2", {200, 120}},  {"extra_a", {10, 10}}, {"extra_b", {10, 10}}};
        Doc doc;
        for (const auto& [name, size] : pictures) {
            server->answer("/f/" + name + ".png", {200, png(size.first, size.second)});
            doc.files.push_back(
                {server->url("/f/" + name + ".png"), "asst_iklan/" + name + ".png"});
        }
        // One web address and two links of other kinds, so that tapping every button shows which
        // of them get through.
        doc.buttons = {{{300, 300}, "https://lirasena.example/app"},
                       {{700, 300}, "javascript:alert(1)"},
                       {{1100, 300}, "file:///etc/passwd"}};
        return doc;
    }

    void serve_document(const std::string& json, Server::Mode mode = Server::Mode::whole) {
        server->answer(document_path, {200, json, mode});
    }

    // Runs frames, in real time too (the server is real), until `done` or a few seconds.
    bool settle(const std::function<bool()>& done, double seconds = 5) {
        // The limit is in real time while wait() moves the scene's time. A turn is 1/60 s for the
        // scene but may take little more than a millisecond, so the scene can run far ahead of the
        // clock. A condition that stays false makes this a plain pause.
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (Clock::now() > end) return false;
            wait(1.0 / 60);
            // Gives the server's and the client's threads a chance to work between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool logged(std::string_view text) const { return traced("log", std::string(text)); }
    bool logged_starting(std::string_view start) const {
        // For lines whose end varies, such as a count or an error text.
        for (const auto& l : traced("log"))
            if (l.starts_with(start)) return true;
        return false;
    }

    // The question on the gate as its sum.
    int right_sum() {
        for (const auto& s : engine::shown_nodes()) {
            auto d = s.node->describe();
            // "27 + 5" is split at position 2: the part before it is 27, the part from 2 + 3 on is
            // 5, and the result is 32.
            auto plus = d.what.find(" + ");
            if (d.kind == "text" && plus != std::string_view::npos)
                return std::stoi(std::string(d.what.substr(0, plus))) +
                       std::stoi(std::string(d.what.substr(plus + 3)));
        }
        ADD_FAILURE() << "no question shown";
        // The failure is recorded but does not stop the caller, which then goes on with -1, a
        // value no answer shows.
        return -1;
    }
    void answer_right() { tap(std::to_string(right_sum())); }
    void answer_wrong() {
        int right = right_sum();
        for (const auto& s : engine::shown_nodes()) {
            auto d = s.node->describe();
            // Answers are the texts of exactly two characters that start with a digit; the
            // question and the progress line are longer. The length is tested first, so the first
            // character exists when it is read.
            if (d.kind != "text" || d.what.size() != 2 || !std::isdigit(d.what[0])) continue;
            // Leaves the loop with the first wrong one, since a single wrong answer is enough to
            // end the gate.
            if (std::stoi(std::string(d.what)) != right) return tap(s.box.centre());
        }
        ADD_FAILURE() << "no wrong answer shown";
    }
    void pass_gate() {
        // The sum is read anew for each answer, because the question changes every time.
        for (int i = 0; i < 3; ++i) answer_right();
    }

    static fs::path written(const std::string& relative) {
        return engine::files().writable_path() / relative;
    }
    // Downloaded pictures are known to the scene by their full path, unlike the ones that come
    // with the app.
    static std::string picture(const std::string& relative) { return written(relative).string(); }
    // Files in the download folder, partial copies included.
    static std::vector<std::string> folder_contents() {
        std::vector<std::string> out;
        std::error_code ignored;
        // With an error code a missing folder gives an empty list instead of an exception, so
        // tests can also ask when nothing was fetched.
        for (const auto& e : fs::recursive_directory_iterator(written("asst_iklan"), ignored))
            out.push_back(fs::relative(e.path(), written("")).string());
        // A directory is listed in no fixed order.
        std::sort(out.begin(), out.end());
        return out;
    }
    int file_requests() const {
        int n = 0;
        // Each match adds 1; the prefix keeps the request for the document out of the count.
        for (const auto& p : server->asked()) n += p.starts_with("/f/");
        return n;
    }

    std::unique_ptr<Server> server;
};

TEST_F(Parents, SevenFilesComeInTwoBatchesAndThePanelWaitsForTheGate) {
    for (bool gate_first : {true, false}) {
        fresh();
        // Slow enough for the files of a batch to be under way together, so the order checked
        // further down means something.
        server->file_delay = std::chrono::milliseconds(100);
        Doc doc = full_panel();
        serve_document(doc.json());
        open(SceneId::sc_toko);
        EXPECT_TRUE(test::node_shown("Verifikasi 0/3"));
        EXPECT_TRUE(fs::is_directory(written("asst_iklan")));
        if (gate_first) {
            pass_gate();
            EXPECT_FALSE(test::node_shown("Verifikasi 3/3"));  // the gate is gone at once
        }
        ASSERT_TRUE(settle([&] { return logged("semua_file_selesai_di_doenload!....."); }))
            << gate_first;
        EXPECT_TRUE(logged("stop"));
        EXPECT_TRUE(logged("ejir di reset"));
        // The last two were asked for only once the first five had all come.
        auto arrived = server->arrived();
        auto sent = server->sent();
        for (const char* late : {"/f/extra_a.png", "/f/extra_b.png"})
            for (const char* early :
                 {"/f/bar.png", "/f/b_close.png", "/f/b_0.png", "/f/b_1.png", "/f/b_2.png"})
                EXPECT_GE(arrived.at(late), sent.at(early)) << late << " before " << early;
        // Each file was asked for once, with nothing fetched twice.
        EXPECT_EQ(file_requests(), 7);
        std::ifstream bar(written("asst_iklan/bar.png"), std::ios::binary);
        // Compares every byte, so a shortened or altered copy would show.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bar), {}), png(1400, 650));

        if (!gate_first) {
            // The files are complete but the gate is not passed, and a second of frames must not
            // bring the panel up.
            wait(1);
            EXPECT_FALSE(shows(picture("asst_iklan/bar.png")));  // behind the gate still
            pass_gate();
        }
        wait(0.6);  // the panel pops up
        EXPECT_TRUE(shows(picture("asst_iklan/bar.png"))) << gate_first;
        EXPECT_FALSE(test::node_shown("Verifikasi 3/3"));
        // Only the web address opens; the other two links are refused.
        for (const char* b : {"asst_iklan/b_0.png", "asst_iklan/b_1.png", "asst_iklan/b_2.png"})
            tap(picture(b));
        EXPECT_EQ(traced("url"), std::vector<std::string>{"https://lirasena.example/app"});
        // Made just before the tap, so that the list holds what the close button asks for.
        test::SceneRequests requests;
        tap(picture("asst_iklan/b_close.png"));
        EXPECT_EQ(requests.ids, std::vector<SceneId>{SceneId::toko});
        wait(0.6);
        EXPECT_EQ(scene_name(), "toko");
        EXPECT_TRUE(traced("message").empty());
    }
}

TEST_F(Parents, GateAsksSumsOfFiveDistinctValuesAndCountsToThree) {
    int with_zero = 0;
    // With the document outstanding no download can start or fail, so nothing but the answers
    // changes the scene.
    serve_document("", Server::Mode::silent);  // the gate alone
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        engine::stage().end();
        lines.clear();
        // Seeded before the opening, because the first question is already there when the scene
        // starts.
        engine::seed_random(seed);
        open(SceneId::sc_toko);
        for (int asked = 0; asked < 3; ++asked) {
            // A set drops repeated values, so a size of five below proves that all the answers
            // differ.
            std::set<int> values;
            for (const auto& s : engine::shown_nodes()) {
                auto d = s.node->describe();
                if (d.kind == "text" && d.what.size() == 2 && std::isdigit(d.what[0]))
                    values.insert(std::stoi(std::string(d.what)));
            }
            ASSERT_EQ(values.size(), 5u) << "seed " << seed;
            // Reading the first and last value needs a set that is not empty, which the check
            // above has made sure of.
            EXPECT_GE(*values.begin(), 20);
            EXPECT_LE(*values.rbegin(), 40);
            EXPECT_TRUE(values.count(right_sum())) << "seed " << seed;
            for (const auto& s : engine::shown_nodes())
                with_zero += s.node->describe().what.ends_with(" + 0");
            // Comes last in the round: the tap replaces the question and the answers that were
            // just examined.
            answer_right();
            std::string progress = "Verifikasi " + std::to_string(asked + 1) + "/3";
            // The third answer does write "3/3", but into a gate that is already hidden, so the
            // text is looked for first and its visibility is checked apart from that.
            ASSERT_TRUE(test::find_node(progress)) << seed;
            EXPECT_EQ(test::node_shown(progress), asked < 2) << seed;  // the third ends the gate
        }
        // The trace is emptied for each seed, so this counts one visit only.
        EXPECT_EQ(traced("sound").size(), 3u);  // a click for each right answer
    }
    // Counted over 100 seeds with three questions each.
    EXPECT_GT(with_zero, 0);  // the second number may be 0
}

TEST_F(Parents, AWrongAnswerEndsTheVisitOnceTheFilesHaveCome) {
    for (bool files_first : {false, true}) {
        fresh();
        // Keeps the files on their way while both answers are given, which the case with
        // files_first false depends on.
        server->file_delay = std::chrono::milliseconds(300);
        serve_document(full_panel().json());
        open(SceneId::sc_toko);
        test::SceneRequests requests;
        if (files_first) {
            ASSERT_TRUE(settle([&] { return logged("semua_file_selesai_di_doenload!....."); }));
        }
        answer_right();
        EXPECT_TRUE(test::node_shown("Verifikasi 1/3"));
        answer_wrong();
        EXPECT_EQ(traced("message"), std::vector<std::string>{wrong_message});
        EXPECT_FALSE(test::node_shown("Verifikasi 0/3"));  // the gate is hidden
        if (!files_first) {
            // The wrong answer alone does not leave the scene while files are still coming; the
            // request for the shop follows once they are all in.
            EXPECT_TRUE(requests.ids.empty());
            ASSERT_TRUE(settle([&] { return !requests.ids.empty(); }));
            EXPECT_TRUE(logged("semua_file_selesai_di_doenload!....."));
        }
        // Exactly one request in either order, although the wrong answer and the end of the
        // downloads both lead there.
        EXPECT_EQ(requests.ids, std::vector<SceneId>{SceneId::toko}) << files_first;
        wait(0.6);
        EXPECT_FALSE(shows(picture("asst_iklan/bar.png")));
    }
}

TEST_F(Parents, ABadDocumentFetchesNothingAndReturnsToTheShop) {
    // 20000 levels of brackets, correctly closed, so the text can only be turned down for its
    // depth.
    const std::string deep = "{\"a\": " + std::string(20000, '[') + std::string(20000, ']') + "}";
    auto with_file = [&](const std::string& address, const std::string& path) {
        return Doc{{{address, path}}, {}}.json();
    };
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool json_error;  // logged as the reader's complaint
    };
    // The last field is false for the server error and for the oversized body: both are turned
    // down without a complaint from the reader in the log.
    const Case cases[] = {
        {"server error", 500, "{}", false},
        {"not JSON", 200, "<html>set</html>", true},
        {"trailing text", 200, "{} and more", true},
        {"an array", 200, "[1, 2, 3]", true},
        {"a string", 200, "\"total_download_asst\"", true},
        {"oversized", 200, "{\"x\": \"" + std::string(100000, 'x') + "\"}", false},
        {"nested without end", 200, deep, true},
        {"climbs out", 200, with_file(server->url("/f/a.png"), "asst_iklan/../../evil.png"), true},
        {"climbs out at once", 200, with_file(server->url("/f/a.png"), "../evil.png"), true},
        {"absolute", 200, with_file(server->url("/f/a.png"), "/tmp/lirasena-evil.png"), true},
        {"file address", 200, with_file("file:///etc/passwd", "asst_iklan/a.png"), true},
        {"shell in the address", 200, with_file("http://x/$(touch /tmp/p) a", "asst_iklan/a.png"),
         true},
    };
    for (const Case& c : cases) {
        fresh();
        // The file could be fetched, so the zero requests counted below show a refusal and not a
        // failed transfer.
        server->answer("/f/a.png", {200, png(4, 4)});
        server->answer(document_path, {c.status, c.body});
        open(SceneId::sc_toko);
        test::SceneRequests requests;
        ASSERT_TRUE(settle([&] { return !requests.ids.empty(); })) << c.what;
        EXPECT_EQ(requests.ids, std::vector<SceneId>{SceneId::toko}) << c.what;
        // The player gets the same message whatever was wrong; only the log tells the cases apart.
        EXPECT_EQ(traced("message"), std::vector<std::string>{no_document_message}) << c.what;
        EXPECT_EQ(logged_starting("JSON ERROR"), c.json_error) << c.what;
        EXPECT_FALSE(logged("json berhasil di muat")) << c.what;
        EXPECT_EQ(file_requests(), 0) << c.what;
        EXPECT_TRUE(folder_contents().empty()) << c.what;
        EXPECT_FALSE(fs::exists(written("evil.png")));
        EXPECT_FALSE(fs::exists("/tmp/lirasena-evil.png"));
    }
}

TEST_F(Parents, FailedDownloadsShowOneMessageAndLeaveNoPartialFile) {
    Doc doc = full_panel();
    // Takes the place of the good answer full_panel() gave. Two broken transfers in one batch are
    // what could bring up a second message.
    server->answer("/f/b_0.png", {200, png(50, 50), Server::Mode::cut_short});
    server->answer("/f/b_1.png", {200, png(50, 50), Server::Mode::cut_short});
    server->answer("/f/b_2.png", {200, "", Server::Mode::silent});
    serve_document(doc.json());
    open(SceneId::sc_toko);
    test::SceneRequests requests;
    ASSERT_TRUE(settle([&] { return !traced("message").empty(); }));
    EXPECT_TRUE(logged_starting("ERROR downloading"));
    // 0.9 s is still inside the second given to the message, and the request has to follow soon
    // after.
    wait(0.9);
    EXPECT_TRUE(requests.ids.empty());  // a second to read the message
    ASSERT_TRUE(settle([&] { return !requests.ids.empty(); }, 1));
    EXPECT_EQ(requests.ids, std::vector<SceneId>{SceneId::toko});
    settle([] { return false; }, 0.3);  // whatever else was under way has had time to end
    EXPECT_EQ(traced("message"), std::vector<std::string>{no_download_message});
    for (const std::string& f : folder_contents()) {
        EXPECT_FALSE(f.ends_with(".download")) << f;
        EXPECT_NE(f, "asst_iklan/b_0.png");
        EXPECT_NE(f, "asst_iklan/b_2.png");
    }
    // The first batch of five was asked for; extra_a and extra_b were not.
    EXPECT_EQ(file_requests(), 5);  // the second batch never started
}

// Once the gate is passed the scene does not stand blank while a file is slow: it shows that it
// waits, gives up after 30 s without progress, and the back key leaves at once.
TEST_F(Parents, WhileAFileIsSlowItShowsItWaitsGivesUpAfterThirtySecondsAndTheKeyLeaves) {
    for (bool by_key : {false, true}) {
        fresh();
        Doc doc = full_panel();
        // Nothing in this test releases it, so the file stays outstanding until the tear-down.
        server->answer("/f/b_1.png", {200, png(200, 120), Server::Mode::held});
        serve_document(doc.json());
        open(SceneId::sc_toko);
        // Lets the first batch get as far as it can without b_1, so that no other file makes
        // progress while the 30 seconds are measured.
        ASSERT_TRUE(settle([&] { return logged_starting("ejir_download 4"); }));
        EXPECT_FALSE(shows("asst_iklan/veri/tunggu.png"));  // the gate is still there
        pass_gate();
        wait(0.5);
        EXPECT_TRUE(shows("asst_iklan/veri/tunggu.png")) << by_key;
        test::SceneRequests requests;
        if (by_key) {
            back_key();
            EXPECT_EQ(requests.ids, std::vector<SceneId>{SceneId::toko});
            EXPECT_TRUE(traced("message").empty());
            // Leaving with the key needs no waiting; the held file is dealt with when the fixture
            // is torn down.
            continue;
        }
        // Together with the 0.5 s above this makes 29.5 s, just short of the limit; the 1.5 s
        // further down carry it to 31.
        wait(29);
        EXPECT_TRUE(traced("message").empty());
        EXPECT_TRUE(requests.ids.empty());
        wait(1.5);
        EXPECT_EQ(traced("message"), std::vector<std::string>{no_download_message});
        EXPECT_FALSE(shows("asst_iklan/veri/tunggu.png"));
        wait(1);
        EXPECT_EQ(requests.ids, std::vector<SceneId>{SceneId::toko});
        EXPECT_FALSE(fs::exists(written("asst_iklan/b_1.png")));
    }
}

// The scene may be gone (the host took the app away) while its document or a file is still
// coming: what comes then reaches nothing, and no partial copy stays behind.
TEST_F(Parents, WhatComesAfterTheSceneIsGoneReachesNothing) {
    for (bool hold_document : {true, false}) {
        fresh();
        Doc doc = full_panel();
        if (hold_document) {
            serve_document(doc.json(), Server::Mode::held);
        } else {
            serve_document(doc.json());
            server->answer("/f/b_0.png", {200, png(200, 120), Server::Mode::held});
        }
        open(SceneId::sc_toko);
        const char* awaited = hold_document ? document_path : "/f/b_0.png";
        ASSERT_TRUE(settle([&] {
            // Copied once, so that both ends of the search belong to the same list.
            auto asked = server->asked();
            return std::find(asked.begin(), asked.end(), awaited) != asked.end();
        }));
        // Lets the other files of the batch finish first, so that their log lines fall before the
        // count taken next.
        if (!hold_document) settle([&] { return logged_starting("ejir_download 4"); });
        size_t logs_before = traced("log").size();
        open(SceneId::toko);
        // The answer goes out only now, when the scene that asked for it has been replaced.
        server->release();
        settle([] { return false; }, 0.5);
        EXPECT_TRUE(traced("message").empty()) << hold_document;
        // Looks only at lines added after the count; earlier ones with these beginnings are from
        // the scene while it was running.
        for (size_t i = logs_before; i < traced("log").size(); ++i)
            EXPECT_FALSE(traced("log")[i].starts_with("ejir") ||
                         traced("log")[i].starts_with("file content") ||
                         traced("log")[i].starts_with("semua"))
                << traced("log")[i];
        EXPECT_EQ(scene_name(), "toko");
        EXPECT_FALSE(fs::exists(written("asst_iklan/b_0.png")));
        for (const std::string& f : folder_contents()) EXPECT_FALSE(f.ends_with(".download")) << f;
    }
}

// The reader alone, at its limits.
TEST(ShopDocument, ReadsWithinItsLimits) {
    auto nested = [](int depth) {  // the object itself is the first level
        // nested(3) gives {"a": [[]]}: the object and two arrays inside it.
        return "{\"a\": " + std::string(static_cast<size_t>(depth - 1), '[') +
               std::string(static_cast<size_t>(depth - 1), ']') + "}";
    };
    EXPECT_TRUE(shell::read_shop_document(nested(8)).document);
    // Eight levels are read and nine are refused.
    EXPECT_FALSE(shell::read_shop_document(nested(9)).document);

    // Announces 25 buttons, of which the reader keeps the first 20. All have an x, none has a y,
    // and only the first two have a link.
    std::string many = "{\"total_btn\": 25";
    for (int i = 0; i < 25; ++i)
        many += ", \"pos_x_btn_" + std::to_string(i) + "\": " + std::to_string(i);
    many += ", \"link_btn_0\": \"http://a.example/x\", \"link_btn_1\": \"mailto:a@b\"}";
    auto read = shell::read_shop_document(many);
    ASSERT_TRUE(read.document);
    EXPECT_EQ(read.document->version, -1);  // a missing number
    EXPECT_TRUE(read.document->files.empty());
    // Stops the test when the count is wrong, because entry 19 is read next.
    ASSERT_EQ(read.document->buttons.size(), 20u);
    EXPECT_EQ(read.document->buttons[19].x, 19);
    EXPECT_EQ(read.document->buttons[19].y, -1);
    EXPECT_EQ(read.document->buttons[0].address, "http://a.example/x");
    EXPECT_EQ(read.document->buttons[1].address, "");  // not a web address: never opened
    // A negative count is taken as no files, and the rest of the document is still accepted.
    EXPECT_TRUE(shell::read_shop_document("{\"total_download_asst\": -4}").document->files.empty());
}

TEST(ShopDocument, KnowsWebAddressesAndPathsThatStayInside) {
    // The scheme must be http or https in either case, followed by a host that is not empty.
    // Spaces, quotes and backticks make an address unusable, and so does a missing scheme.
    const std::pair<const char*, bool> addresses[] = {
        {"https://a.example/b.png", true},
        {"HTTP://a.example/", true},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://a.example/x y", false},
        {"http://a.example/\";rm -rf ~", false},
        {"http://a.example/`reboot`", false},
        {"//a.example/b.png", false},
    };
    for (const auto& [text, ok] : addresses) EXPECT_EQ(shell::is_web_address(text), ok) << text;
    // Two dots count only as a whole part of the path: "..hidden.png" is a plain name, while
    // "asst_iklan/.." is refused even though it climbs just one level. Backslashes, a leading
    // slash, and an empty or missing file name are refused as well.
    const std::pair<const char*, bool> paths[] = {
        {"asst_iklan/bar.png", true},
        {"asst_iklan/sub/b_1.png", true},
        {"asst_iklan/..hidden.png", true},
        {"asst_iklan/../../x.png", false},
        {"..", false},
        {"asst_iklan/..", false},
        {"/etc/passwd", false},
        {"asst_iklan\\..\\x.png", false},
        {"asst_iklan/", false},
        {"", false},
    };
    for (const auto& [text, ok] : paths) EXPECT_EQ(shell::stays_inside(text), ok) << text;
}

}  // namespace
