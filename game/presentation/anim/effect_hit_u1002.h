// The zombies' base: EffectHitU1002 flashes the base's sprites when it is hit, waves its flag (a hit, idle, or
// an angry wave while the allies' vehicle is in its rage burst), shows one of its decorations by stage, and
// hands its loose pieces that lie level with the battle's reference unit to the end-of-stage burst.
// SpriteBase1002 holds one look of the base; FlagBaseZombie plays the flag's three animations. Owned by the
// base's template; main thread only.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace harrow {

class ActionUnit;
class SceneObject;
class SkeletonAnimator;
class SpriteAnimator;
class SpriteRenderer;
class Transform;

class FlagBaseZombie : public Component {
public:
    FIELDS(skeletonAnimation)

    void Idle();
    void BeHit();
    void BeHitSkillFan();

    Ref<SkeletonAnimator> skeletonAnimation;

protected:
    void Start() override;
};

class SpriteBase1002 : public Component {
public:
    FIELDS(arrSprite, flag, trSwitchParent, arrChange)

    std::vector<Ref<SpriteRenderer>> arrSprite;
    Ref<FlagBaseZombie> flag;
    // Loose pieces, detached from the base at start.
    std::vector<Ref<Transform>> trSwitchParent;
    // Alternative decorations; the stage picks one or none.
    std::vector<Ref<SceneObject>> arrChange;
};

class EffectHitU1002 : public Component {
public:
    FIELDS(animator, actionUnit, colorNhay, timeNhay, timeNhayColor, maxCount, listImage, kcCheck)

    // The base was hit, tileHP its health fraction; 0 restarts a running flash.
    void SetActiveNhay(float tileHP);
    void ActiveFlagToFan(bool isActiveFan);
    void SetColorFill(int key);
    void ResetColor(int key);
    // A piece level with the reference unit (within kcCheck) joins the end-of-stage burst.
    void CheckObjExplosionFinish(Transform& trObj);
    // Of a look's n decorations the stage id modulo n + 1 shows; n itself shows none.
    static void ChooseDecoration(SpriteBase1002& look, int idStage);

    Ref<SpriteAnimator> animator;
    Ref<ActionUnit> actionUnit;
    Color colorNhay{1.0f, 0.45f, 0.45f, 1.0f};
    // Timer key; 0 none.
    int ectNhay = 0;
    // Seconds between flashes and of one flash.
    float timeNhay = 0.03f;
    float timeNhayColor = 0.09f;
    int maxCount = 1;
    int countNhay = 0;
    std::vector<Ref<SpriteRenderer>> listImage;
    int lengthList = 0;
    bool isActive = false;
    Ref<FlagBaseZombie> flag;
    bool isFan = false;
    Vector3 posVehicle;
    float kcCheck = 1.5f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ArmFlash(float seconds, void (EffectHitU1002::*done)(int));
    void SetAnimatorHit(bool isHit);
    bool isSubscribed = false;
};

}  // namespace harrow
