// The skeletal unit drivers. SpineUnit plays idle, run, hit and death on a skeleton that only the battle step
// advances (with the step length and the unit's time scale, so a paused battle freezes it), tints the body for
// element effects and fades the body out after death. SpineAnimUnitBasic adds three attacks, three skills, two
// deaths, a reload and the "effect" key event. Owned by the battle presentation; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/render/device/material_property_block.h"
#include "game/presentation/anim/animation_unit_base.h"

namespace harrow {

class SkeletonAnimator;
class SkeletonClip;
class SkeletonRenderer;
class TrackEntry;
struct ClipEvent;
struct EventData;

class SpineUnit : public AnimationUnitBase {
public:
    FIELDS(idle, die, hit, knockBack, run, victory, eventNameAttack, eventNameSkill, skin, skins, timeFace,
           timeWaitFace, colorProperty, blackTintProperty, poisonColor, poisonBlackColornew, burnFireColor,
           burnFireColornew, thunderColor, thunderColornew, freezeColor, freezeColornew)

    void AwakeActive() override;
    void SetupInfo() override;
    void StartActive() override;
    void UpdateMe(float deltaTime) override;
    void SetTimeScale(float pTimeScale) override;
    void IdleActive() override;
    void RunActive() override;
    void DieActive(float timeDie) override;
    void BeHitActive() override;
    void SetRank(int rank) override;
    void ResetPool() override;
    void ActiveBePoision() override { SetTint(poisonColor, poisonBlackColornew); }
    void ActiveBeBurnFire() override { SetTint(burnFireColor, burnFireColornew); }
    void ActiveBeFreeze() override { SetTint(freezeColor, freezeColornew); }
    void ActiveBeThunder() override { SetTint(thunderColor, thunderColornew); }
    void EffectNormal() override { SetTint(Color::White(), Color::Black()); }
    virtual void UpdateSpineUnit(float deltaTime);
    virtual void CheckEvent(TrackEntry& entry, const ClipEvent& e);

    void SetSkin(const std::string& strSkin);
    void HandleAnimationStateEvent(TrackEntry& entry, const ClipEvent& e) { CheckEvent(entry, e); }
    static void PlayEventSound(const ClipEvent& e);

    std::string idle;
    std::string die;
    std::string hit;
    std::string knockBack;
    std::string run;
    std::string victory;
    std::string eventNameAttack;
    const EventData* eventDataAttack = nullptr;
    std::string eventNameSkill;
    const EventData* eventDataSkill = nullptr;
    // A "sound" key event names its clip in its text and plays it through the scene's sound manager.
    static constexpr const char* eventNameSound = "sound";
    const EventData* eventDataSound = nullptr;
    Ref<SkeletonAnimator> skeletonAnimation;
    std::string skin = "skin1";
    std::vector<std::string> skins;
    bool isUpdateSpine = true;
    const SkeletonClip* idelAnimation = nullptr;
    int idUnit = 0;
    // The renderer's material properties that take the status tint and its dark colour.
    std::string colorProperty = "_Color";
    std::string blackTintProperty = "_Black";
    MaterialPropertyBlock block;
    Ref<SkeletonRenderer> meshRenderer;
    Color poisonColor{0.823f, 0.3019f, 1.0f, 1.0f};
    Color poisonBlackColornew{0.254717f, 0.0f, 0.254717f, 1.0f};
    Color burnFireColor{0.5411765f, 0.29803923f, 0.09411765f, 1.0f};
    Color burnFireColornew{0.0f, 0.0f, 0.0f, 1.0f};
    Color thunderColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color thunderColornew{0.0f, 0.0f, 0.0f, 1.0f};
    Color freezeColor{0.7118837f, 0.9339041f, 0.9779412f, 1.0f};
    Color freezeColornew{0.02027467f, 0.6587631f, 0.9191176f, 1.0f};

protected:
    void BindRig();
    std::shared_ptr<TrackEntry> Play(const std::string& name, bool loop);
    const EventData* FindEvent(const std::string& name) const;
    const SkeletonClip* FindClip(const std::string& name) const;
    void SetAlpha(float alpha);
    void ShowFaceOut(float alpha) override { SetAlpha(alpha); }
    void SetTint(Color tint, Color dark);

private:
    void CheckTintProperties() const;
};

class SpineAnimUnitBasic : public SpineUnit {
public:
    FIELDS_WITH_BASE(SpineUnit, attack1, attack2, attack3, die2, reload, skill1, skill2, skill3, eventNameEffect)

    void SetupInfo() override;
    void StartActive() override;
    void AttackUnit(int idAttack, Ref<Transform> target) override;
    void SkillkUnit(InfoSkillUnitData& infoSkill, BaseUnit& baseUnit) override;
    void DieActive(float timeDie) override;
    void CheckEvent(TrackEntry& entry, const ClipEvent& e) override;

    void ReloadBullet();
    void CompAnimation_attack(TrackEntry& entry);
    void CompAnimation_skill(TrackEntry& entry);
    void ActiveEffect();

    std::string attack1;
    const SkeletonClip* attack1_End_Animation = nullptr;
    std::string attack2;
    const SkeletonClip* attack2_End_Animation = nullptr;
    std::string attack3;
    const SkeletonClip* attack3_End_Animation = nullptr;
    std::string die2;
    std::string reload;
    std::string skill1;
    const SkeletonClip* skill1_End_Animation = nullptr;
    std::string skill2;
    const SkeletonClip* skill2_End_Animation = nullptr;
    std::string skill3;
    const SkeletonClip* skill3_End_Animation = nullptr;
    std::string eventNameEffect = "effect";
    const EventData* eventDataEffect = nullptr;
    int CountEventEffect = 0;
    bool isAttackEffect = false;
    int idAttackOrSkill = 0;

private:
    void FindAnimations();
    bool TrackPlaysOneOf(const SkeletonClip* a, const SkeletonClip* b, const SkeletonClip* c) const;
};

}  // namespace harrow
