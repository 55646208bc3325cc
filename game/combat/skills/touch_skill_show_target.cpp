/*
 * Hooks a unit's skill calls onto its two touch areas. SetInfo gives each area fresh events whose
 * listeners hold the unit through a Ref and look it up at each call, so a touch after the unit is
 * gone does nothing. Both events of the second area run the same firing call.
 */
#include "game/combat/skills/touch_skill_show_target.h"

#include <memory>

#include "engine/scene/scene_object.h"
#include "game/combat/skills/touch_area.h"
#include "game/units/base_unit.h"

namespace harrow {

void TouchSkillShowTarget::SetInfo(BaseUnit& baseUnit) {
    Ref<BaseUnit> unit(&baseUnit);
    if (TouchArea* start = touchStart.TryGet()) {
        start->touch = std::make_shared<TouchArea::TouchEvent>();
        start->touch->Add(&baseUnit, [unit] {
            if (BaseUnit* u = unit.TryGet()) u->StartTouchSkill();
        });
    }
    if (TouchArea* up = touchUp.TryGet()) {
        auto fire = [unit] {
            if (BaseUnit* u = unit.TryGet()) u->TouchEventSkill();
        };
        up->touch = std::make_shared<TouchArea::TouchEvent>();
        up->touch->Add(&baseUnit, fire);
        up->touchNotOverMe = std::make_shared<TouchArea::TouchEvent>();
        up->touchNotOverMe->Add(&baseUnit, fire);
    }
}

void TouchSkillShowTarget::FinishTutPerk() {
    if (SceneObject* arrow = arrowTutorial.TryGet()) arrow->SetActive(false);
}

}  // namespace harrow
