// The time the player spends away (saved group 9): every 5 s of play it marks the device's seconds since boot
// and the server clock's seconds; at load and at each pause or resume it adds the time passed since those marks
// to an in-memory total that GameData turns into offline rewards. Owned by GameData.
#pragma once

#include <memory>

#include "framework/data/nodes/data_group.h"
#include "framework/data/nodes/value_data.h"

namespace harrow {

class OfflineTimeGroup : public DataGroup {
public:
    static constexpr float MARK_INTERVAL_SECONDS = 5.0f;

    OfflineTimeGroup();

    void CountTime(float deltaSeconds);
    // Seconds since the marks, which move to now; 0 without a mark.
    float CalcOfflineSeconds();
    void PostLoad() override;
    void OnApplicationPaused(bool paused) override;
    void RefreshOfflineSeconds() { m_OfflineSeconds += CalcOfflineSeconds(); }
    float GetOfflineSeconds() const { return m_OfflineSeconds; }
    void ResetTime() { m_OfflineSeconds = 0.0f; }

private:
    // Whole seconds, stored as 32-bit floats: large counts keep only the float's precision.
    std::shared_ptr<FloatData> m_LastLocalSecondsUpdated;
    std::shared_ptr<FloatData> m_LastServerSecondUpdated;
    float m_SecondsElapsed = 0.0f;
    float m_OfflineSeconds = 0.0f;
};

}  // namespace harrow
