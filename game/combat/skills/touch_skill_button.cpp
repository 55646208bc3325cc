#include "game/combat/skills/touch_skill_button.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/tap_gesture.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/battle/main_game_play.h"
#include "game/combat/skills/control_skill_unit.h"
#include "game/units/base_unit.h"
#include "game/units/unit_battle.h"

namespace harrow {

BaseUnit* TouchSkillButton::ShownUnitWithTouchSkill() {
    MainGamePlay* battle = UnitBattle::Context();
    BaseUnit* unit = battle ? battle->GetUnitDic(battle->keyUnitControl) : nullptr;
    const ControlSkillUnit* skills = unit ? unit->controlSkillUnit.TryGet() : nullptr;
    return skills && skills->isHasTouchSkill ? unit : nullptr;
}

void TouchSkillButton::Update() {
    BaseUnit* unit = ShownUnitWithTouchSkill();
    // A pooled unit comes back under a new key: a new life is served afresh.
    if (unit != served_.TryGet() || (unit && unit->keyDicMain != servedKey_)) Serve(unit);
    TapGesture* button = gesture.TryGet();
    // A press that began before the hand-over ends unheard: the new unit gets the button once the finger is up.
    if (unit && !attached_ && button && !button->IsHeld()) {
        unit->AttachSkillButton(button, readyIcon.TryGet());
        attached_ = true;
    }
    if (button) button->Owner().SetActive(unit != nullptr);
    if (unit) ShowCooldown(*unit);
}

void TouchSkillButton::Serve(BaseUnit* unit) {
    BaseUnit* old = served_.TryGet();
    if (old && attached_ && old->btnSkill.TryGet() == gesture.TryGet()) old->AttachSkillButton(nullptr, nullptr);
    served_ = unit;
    servedKey_ = unit ? unit->keyDicMain : 0;
    attached_ = false;
    cooldownFrom_ = 0.0f;
}

void TouchSkillButton::ShowCooldown(const BaseUnit& unit) {
    const bool cooling = !unit.isTouchSkill && !unit.isDontCdSkill;
    const float left = cooling ? std::max(unit.countTimeCDSkill, 0.0f) : 0.0f;
    if (!cooling) cooldownFrom_ = 0.0f;
    if (left > cooldownFrom_) cooldownFrom_ = left;
    // A skill used up for this life stays covered.
    float covered = unit.isDontCdSkill ? 1.0f : (cooldownFrom_ > 0.0f ? left / cooldownFrom_ : 0.0f);
    if (Image* fill = cooldownFill.TryGet()) fill->SetFillAmount(covered);
    if (Text* text = secondsLeft.TryGet()) {
        std::string seconds = left > 0.0f ? std::to_string(static_cast<int>(std::ceil(left))) + "s" : std::string();
        if (text->PlainText() != seconds) text->SetText(seconds);
    }
}

}  // namespace harrow
