// A unit's plan requests, raised during a step and applied at the step's apply point: end the current plan,
// force the running plan to end, and "a plan has just ended". A value record inside the unit. Owned by the unit
// AI; main thread only.
#pragma once

namespace harrow {

class BaseUnit;

struct ControlPlanAIData {
    // Sets the forced-end request and makes the unit's brain busy.
    void SetCuongCheEndKH(bool value, int idUnit, int keyDicMain, BaseUnit& unit);
    void TriggerJustEndKh() { triggerJustEndKh = true; }
    // After the apply point; the key is not used.
    void ResetValue(int /*keyDicMain*/) {
        isEndKHHienTai = false;
        isCuongCheEndKH = false;
    }
    void ResetPool() {
        isEndKHHienTai = false;
        isCuongCheEndKH = false;
        triggerJustEndKh = false;
    }

    bool isEndKHHienTai = false;
    bool isCuongCheEndKH = false;
    // Read and cleared by the unit snapshot of the next step.
    bool triggerJustEndKh = false;
};

}  // namespace harrow
