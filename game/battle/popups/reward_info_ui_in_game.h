// The rows of the battle popups: a reward (rarity frame, icon, "x" and the amount) and an offered ability
// (icon, name, description; pressing it picks the ability where the offer allows it). List items owned by
// their scene objects and pooled by the popup that lists them.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace harrow {

struct RewardInfo;

class RewardInfoUIInGame : public Component {
public:
    FIELDS(imgBg, imgIcon, txtValue, maxBgSize)

    void Init(const RewardInfo& reward, int pId);

    int id = 0;
    Ref<Image> imgBg;
    Ref<Image> imgIcon;
    Ref<Text> txtValue;
    // The frame size used when the background has none.
    Vector2 maxBgSize{150.0f, 150.0f};
};

class ItemPickAbilitySkill : public Component {
public:
    FIELDS(m_Btn, icon, txtName, txtDescription)

    // Where the row is shown.
    static constexpr int kPauseList = 0;
    static constexpr int kAfterStage = 1;
    static constexpr int kArmory = 2;

    void SetInfo(int pIdAbilitySkill, int pTypeWhere);

    Ref<Button> m_Btn;
    Ref<Image> icon;
    int idAbilitySkill = 0;
    Ref<Text> txtName;
    Ref<Text> txtDescription;
    int typeWhere = kPauseList;

protected:
    void Start() override;

private:
    void Btn_Pressed();
};

}  // namespace harrow
