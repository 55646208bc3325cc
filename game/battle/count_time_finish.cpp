/*
 * Keeps timers as records in one packed list, with their results in a second list of the same
 * order and their callbacks in a table indexed by key. SetInfo appends a record and returns its
 * key; UpdateMe advances the records in parallel, then walks them backwards to run the callbacks.
 * Stop and Finish only mark a record, and the walk removes it and frees its key when it next
 * reaches it, so neither shifts records while callbacks run. mIndexOfKey ties keys to positions
 * and must follow every move in the list.
 */
#include "game/battle/count_time_finish.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/core/random.h"
#include "game/config/config_gp.h"

namespace harrow {

// keyDic is not reset here but in Destroy, so a second Init without a Destroy goes on numbering
// where it stopped.
void CountTimeFinish::Init() {
    mInstance = this;
    mListSave.clear();
    mListActive.clear();
    mTimeCountFinishDatas.clear();
    mListActionActive.clear();
    mIndexOfKey.clear();
}

int CountTimeFinish::IndexOf(int key) const {
    if (key <= 0 || static_cast<size_t>(key) >= mIndexOfKey.size()) return -1;
    return mIndexOfKey[static_cast<size_t>(key)];
}

// The pointer goes stale as soon as SetInfo grows the table, so callers copy the callback out
// before running it.
OnEventCountTime* CountTimeFinish::ActionsOf(int key) {
    return IndexOf(key) >= 0 ? &mListActionActive[static_cast<size_t>(key)] : nullptr;
}

void CountTimeFinish::SetIndexOf(int key, int index) {
    if (key <= 0) return;
    // New slots are filled with -1, so keys skipped by the growth read as not listed.
    if (static_cast<size_t>(key) >= mIndexOfKey.size()) mIndexOfKey.resize(static_cast<size_t>(key) + 1, -1);
    mIndexOfKey[static_cast<size_t>(key)] = index;
}

void CountTimeFinishJob::Execute(int index) const {
    const TimeCountFinishData& record = timeCountFinishDatas[index];
    float e = record.elapsedTime + deltaTime;
    bool finished = record.timeTarget <= e;
    if (finished) e = record.timeTarget;
    ResultsCountTimeFinish& r = results[index];
    r.elapsedTime = e;
    r.rateTime = 1.0f - e * record.inverseTimeTarget;
    r.finished = finished;
}

int CountTimeFinish::GetKeySet() {
    if (!mListSave.empty()) {
        int key = mListSave.front();
        mListSave.pop_front();
        return key;
    }
    int next = keyDic + 1;
    keyDic = next == kLastFreshKey ? 1 : next;
    return next;
}

int CountTimeFinish::SetInfo(float mTime, std::function<void(int)> mOnComplete,
                             std::function<void(int, float)> mOnUpdate, bool loop, float mTimeRdMin, float mTimeRdMax) {
    int key = GetKeySet();
    // A wrapped counter could hand out a key still live; skip to one that is free.
    while (IndexOf(key) >= 0) key = GetKeySet();
    TimeCountFinishData data;
    data.elapsedTime = 0.0f;
    data.timeTarget = mTime;
    data.inverseTimeTarget = 1.0f / mTime;
    data.keyDic = key;
    data.loop = loop;
    data.timeRdMin = mTimeRdMin;
    data.timeRdMax = mTimeRdMax;
    data.triggerRemove = false;
    // Record, index, callbacks and an empty result are added together to keep the lists in step. A
    // timer started inside a callback lands behind the walk's starting point, so it first advances
    // in the next step.
    mListActive.push_back(data);
    SetIndexOf(key, static_cast<int>(mListActive.size()) - 1);
    if (mListActionActive.size() <= static_cast<size_t>(key)) mListActionActive.resize(static_cast<size_t>(key) + 1);
    mListActionActive[static_cast<size_t>(key)] = OnEventCountTime(std::move(mOnComplete), std::move(mOnUpdate));
    mTimeCountFinishDatas.push_back(ResultsCountTimeFinish{});
    return key;
}

void CountTimeFinish::Stop(int pKeyDic) {
    int index = IndexOf(pKeyDic);
    // Marking leaves the list's order alone, which lets a callback stop any timer during the walk.
    // A second Stop on the same key changes nothing.
    if (index >= 0 && !mListActive[static_cast<size_t>(index)].triggerRemove) SetTriggerRemove(index);
}

void CountTimeFinish::UpdateMe(float deltaTime) {
    int n = static_cast<int>(mListActive.size());
    if (n == 0) return;
    CountTimeFinishJob job{mListActive.data(), deltaTime, mTimeCountFinishDatas.data()};
    ParallelFor(n, ConfigGP::LOOP_BATCH_COUNTTIMEFINISH, [job](int begin, int end) {
        for (int index = begin; index < end; ++index) job.Execute(index);
    });
    // Going from last to first suits RemoveList, which fills the hole from the back: the record
    // moved in was either visited already or started during this walk.
    for (int index = n - 1; index >= 0; --index) {
        // Callbacks may remove records below the walk's position only through the walk itself.
        if (index >= static_cast<int>(mListActive.size())) continue;
        // Copied, since a callback that starts a timer can reallocate the list and leave a
        // reference dangling.
        TimeCountFinishData record = mListActive[static_cast<size_t>(index)];
        if (record.triggerRemove) {
            RemoveList(index, record.keyDic);
            continue;
        }
        ResultsCountTimeFinish result = mTimeCountFinishDatas[static_cast<size_t>(index)];
        // Copied: a callback that starts a timer reallocates the table.
        std::function<void(int, float)> onUpdate;
        if (const OnEventCountTime* actions = ActionsOf(record.keyDic)) onUpdate = actions->OnUpdate;
        if (result.finished) {
            if (onUpdate) onUpdate(record.keyDic, 0.0f);
            Finish(record.keyDic);
        } else {
            if (onUpdate) onUpdate(record.keyDic, result.rateTime);
            // The callback may have emptied the lists, so position and key are checked again. Only
            // elapsedTime is written, which keeps a removal mark the callback has just set through
            // Stop.
            if (index < static_cast<int>(mListActive.size()) &&
                mListActive[static_cast<size_t>(index)].Equals(record.keyDic))
                mListActive[static_cast<size_t>(index)].elapsedTime = result.elapsedTime;
        }
    }
}

void CountTimeFinish::Finish(int key) {
    if (key <= 0) return;
    // Stop leaves a key listed, so this is reached only when the update callback emptied the
    // lists.
    if (IndexOf(key) < 0) {
        Log::Message("COUNT TIME : ERORR **************");
        return;
    }
    std::function<void(int)> onComplete;
    if (const OnEventCountTime* actions = ActionsOf(key)) onComplete = actions->OnComplete;
    if (onComplete) onComplete(key);
    // Looked up after the callback, so the copy below carries a removal mark set by Stop, and
    // writing it back for a looping timer does not lose the mark.
    int index = IndexOf(key);
    if (index < 0) return;
    TimeCountFinishData record = mListActive[static_cast<size_t>(index)];
    if (!record.loop) {
        SetTriggerRemove(index);
        return;
    }
    float length = record.timeTarget;
    // The bounds apply from the second cycle on; the first one runs for the length given to
    // SetInfo. Time counted past the end of a cycle is not carried over.
    if (record.timeRdMin != 0.0f) {
        length =
            record.timeRdMin == record.timeRdMax ? record.timeRdMin : Random::Range(record.timeRdMin, record.timeRdMax);
    }
    record.elapsedTime = 0.0f;
    record.timeTarget = length;
    mListActive[static_cast<size_t>(index)] = record;
}

void CountTimeFinish::SetTriggerRemove(int index) {
    mListActive[static_cast<size_t>(index)].triggerRemove = true;
}

void CountTimeFinish::RemoveList(int index, int key) {
    size_t i = static_cast<size_t>(index);
    // The callbacks go first, because ActionsOf finds them only while the key is still listed.
    if (OnEventCountTime* actions = ActionsOf(key)) actions->Clear();
    int movedKey = mListActive.back().keyDic;
    mListActive[i] = mListActive.back();
    mListActive.pop_back();
    // With keys 5, 7, 9 and index 0 removed, 9 moves to index 0 and 5 gets -1. When the last
    // record itself is removed, movedKey equals key, and the size check below keeps its -1 from
    // being overwritten.
    SetIndexOf(key, -1);
    if (i < mListActive.size()) SetIndexOf(movedKey, index);
    mTimeCountFinishDatas[i] = mTimeCountFinishDatas.back();
    mTimeCountFinishDatas.pop_back();
    mListSave.push_back(key);
}

void CountTimeFinish::Destroy() {
    mListActive.clear();
    mListActive.shrink_to_fit();
    mTimeCountFinishDatas.clear();
    mTimeCountFinishDatas.shrink_to_fit();
    mListActionActive.clear();
    mIndexOfKey.clear();
    keyDic = 0;
    // Compared first, so that destroying an old service does not unset a newer one.
    if (mInstance == this) mInstance = nullptr;
}

}  // namespace harrow
