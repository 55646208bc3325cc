// The process-wide state behind RFirebaseManager, shared by its .cpp files: whether the service is set up,
// the user, the queue of events not yet sent and the one component. Reset between tests; main thread only.
#pragma once

#include <string>
#include <vector>

#include "services/firebase/r_firebase_manager.h"

namespace harrow {

struct RFirebaseManagerState {
    bool initialized = false;
    bool authenticated = false;
    std::string userId;
    std::string userName;
    std::vector<RFirebaseManager::AnalyticEvent> events;
    // How many of the queue's first events this run has written to "FailedEvents"; those are in the stored copy.
    size_t storedCount = 0;
    Ref<RFirebaseManager> instance;

    static RFirebaseManagerState& Get();
};

}  // namespace harrow
