/*
 * Runs numbered parts of a job on a process-wide set of threads together with the calling thread.
 * runSideBySide queues a Job in Workers; threads and caller draw part numbers from its atomic
 * counter until they are used up, then add what they ran to its count of ended parts. The caller
 * leaves only when that count is complete, so its function object outlives the parts that use it.
 * partsFor and partRange help to choose the parts and cut the items into them.
 */
#include "side_by_side.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace zkr {

namespace {

std::size_t mostParts()
{
    // hardware_concurrency may return 0 when the number is unknown; the lower bound makes that 1.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

// One call's parts: whoever is free takes the next one, the caller included.
struct Job {
    // Points at the caller's function. A thread that still holds the Job after the caller has left
    // finds no part to start and does not follow the pointer.
    const std::function<void(std::size_t)> *work = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::size_t ended = 0;  // under the pool's lock
    std::exception_ptr failure;

    // Runs parts until none is left to start; false when there was none.
    bool runOne()
    {
        const std::size_t i = next.fetch_add(1);
        if (i >= count)
            return false;
        try {
            (*work)(i);
        } catch (...) {
            // A part that throws still counts as run; otherwise ended would never reach count and
            // the caller would wait for ever.
            keepFailure(std::current_exception());
        }
        return true;
    }
    void keepFailure(std::exception_ptr thrown)
    {
        const std::lock_guard<std::mutex> hold(failureLock);
        if (!failure)
            failure = std::move(thrown);
    }
    std::mutex failureLock;
};

// Threads kept for the whole process: starting seven threads for every drawing costs more than
// some of the work they share.
class Workers {
public:
    static Workers &shared()
    {
        static Workers workers;
        return workers;
    }

    ~Workers()
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }

    void run(std::size_t count, const std::function<void(std::size_t)> &work)
    {
        const auto job = std::make_shared<Job>();
        job->work = &work;
        job->count = count;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            // The caller runs parts too, so one thread fewer is wanted: 3 parts on 8 cores ask for
            // 2 threads.
            startThreads(std::min(count, mostParts()) - 1);
            m_jobs.push_back(job);
        }
        m_wake.notify_all();
        std::size_t mine = 0;
        while (job->runOne())
            ++mine;
        std::unique_lock<std::mutex> hold(m_lock);
        job->ended += mine;
        std::erase(m_jobs, job);  // every part has been started
        // Only parts already running elsewhere are waited for, so a call made from inside a part
        // is not held up by busy threads that have yet to take one.
        m_ended.wait(hold, [&] { return job->ended == job->count; });
        hold.unlock();
        if (job->failure)
            std::rethrow_exception(job->failure);
    }

private:
    Workers() = default;

    // Under the lock.
    void startThreads(std::size_t wanted)
    {
        while (m_threads.size() < wanted) {
            try {
                m_threads.emplace_back([this] { serve(); });
            } catch (const std::system_error &) {
                return;  // the caller runs what no thread takes
            }
        }
    }

    void serve()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        for (;;) {
            m_wake.wait(hold, [&] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            // The job stays queued while it is worked on, so that other threads can join in.
            // Whoever finds it used up removes it, and a second removal finds nothing.
            const std::shared_ptr<Job> job = m_jobs.front();
            hold.unlock();
            std::size_t ran = 0;
            while (job->runOne())
                ++ran;
            hold.lock();
            std::erase(m_jobs, job);
            if (ran > 0) {
                job->ended += ran;
                if (job->ended == job->count)
                    m_ended.notify_all();
            }
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_ended;
    std::deque<std::shared_ptr<Job>> m_jobs;
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

}  // namespace

void runSideBySide(std::size_t count, const std::function<void(std::size_t)> &work)
{
    if (count == 0)
        return;
    if (count == 1) {
        work(0);
        return;
    }
    Workers::shared().run(count, work);
}

std::size_t partsFor(std::size_t items, std::size_t leastItems)
{
    // The division rounds down: with leastItems 2048, 5000 items give 2 parts, and 100 give 0,
    // raised to 1.
    return std::clamp<std::size_t>(items / std::max<std::size_t>(leastItems, 1), 1, mostParts());
}

PartRange partRange(std::size_t items, std::size_t parts, std::size_t part)
{
    parts = std::max<std::size_t>(parts, 1);
    // Neighbouring parts compute the same boundary: 10 items in 3 parts give [0, 3), [3, 6) and
    // [6, 10).
    return {items * part / parts, items * (part + 1) / parts};
}

}  // namespace zkr
