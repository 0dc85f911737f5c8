// Runs the declared jobs: works out which outputs are out of date from the manifest, makes
// them on a pool of threads, and renames each finished file into the pack.
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "packer/kit/credits.hpp"
#include "packer/kit/hash.hpp"
#include "packer/kit/pack.hpp"

namespace pack {

namespace {

// Static because a signal handler gets no pointer to the Runner. Workers look at it only between
// tasks, so a task already begun runs to its end; run() clears it again.
std::atomic<bool> g_stop{false};
extern "C" void on_signal(int) { g_stop = true; }

// Size and time together decide whether `hash` can be reused without reading the file again.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t mtime = 0;
    std::uint64_t hash = 0;
};

// What the last run made: each output's key, and each source's hash by its size and time,
// so that a run with nothing changed reads no source at all.
struct Manifest {
    std::map<std::string, std::string> outputs;
    std::map<std::string, FileStamp> files;

    // Reads tab-separated lines: "O path key" for an output, "F size mtime hash name" for a
    // source, the hash in hex. Other lines are skipped. A manifest that is not there loads as
    // empty, which makes every output out of date.
    void load(const fs::path& file) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream s(line);
            std::string kind;
            std::getline(s, kind, '\t');
            if (kind == "O") {
                std::string path, key;
                std::getline(s, path, '\t');
                std::getline(s, key);
                outputs[path] = key;
            } else if (kind == "F") {
                FileStamp f;
                std::string name;
                s >> f.size >> f.mtime >> std::hex >> f.hash >> std::dec;
                // The number before it stops at the tab; this drops that tab, so the name is the
                // whole rest of the line and may hold spaces.
                s.get();
                std::getline(s, name);
                files[name] = f;
            }
        }
    }

    std::string text() const {
        std::ostringstream s;
        for (auto& [path, key] : outputs) s << "O\t" << path << '\t' << key << '\n';
        for (auto& [name, f] : files)
            s << "F\t" << f.size << '\t' << f.mtime << '\t' << std::hex << f.hash << std::dec
              << '\t' << name << '\n';
        return s.str();
    }
};

// Nanoseconds since the file clock's own epoch, which need not be 1970. The value is only compared
// for equality with an earlier one.
std::int64_t mtime_of(const fs::path& file) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               fs::last_write_time(file).time_since_epoch())
        .count();
}

class Progress {
public:
    Progress(int total, bool enabled)
        : total_(total), enabled_(enabled && total > 0), tty_(isatty(2)) {}

    // Counts the output even when nothing is shown. On a terminal the bar is redrawn at most every
    // 50 ms, except that the last step always draws. Elsewhere a line appears as each tenth is
    // passed: of 40 outputs the 4th prints, since 4*10/40 is 1 while 3*10/40 is 0. The divisions
    // are sound because `enabled_` needs a total above zero.
    void step(const std::string& what) {
        std::lock_guard lock(mutex_);
        ++done_;
        if (!enabled_) return;
        if (tty_) {
            auto now = std::chrono::steady_clock::now();
            if (done_ < total_ && now - last_ < std::chrono::milliseconds(50)) return;
            last_ = now;
            int filled = done_ * 30 / total_;
            std::fprintf(stderr, "\r\033[K[%s%s] %d/%d %s", std::string(filled, '#').c_str(),
                         std::string(30 - filled, '.').c_str(), done_, total_, what.c_str());
            if (done_ == total_) std::fputc('\n', stderr);
        } else if (done_ * 10 / total_ != (done_ - 1) * 10 / total_ || done_ == total_) {
            std::fprintf(stderr, "pack: %d/%d made\n", done_, total_);
        }
    }
    // Wipes the bar from the terminal line first, so the message does not run into it; the next
    // step draws the bar anew.
    void message(const std::string& line) {
        std::lock_guard lock(mutex_);
        std::fprintf(stderr, "%s%s\n", tty_ && enabled_ ? "\r\033[K" : "", line.c_str());
    }

private:
    std::mutex mutex_;
    int total_, done_ = 0;
    bool enabled_, tty_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace

// Half-made files of an earlier or this run. A file that vanishes while the folder is
// being cleared (another run on the same folder) is no fault of this one.
void clear_partial(const fs::path& out) {
    std::error_code ec;
    fs::remove_all(out / ".partial", ec);
    if (ec)
        std::fprintf(stderr, "lirasena-pack: could not clear %s: %s\n", (out / ".partial").c_str(),
                     ec.message().c_str());
}

// One run from start to end: plan() sorts outputs into fresh ones and tasks on a single thread,
// work() makes the tasks on several, and finish() records the outcome. `old_` is what the manifest
// said before; `new_` is built up from nothing and replaces it.
class Runner {
public:
    Runner(const Pack& pack, const RunOptions& options) : pack_(pack), options_(options) {}

    RunStats go() {
        // A fault in the declarations ends the run before any file is read, made or removed.
        for (auto& f : pack_.faults()) stats_.errors.push_back(f);
        if (!stats_.errors.empty()) return stats_;
        const auto& out = places().out;
        // The manifest lies beside the output folder, not in it: for a folder "a/b" it is
        // "a/b.manifest".
        manifest_file_ = out.parent_path() / (out.filename().string() + ".manifest");
        old_.load(manifest_file_);
        plan();
        // Leftovers have to go first: copy_file in make() throws when its target already exists.
        clear_partial(out);
        work();
        clear_partial(out);
        if (!g_stop) remove_stale();
        finish();
        return stats_;
    }

private:
    struct Task {
        const Job* job;
        std::vector<std::string> todo;
        std::vector<std::string> keys;  // for todo
    };

    // Looks in `new_` first, so a source shared by many jobs is stamped once a run; then takes the
    // old hash if size and time both match; only then reads the file. It writes to `new_` without
    // a lock, so it must stay within plan(), before the threads start.
    std::uint64_t source_hash(const fs::path& file) {
        auto name = file.lexically_normal().string();
        if (auto it = new_.files.find(name); it != new_.files.end()) return it->second.hash;
        std::error_code ec;
        auto size = fs::file_size(file, ec);
        if (ec) throw Error("missing source " + name);
        FileStamp stamp{size, mtime_of(file), 0};
        auto old = old_.files.find(name);
        if (old != old_.files.end() && old->second.size == stamp.size &&
            old->second.mtime == stamp.mtime) {
            stamp.hash = old->second.hash;
        } else {
            auto h = hash_file(file);
            if (!h) throw Error("cannot read source " + name);
            stamp.hash = *h;
        }
        new_.files[name] = stamp;
        return stamp.hash;
    }

    void plan() {
        for (auto& job : pack_.jobs()) {
            Task task{&job, {}, {}};
            try {
                Hash base;
                // Whatever can change an output has to go into its key: toolkit version, recipe
                // code, parameters, and each source's path and content. Each output then adds its
                // own path and parameter to a copy, so one change in a batch need not outdate the
                // others.
                base.add(std::uint64_t(kToolkitVersion)).add(job.code).add(job.make.params);
                for (auto& s : job.make.sources) base.add(s.file.string()).add(source_hash(s.file));
                for (size_t i = 0; i < job.paths.size(); ++i) {
                    const auto& path = job.paths[i];
                    Hash key = base;
                    key.add(path).add(job.path_params[i]);
                    auto recorded = places().recorded() / path;
                    // A recorded file takes the place of the recipe's output, so its content
                    // counts too. With the extra word in the key, putting one in or taking it away
                    // also outdates the output.
                    if (fs::exists(recorded)) key.add("recorded").add(source_hash(recorded));
                    auto it = old_.outputs.find(path);
                    // A matching key is not enough: an output deleted from the pack is made again
                    // as well.
                    bool fresh = !options_.force && it != old_.outputs.end() &&
                                 it->second == key.hex() && fs::exists(places().out / path);
                    if (fresh) {
                        new_.outputs[path] = key.hex();
                        ++stats_.up_to_date;
                    } else {
                        task.todo.push_back(path);
                        task.keys.push_back(key.hex());
                    }
                }
            } catch (const std::exception& e) {
                // A source that cannot be read costs only this job: its task is dropped and the
                // other jobs are still planned.
                stats_.errors.push_back("recipe " + job.recipe + ": " + job.paths.front() + ": " +
                                        e.what());
                continue;
            }
            if (!task.todo.empty()) tasks_.push_back(std::move(task));
        }
    }

    void work() {
        if (tasks_.empty()) return;
        int n = options_.jobs > 0 ? options_.jobs
                                  : static_cast<int>(std::thread::hardware_concurrency());
        // hardware_concurrency() may return 0, hence at least one thread; more threads than tasks
        // would idle, so 8 cores with 3 tasks start 3.
        n = std::max(1, std::min<int>(n, static_cast<int>(tasks_.size())));
        int total = 0;
        for (auto& t : tasks_) total += static_cast<int>(t.todo.size());
        // Has to exist before the first thread starts, as make() and add_error() use it from
        // there.
        progress_ = std::make_unique<Progress>(total, options_.progress && !options_.quiet);
        auto old_int = std::signal(SIGINT, on_signal);
        auto old_term = std::signal(SIGTERM, on_signal);
        std::atomic<size_t> next{0};
        std::vector<std::thread> pool;
        pool.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            pool.emplace_back([&] {
                // `next++` gives each index to one thread only. The stop flag is tested first, so
                // after a signal no further task is taken.
                for (size_t k; !g_stop && (k = next++) < tasks_.size();) make(k);
            });
        for (auto& t : pool) t.join();
        // The caller's handlers come back only after every thread has been joined, so a signal
        // during the work still ends it in order.
        std::signal(SIGINT, old_int);
        std::signal(SIGTERM, old_term);
        if (g_stop) add_error("interrupted: finished files are kept, the rest is made next run");
    }

    // Makes one task's files in a folder of its own, checks them all, then moves them into the
    // pack. Any exception becomes one error for the whole task, and none of its keys are recorded,
    // so the next run tries all of it again.
    void make(size_t index) {
        auto& task = tasks_[index];
        const auto& out = places().out;
        auto base = out / ".partial" / std::to_string(index);
        Work work;
        work.scratch_ = base / "scratch";
        std::vector<std::string> recorded;
        for (size_t i = 0; i < task.todo.size(); ++i) {
            const auto& path = task.todo[i];
            // The index in front keeps apart outputs of the same file name from different folders:
            // "0-icon.png" and "1-icon.png".
            auto temp = base / (std::to_string(i) + "-" + fs::path(path).filename().string());
            work.temp_[path] = temp;
            // The recipe's to-do list leaves out recorded outputs, which are copied instead. When
            // all of them are recorded the recipe does not run at all.
            if (fs::exists(places().recorded() / path))
                recorded.push_back(path);
            else
                work.todo_.push_back(path);
        }
        try {
            fs::create_directories(work.scratch_);
            for (auto& path : recorded) fs::copy_file(places().recorded() / path, work.temp_[path]);
            if (!work.todo_.empty()) task.job->make.run(work);
            for (auto& path : task.todo) {
                std::error_code ec;
                // For a file that is not there file_size() returns a huge number and sets `ec`, so
                // both tests are needed to catch missing and empty files.
                if (fs::file_size(work.temp_[path], ec) == 0 || ec)
                    throw Error("the toolkit wrote nothing for it");
            }
            // A loop of its own, so that nothing is moved until every file of the batch has passed
            // the check. Renaming swaps a finished file in at one stroke; a reader of the pack
            // does not meet a half-written one.
            for (size_t i = 0; i < task.todo.size(); ++i) {
                auto target = out / task.todo[i];
                fs::create_directories(target.parent_path());
                fs::rename(work.temp_[task.todo[i]], target);
            }
        } catch (const std::exception& e) {
            std::string what =
                task.todo.size() == 1 ? task.todo.front() : task.todo.front() + " (and its batch)";
            add_error("recipe " + task.job->recipe + ": " + what + ": " + e.what());
            fs::remove_all(base);
            return;
        }
        fs::remove_all(base);
        // Guards `new_.outputs` and `stats_`, which all workers share. Progress takes its own
        // mutex inside this one, here as in add_error(); keep that order.
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < task.todo.size(); ++i) {
            new_.outputs[task.todo[i]] = task.keys[i];
            stats_.made_paths.push_back(task.todo[i]);
            progress_->step(task.todo[i]);
        }
        // `made_paths` lists copied outputs too, but the two counts are kept apart.
        stats_.made += static_cast<int>(task.todo.size() - recorded.size());
        stats_.copied += static_cast<int>(recorded.size());
    }

    void add_error(const std::string& line) {
        std::lock_guard lock(mutex_);
        stats_.errors.push_back(line);
        if (progress_) progress_->message("pack: error: " + line);
    }

    // Files an earlier run made that no recipe makes any more.
    void remove_stale() {
        // Taken from all jobs, not only those that succeeded, so the earlier file of a failed
        // output stays in the pack.
        std::set<std::string> declared;
        for (auto& job : pack_.jobs()) declared.insert(job.paths.begin(), job.paths.end());
        for (auto& [path, key] : old_.outputs) {
            if (declared.count(path) || new_.outputs.count(path)) continue;
            std::error_code ec;
            // remove() is true only when there was a file to delete, so one already gone is not
            // counted.
            if (fs::remove(places().out / path, ec)) ++stats_.removed;
        }
    }

    void finish() {
        // Outputs that failed now keep no entry, so they are tried again next run.
        std::set<std::string> credits;
        // Goes through every job, including fresh and failed ones, so the credits do not depend on
        // what this run happened to make. The set drops duplicates and sorts them, which keeps the
        // text the same from run to run.
        for (auto& job : pack_.jobs())
            for (auto& s : job.make.sources) credits.insert(s.credit);
        auto text = credits_markdown(credits);
        auto file = places().out / "CREDITS.md";
        std::error_code ec;
        // An unchanged credits file is left alone and keeps its time stamp.
        bool same = fs::exists(file, ec) && read_file(file) == text;
        if (!same) write_file(file, text);
        write_file(manifest_file_, new_.text());
    }

    const Pack& pack_;
    RunOptions options_;
    RunStats stats_;
    Manifest old_, new_;
    fs::path manifest_file_;
    std::vector<Task> tasks_;
    std::unique_ptr<Progress> progress_;
    std::mutex mutex_;
};

// Clears the flag first, or an interrupted run would stop the next one in the same process before
// its first task.
RunStats run(const Pack& pack, const RunOptions& options) {
    g_stop = false;
    return Runner(pack, options).go();
}

}  // namespace pack
