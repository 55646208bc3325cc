// The thread on which a stand-in service calls its callbacks, as a real service calls them from threads of its
// own. Owned by the stand-in; started with it and joined when it goes.
//
// RunAndWait hands over a batch and returns once every call of it has run, so that what a frame delivers has all
// arrived before the frame goes on and a scripted run replays the same. A callback may call back into its service
// but must not wait for the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace harrow {

class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Runs the calls in order on the thread; an exception is logged and the next call runs.
    void RunAndWait(std::vector<std::function<void()>> calls);
    std::thread::id Id() const { return thread_.get_id(); }

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace harrow
