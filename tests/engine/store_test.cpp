/*
 * Checks the key-value store for conversion between types, nested transactions, recovery from
 * damaged files, survival of a killed writer and use from several threads. Most tests work on a
 * file in a folder made afresh for each test, and close and reopen it, or read it through a second
 * connection, to see what was really committed. The conversion test uses an in-memory store
 * instead, and the last test goes through the process-wide `store()`.
 */
#include "engine/store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs in parallel out of each other's folders. The
        // folder is still emptied first, since a process id can come round again.
        dir_ = fs::temp_directory_path() /
               ("lirasena-store-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "store.db";
    }
    void TearDown() override {
        // The damaged-file test installs a sink that refers to its own local variables. Removing
        // it here also covers a test that leaves early through an ASSERT.
        set_trace_sink(nullptr);
        fs::remove_all(dir_);
    }

    // A file that is missing reads as an empty string, just like an empty one, so callers that
    // care must check that it exists.
    static std::string bytes_of(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void write_bytes(const fs::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before a store opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(StoreTest, UnsetKeysReadAsZeroAndValuesPersist) {
    {
        auto s = Store::open(file_);
        EXPECT_EQ(s->get_int("none"), 0);
        EXPECT_FALSE(s->get_bool("none"));
        EXPECT_EQ(s->get_float("none"), 0.0f);
        EXPECT_EQ(s->get_string("none"), "");
        EXPECT_EQ(s->get_int("none", 7), 7);
        EXPECT_FALSE(s->has("none"));
        EXPECT_EQ(s->get_raw("none"), std::nullopt);

        s->set_int("coin", 15);
        s->set_bool("music", true);
        s->set_float("volume", 0.7f);
        // The length is given because the text holds a zero byte; built from the bare literal, the
        // string would stop after 4 characters.
        s->set_string("name", std::string("Sari\0x", 6));
        s->set_int("coin", 16);  // overwrites
    }
    auto s = Store::open(file_);
    EXPECT_EQ(s->get_int("coin"), 16);
    EXPECT_TRUE(s->get_bool("music"));
    EXPECT_EQ(s->get_float("volume"), 0.7f);
    EXPECT_EQ(s->get_string("name"), std::string("Sari\0x", 6));
    EXPECT_TRUE(s->has("coin"));
}

TEST_F(StoreTest, ReadingAnotherTypeConverts) {
    auto s = Store::in_memory();
    s->set_int("int1", 1);
    s->set_int("int0", 0);
    s->set_int("int-5", -5);
    s->set_bool("yes", true);
    s->set_bool("no", false);
    s->set_float("half", 2.5f);
    s->set_float("tenth", 0.1f);
    s->set_float("huge", 1e20f);
    s->set_string("t12", "12");
    s->set_string("t-3.75", " -3.75 ");
    s->set_string("ttrue", "TRUE");
    s->set_string("tword", "sapi");

    struct Case {
        const char* key;
        int as_int;
        bool as_bool;
        float as_float;
        const char* as_text;
    };
    // Floats are cut towards zero (2.5 to 2, -3.75 to -3) and clamped to the int range (1e20 to
    // 2147483647). A bool is not taken from the int reading: 0.1 is 0 as an int but true as a
    // bool. Spaces around a number and the case of "TRUE" don't matter for conversion, yet the
    // text itself comes back unchanged.
    const Case cases[] = {
        {"int1", 1, true, 1.0f, "1"},
        {"int0", 0, false, 0.0f, "0"},
        {"int-5", -5, true, -5.0f, "-5"},
        {"yes", 1, true, 1.0f, "true"},
        {"no", 0, false, 0.0f, "false"},
        {"half", 2, true, 2.5f, "2.5"},
        {"tenth", 0, true, 0.1f, "0.1"},
        {"huge", 2147483647, true, 1e20f, "1e+20"},
        {"t12", 12, true, 12.0f, "12"},
        {"t-3.75", -3, true, -3.75f, " -3.75 "},
        {"ttrue", 1, true, 1.0f, "TRUE"},
        {"tword", 0, false, 0.0f, "sapi"},  // not a number: reads as the fallback
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s->get_int(c.key), c.as_int);
        EXPECT_EQ(s->get_bool(c.key), c.as_bool);
        EXPECT_EQ(s->get_float(c.key), c.as_float);
        EXPECT_EQ(s->get_string(c.key), c.as_text);
        EXPECT_EQ(s->get_raw(c.key), c.as_text);
    }
    EXPECT_EQ(s->get_int("tword", 9), 9);
}

TEST_F(StoreTest, TransactionCommitsTogetherOrNotAtAll) {
    auto s = Store::open(file_);
    auto other = Store::open(file_);  // a second connection sees only what is committed
    s->transaction([&] {
        s->set_int("a", 1);
        s->transaction([&] { s->set_int("b", 2); });
        // The writing connection sees its own open transaction, even after the inner level has
        // ended, while `other` sees nothing until the outermost level commits.
        EXPECT_EQ(s->get_int("b"), 2);
        EXPECT_FALSE(other->has("a"));
        EXPECT_FALSE(other->has("b"));
    });
    EXPECT_EQ(other->get_int("a"), 1);
    EXPECT_EQ(other->get_int("b"), 2);

    // The exception must both undo the writes and reach the caller: "a" stays 1 rather than 10,
    // and "c" never appears.
    EXPECT_THROW(s->transaction([&] {
        s->set_int("a", 10);
        s->set_int("c", 30);
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(other->get_int("a"), 1);
    EXPECT_FALSE(other->has("c"));

    // An inner level that fails undoes only its own writes when the outer one goes on.
    s->transaction([&] {
        s->set_int("d", 4);
        // The exception is caught inside the outer callback, so the outer level ends normally and
        // commits "d" without "e".
        try {
            s->transaction([&] {
                s->set_int("e", 5);
                throw std::runtime_error("inner");
            });
        } catch (const std::runtime_error&) {
        }
    });
    EXPECT_EQ(other->get_int("d"), 4);
    EXPECT_FALSE(other->has("e"));
}

TEST_F(StoreTest, DamagedFileIsSetAsideAndFreshStoreStarts) {
    // A real store with enough keys to span many pages, to cut in half below.
    {
        auto s = Store::open(file_);
        // One transaction around the loop makes this a single commit instead of 2000. The block
        // then closes the store before its bytes are copied.
        s->transaction([&] {
            for (int i = 0; i < 2000; ++i) s->set_string("key" + std::to_string(i), "value");
        });
    }
    const std::string good = bytes_of(file_);
    ASSERT_GT(good.size(), 16384u);

    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", std::string(5000, '\x5a')},
        {"text", "coin=15\n"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"scribbled header", std::string(100, '\xff') + good.substr(100)},
    };
    std::vector<std::string> lines;
    set_trace_sink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_bytes(file_, c.bytes);
        auto s = Store::open(file_);
        ++n;
        // `+=` extends the file name itself, giving "store.db.damaged-1"; `/` would name an entry
        // inside a folder.
        fs::path aside = file_;
        aside += ".damaged-" + std::to_string(n);
        // The number goes up with each damaged file, as the earlier copies stay in the folder and
        // must not be overwritten.
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(bytes_of(aside), c.bytes);  // earlier ones are kept as they were
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("damaged"), std::string::npos) << lines.back();
        EXPECT_FALSE(s->has("key1"));
        s->set_int("fresh", n);
        // Closes the store so that the next line reads the value from disk, and so that the next
        // round can overwrite the file.
        s.reset();
        EXPECT_EQ(Store::open(file_)->get_int("fresh"), n);  // the fresh store is on disk
    }
    EXPECT_EQ(bytes_of(dir_ / "store.db.damaged-1"), cases[0].bytes);
}

// A child writes keys as fast as it can and reports each finished write through a pipe; it is
// killed at a random moment and every reported write must be in the store afterwards.
TEST_F(StoreTest, EveryFinishedWriteSurvivesAKill) {
    // The seed is put in every failure message so that the same kill points can be drawn again,
    // though the timing of the processes still varies.
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // The child opens its own store after the fork. The parent holds none at that moment,
            // since the one it opens for checking ends with each round.
            auto s = Store::open(file_);
            for (int i = 0;; ++i) {
                // Every 50th step writes a pair in one transaction, so a kill that split a
                // transaction would leave the two values different.
                if (i % 50 == 0) {
                    s->transaction([&] {
                        s->set_int("pair.a", i);
                        s->set_int("pair.b", i);
                    });
                } else {
                    s->set_int("r" + std::to_string(round) + "." + std::to_string(i), i);
                }
                // The number is sent only after the write has returned, so whatever the parent
                // reads counts as finished. `_exit` leaves without running the parent's exit
                // handlers or the rest of the tests in the child.
                if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(1);
            }
        }
        ::close(fds[1]);
        // The parent has just closed its copy of the write end. If it stayed open, the draining
        // loop after the kill would never see the end of the pipe and would block.
        const int kill_after = std::uniform_int_distribution<int>(1, 3000)(random);
        int reported = -1;
        int value = 0;
        // Reports count from 0, so `reported + 1` is how many have arrived. With `kill_after` at
        // 1, the loop reads report 0 and stops without waiting for another.
        while (reported + 1 < kill_after && ::read(fds[0], &value, sizeof value) == sizeof value) {
            reported = value;
        }
        ::kill(child, SIGKILL);
        // Waiting comes before draining: once the child is gone no more reports can be added, and
        // those still in the pipe are finished writes that must be checked too.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        while (::read(fds[0], &value, sizeof value) == sizeof value) reported = value;
        ::close(fds[0]);

        auto s = Store::open(file_);
        // A killed writer must leave a file that opens as sound, not one that is set aside and
        // replaced by an empty store.
        EXPECT_FALSE(fs::exists(dir_ / "store.db.damaged-1"));
        for (int i = 0; i <= reported; ++i) {
            // These steps wrote the pair and have no key of their own.
            if (i % 50 == 0) continue;
            ASSERT_EQ(s->get_int("r" + std::to_string(round) + "." + std::to_string(i), -1), i)
                << "round " << round << ", reported " << reported;
        }
        // The fallbacks differ so that two missing keys don't pass as equal.
        EXPECT_EQ(s->get_int("pair.a", -1), s->get_int("pair.b", -2));
        // Rounds down to the last reported pair: 137 / 50 * 50 is 100. The stored value may be
        // higher, as the child can commit a pair and be killed before reporting it.
        EXPECT_GE(s->get_int("pair.a"), reported / 50 * 50);
    }
}

TEST_F(StoreTest, WritesFromSeveralThreads) {
    auto s = Store::open(file_);
    constexpr int per_thread = 300;
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        // `t` is copied because the loop goes on changing it. The rest is captured by reference,
        // which holds because all threads are joined before those variables go away.
        threads.emplace_back([&, t] {
            for (int i = 0; i < per_thread; ++i) {
                s->set_int("t" + std::to_string(t) + "." + std::to_string(i), i);
                // Mixes transactions on one common key with the single writes of other threads on
                // the same store. Its final value depends on which thread comes last, so it is not
                // checked.
                if (i % 50 == 0) s->transaction([&] { s->set_int("shared", t); });
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < per_thread; ++i) {
            // The fallback of -1 matters for i = 0, where a lost key would otherwise read as the
            // expected 0.
            ASSERT_EQ(s->get_int("t" + std::to_string(t) + "." + std::to_string(i), -1), i);
        }
    }
}

TEST_F(StoreTest, TwoHundredSingleWrites) {
    auto s = Store::open(file_);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) s->set_int("w" + std::to_string(i), i);
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The time is only printed and recorded, with no limit to fail on; what the test checks is
    // that the values are there after reopening.
    std::printf("200 single committed writes: %.2f ms\n", ms);
    RecordProperty("writes_200_ms", std::to_string(ms));
    s = Store::open(file_);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(s->get_int("w" + std::to_string(i)), i);
}

TEST_F(StoreTest, SharedStoreReopensAtAnotherPath) {
    store().set_int("before", 1);  // an in-memory store until one is opened
    open_shared_store(file_);
    // Opening a file replaces the in-memory store and carries none of its keys over.
    EXPECT_FALSE(store().has("before"));
    store().set_int("coin", 3);
    open_shared_store(dir_ / "other.db");
    EXPECT_FALSE(store().has("coin"));
    // Going back to the first path must find "coin" again, so switching away keeps what was
    // written there.
    open_shared_store(file_);
    EXPECT_EQ(store().get_int("coin"), 3);
    open_shared_store(dir_ / "last.db");
}

}  // namespace
}  // namespace engine
