/*
 * One mutex guards the queue and both flags: RunAndWait fills the queue and sleeps, while Serve
 * takes the calls off one by one and wakes it when nothing is left. The lock is not held while a
 * call runs.
 */
#include "engine/sdk/callback_thread.h"

#include <exception>

#include "engine/core/log.h"

namespace harrow {

CallbackThread::CallbackThread() : thread_([this] { Serve(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CallbackThread::RunAndWait(std::vector<std::function<void()>> calls) {
    if (calls.empty()) return;
    if (std::this_thread::get_id() == thread_.get_id()) {
        // Called from one of its own callbacks: waiting would never end.
        for (auto& call : calls) call();
        return;
    }
    std::unique_lock lock(mutex_);
    for (auto& call : calls) queue_.push_back(std::move(call));
    wake_.notify_all();
    // An empty queue is not enough, as Serve has already taken the last call off while it is still
    // running.
    done_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void CallbackThread::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping ends the thread only once the queue is empty, so calls already handed over
        // still run before the join.
        if (queue_.empty()) return;
        std::function<void()> call = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            call();
        } catch (const std::exception& e) {
            Log::Exception(e, "service callback");
        } catch (...) {
            Log::Error("service callback threw a value that is not an exception");
        }
        lock.lock();
        busy_ = false;
        if (queue_.empty()) done_.notify_all();
    }
}

}  // namespace harrow
