#include "engine/workers.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// More threads than this gain nothing on the pictures of a frame and cost memory.
constexpr std::size_t max_threads = 8;

thread_local bool inside_job = false;

// One batch at a time: its indices are taken from a shared counter by whoever is free.
class Pool {
public:
    Pool() {
        std::size_t n =
            std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, max_threads);
        for (std::size_t i = 1; i < n; ++i) threads_.emplace_back([this] { serve(); });
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    [[nodiscard]] std::size_t size() const { return threads_.size() + 1; }

    void run(std::size_t count, const std::function<void(std::size_t)>& job) {
        std::lock_guard one_batch(batch_mutex_);
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            count_ = count;
            next_ = 0;
            done_ = 0;
            ++generation_;
        }
        wake_.notify_all();
        work();
        // No thread may still hold this batch's job when the next batch resets the counter.
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return done_ == count_ && active_ == 0; });
        job_ = nullptr;
    }

private:
    void serve() {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_) return;
                seen = generation_;
            }
            work();
        }
    }

    // Takes indices until none is left; the last to finish tells the caller.
    void work() {
        const std::function<void(std::size_t)>* job = nullptr;
        std::size_t count = 0;
        {
            std::lock_guard lock(mutex_);
            if (!job_) return;
            job = job_;
            count = count_;
            ++active_;
        }
        inside_job = true;
        std::size_t finished = 0;
        for (std::size_t i; (i = next_.fetch_add(1)) < count;) {
            (*job)(i);
            ++finished;
        }
        inside_job = false;
        std::lock_guard lock(mutex_);
        done_ += finished;
        --active_;
        if (done_ == count_ && active_ == 0) finished_.notify_all();
    }

    std::vector<std::thread> threads_;
    std::mutex batch_mutex_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0, done_ = 0, active_ = 0;
    std::atomic<std::size_t> next_{0};
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

Pool& pool() {
    static Pool p;
    return p;
}

}  // namespace

void parallel_for(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (count == 0) return;
    if (count == 1 || inside_job || pool().size() == 1) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    pool().run(count, job);
}

}  // namespace engine
