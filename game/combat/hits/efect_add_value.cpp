/*
 * Blinks an image through two steps that arm each other on the battle timer: one paints it black,
 * the other paints it white and counts a round. With the defaults of 0.1 s and 3 rounds it is
 * black from 0, 0.2 and 0.4 s and stays white from 0.5 s.
 */
#include "game/combat/hits/efect_add_value.h"

#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "game/battle/count_time_finish.h"

namespace harrow {

void EfectAddValue::SetActiveNhay() {
    if (!isActiveNhay) return;
    countNhay = 0;
    isActiveNhay = false;
    SetColorFill(0);
}

void EfectAddValue::SetColorFill(int pKeyDicCt) {
    // A key equal to ectNhay belongs to the timer that just fired; dropping it keeps Arm from
    // stopping a finished timer.
    if (pKeyDicCt != 0 && pKeyDicCt == ectNhay) ectNhay = 0;
    if (Image* image = bg.TryGet()) image->SetColor(Color::Black());
    Arm(&EfectAddValue::ResetColor);
}

void EfectAddValue::ResetColor(int pKeyDicCt) {
    if (pKeyDicCt != 0 && pKeyDicCt == ectNhay) ectNhay = 0;
    isActiveNhay = true;
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (timers && ectNhay != 0) timers->Stop(ectNhay);
    ectNhay = 0;
    if (Image* image = bg.TryGet()) image->SetColor(Color::White());
    countNhay += 1;
    if (countNhay < maxCount) Arm(&EfectAddValue::SetColorFill);
}

void EfectAddValue::Arm(void (EfectAddValue::*next)(int)) {
    CountTimeFinish* timers = CountTimeFinish::instance();
    if (!timers) return;
    if (ectNhay != 0) timers->Stop(ectNhay);
    Ref<EfectAddValue> self(this);
    ectNhay = timers->SetInfo(
        timeNhay,
        [self, next](int key) {
            if (EfectAddValue* p = self.TryGet()) (p->*next)(key);
        },
        nullptr, false, 0.0f, 0.0f);
}

}  // namespace harrow
