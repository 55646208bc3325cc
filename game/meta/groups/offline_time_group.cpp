#include "game/meta/groups/offline_time_group.h"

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

// A boot clock below the mark means the device restarted while away: only its new uptime can be counted. A
// mark equal to now is no restart: nothing has passed (a pause and a resume in the same second).
float OfflineTimeGroup::CalcOfflineSeconds() {
    TimerTaskManager& timers = TimerTaskManager::instance();
    float result = 0.0f;
    float local = m_LastLocalSecondsUpdated->Value();
    if (local > 0.0f) {
        float now = static_cast<float>(timers.GetMillisSinceBoot() / 1000);
        m_LastLocalSecondsUpdated->Value(now);
        if (local < now) {
            result = now - local;
        } else if (local > now) {
            result = now;
        }
    }
    float server = m_LastServerSecondUpdated->Value();
    int64_t current = timers.GetCurrentServerSeconds();
    if (server > 0.0f && current > 0) {
        m_LastServerSecondUpdated->Value(static_cast<float>(current));
        return static_cast<float>(current) - server;
    }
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
