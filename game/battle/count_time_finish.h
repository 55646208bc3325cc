// The battle's one service for delays and repeating timers. A holder starts a timer, keeps the integer key it
// gets (never 0), and stops it by that key before arming a new one. All timers advance once per fixed step in
// one parallel job; every callback runs afterwards on the main thread inside the same step. One per battle,
// made by the battle context at its first frame and disposed of when the context is disabled.
//
// Traps: keys are recycled (freed keys first, oldest first), so a holder must zero its field when the timer
// ends or is stopped, or a later Stop kills a stranger's timer. Callbacks may start and stop timers.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "game/config/rows/blittable_bool.h"

namespace harrow {

// One timer, the element of the job's input list.
struct TimeCountFinishData {
    bool Equals(int key) const { return keyDic == key; }

    // Seconds counted in the current cycle.
    float elapsedTime = 0.0f;
    // Length of the current cycle.
    float timeTarget = 0.0f;
    // 1 / the length given at start; a restart keeps it.
    float inverseTimeTarget = 0.0f;
    int keyDic = 0;
    BlittableBool loop;
    // Bounds of the length drawn at each restart; a minimum of 0 keeps the current length.
    float timeRdMin = 0.0f;
    float timeRdMax = 0.0f;
    BlittableBool triggerRemove;
};

// The job's result for the timer at the same index.
struct ResultsCountTimeFinish {
    // Capped at the length.
    float elapsedTime = 0.0f;
    // 1 at start, 0 at completion.
    float rateTime = 0.0f;
    BlittableBool finished;
};

// The step's advance of every timer, one call per timer index; writes only the result at its own index.
struct CountTimeFinishJob {
    void Execute(int index) const;

    const TimeCountFinishData* timeCountFinishDatas = nullptr;
    float deltaTime = 0.0f;
    ResultsCountTimeFinish* results = nullptr;
};

// The callbacks of one timer.
struct OnEventCountTime {
    OnEventCountTime() = default;
    OnEventCountTime(std::function<void(int)> pOnComplete, std::function<void(int, float)> pOnUpdate)
        : OnComplete(std::move(pOnComplete)), OnUpdate(std::move(pOnUpdate)) {}

    void Clear() {
        OnComplete = nullptr;
        OnUpdate = nullptr;
    }

    // Receives the key.
    std::function<void(int)> OnComplete;
    // Receives the key and the remaining rate (0 at completion); may be empty.
    std::function<void(int, float)> OnUpdate;
};

class CountTimeFinish {
public:
    static constexpr int kLastFreshKey = 2147483647;

    // Becomes the static instance and makes empty lists.
    void Init();
    // The instance of the last Init; null before it and after Destroy.
    static CountTimeFinish* instance() { return mInstance; }

    // A one-shot delay passes loop false and bounds 0, 0.
    int SetInfo(float mTime, std::function<void(int)> mOnComplete, std::function<void(int, float)> mOnUpdate, bool loop,
                float mTimeRdMin, float mTimeRdMax);
    // Keys of 0 or below and keys not live are ignored silently; the timer calls nothing more.
    void Stop(int pKeyDic);
    // Advances every timer by one fixed step, then runs the callbacks from the last timer to the first.
    void UpdateMe(float deltaTime);
    void Destroy();

private:
    int GetKeySet();
    void Finish(int key);
    void SetTriggerRemove(int index);
    void RemoveList(int index, int key);
    int IndexOf(int key) const;
    // The callbacks of a listed key; null otherwise.
    OnEventCountTime* ActionsOf(int key);
    void SetIndexOf(int key, int index);

    std::vector<TimeCountFinishData> mListActive;
    // Callbacks by key; an entry counts only while its key is listed (IndexOf).
    std::vector<OnEventCountTime> mListActionActive;
    // Same length and order as mListActive.
    std::vector<ResultsCountTimeFinish> mTimeCountFinishDatas;
    // Counter of fresh keys.
    int keyDic = 0;
    // Freed keys, oldest first.
    std::deque<int> mListSave;
    // Where each listed key sits in mListActive, -1 when it is not listed; keys stay small as freed ones return.
    std::vector<int> mIndexOfKey;

    static inline CountTimeFinish* mInstance = nullptr;
};

}  // namespace harrow
