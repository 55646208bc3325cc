#include "game/meta/groups/offline_time_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "framework/data/timers/timer_task.h"

namespace harrow {

OfflineTimeGroup::OfflineTimeGroup() : DataGroup(9) {
    m_LastLocalSecondsUpdated = AddData(std::make_shared<FloatData>(0, 0.0f));
    m_LastServerSecondUpdated = AddData(std::make_shared<FloatData>(1, 0.0f));
}

void OfflineTimeGroup::CountTime(float deltaSeconds) {
    m_SecondsElapsed += deltaSeconds;
    if (m_SecondsElapsed <= MARK_INTERVAL_SECONDS) return;
    m_SecondsElapsed = 0.0f;
    TimerTaskManager& timers = TimerTaskManager::instance();
    m_LastLocalSecondsUpdated->Value(static_cast<float>(timers.GetMillisSinceBoot() / 1000));
    int64_t server = timers.GetCurrentServerSeconds();
    if (server > 0) m_LastServerSecondUpdated->Value(static_cast<float>(server));
}

namespace {

// How far a stored mark may lie from the second it was taken: the float's spacing at its size, or the last of
// the seven significant digits that the saved text keeps, whichever is coarser (10 s past 10^7 s of uptime).
float MarkRoundingStep(float mark) {
    constexpr float kSavedDigits = 7.0f;
    float spacing = std::nextafter(mark, std::numeric_limits<float>::infinity()) - mark;
    float lastDigit = std::pow(10.0f, std::floor(std::log10(mark)) - (kSavedDigits - 1.0f));
    return std::max(spacing, lastDigit);
}

}  // namespace

// A boot clock below the mark means the device restarted while away: only its new uptime can be counted. A
// mark ahead of now by less than its rounding step is the same boot, with nothing passed.
float OfflineTimeGroup::CalcOfflineSeconds() {
    TimerTaskManager& timers = TimerTaskManager::instance();
    float result = 0.0f;
    float local = m_LastLocalSecondsUpdated->Value();
    if (local > 0.0f) {
        float now = static_cast<float>(timers.GetMillisSinceBoot() / 1000);
        m_LastLocalSecondsUpdated->Value(now);
        if (local < now) {
            result = now - local;
        } else if (local - now >= MarkRoundingStep(local)) {
            result = now;
        }
    }
    float server = m_LastServerSecondUpdated->Value();
    int64_t current = timers.GetCurrentServerSeconds();
    if (server > 0.0f && current > 0) {
        m_LastServerSecondUpdated->Value(static_cast<float>(current));
        // A mark ahead of now lies within its rounding, or the server's clock went back: nothing is known to
        // have passed.
        return std::max(0.0f, static_cast<float>(current) - server);
    }
    // The boot clock has counted the time since this mark (as at every load, before the server answers), so
    // the mark must not count it again once the server answers; the next mark of play replaces it.
    if (server > 0.0f) m_LastServerSecondUpdated->Value(0.0f);
    return result;
}

void OfflineTimeGroup::PostLoad() {
    DataGroup::PostLoad();
    m_OfflineSeconds += CalcOfflineSeconds();
}

void OfflineTimeGroup::OnApplicationPaused(bool paused) {
    m_OfflineSeconds += CalcOfflineSeconds();
    Log::Message(Format("Offline: {0} Seconds", m_OfflineSeconds));
    DataGroup::OnApplicationPaused(paused);
}

}  // namespace harrow
