// A ground surface lying on the battlefield (oil, fire, small fire, water, ice, smoke, lightning, thunder,
// medkit): the base of every kind. When it becomes active it copies its kind's definition, deals its activation
// attack once to what lies under it and lives for the time its definition gives; element packets that reach
// its queue make it switch, after a delay, into another kind. It is also a hittable object whose queue is read
// only for each packet's attack type and race. Pooled by the battle pools; main thread only, inside the step.
#pragma once

#include <functional>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/combat/surfaces/info_surface_area.h"

namespace harrow {

class BaseUnit;
class BoxCollider;
class InfoMySelf;
class ManagerCollision;
struct DamageIntoUnit;

class BaseArea : public Component {
public:
    FIELDS(infoMyself, boxColl, id)

    // Activation parameters, passed by copy; -1 in the index and times means none.
    struct InfoAreaSwitch {
        // Not used by activation.
        int id = 0;
        int level = 0;
        int indexImg = -1;
        float timeSwichAreaDongBoSave = -1.0f;
        float countTimeBeforeAreaSave = -1.0f;
        // Seconds added to the normal lifetime.
        float timeHideAdd = 0.0f;
    };

    // Layer 17, and layers 9, 10, 11 and 17.
    static constexpr int kLayerArea = 131072;
    static constexpr int kLayerAreaUnit = 134656;

    // ---- the kinds' hooks ----
    virtual void UpdateArea(float deltaTime);
    // The kind arms its end-of-life timer here; seconds.
    virtual void ActiveHide(float timeHide);
    virtual void HideNow();
    void ActiveAreaNow(const InfoAreaSwitch& infoAreaSwitch) { ActiveAreaNow(infoAreaSwitch, nullptr); }
    virtual void ActiveAreaNow(const InfoAreaSwitch& infoAreaSwitch, BaseArea* pFirstSwitchArea);
    void CheckSwitchArea(int typeAttack, int raceAttack);

    // ---- per step ----
    void UpdateMe(float deltaTime);
    // Reads the packets queued this step, newest first, for their reactions, then empties the queue.
    void UpdateCollArea(float deltaTime);
    void UpdateSwitchArea(float deltaTime);

    void ActiceFirstAttack();
    // True when the unit stands in the surface (strict on both axes; the unit's height is not used).
    bool CheckCollUnit(const BaseUnit& baseUnit);

    // ---- reactions ----
    void CheckAreaOil(int typeAttack, int raceAttack);
    void CheckAreaFire(int typeAttack, int raceAttack);
    void CheckAreaWater(int typeAttack, int raceAttack);
    void CheckAreaIce(int typeAttack, int raceAttack);
    void CheckAreaThunder(int typeAttack, int raceAttack);
    void SwitchToFireArea();
    void SwitchToSmokeArea();
    void SwitchToOilArea();
    void SwitchToIceArea();
    void SwitchToWaterArea();
    void SwitchToThunderArea();
    // Null requests nothing.
    void SwitchToArea(const InfoSwitchArea* infoSwitch);
    void SetInfoSwitchArea(const InfoSwitchArea& infoSwitch);
    void ThunderSwitchArea();
    // Collider off and inactive; the surface stays in place, inert.
    void HideActiveArea();
    void ActiveSwitch() { isSwitching = true; }
    void CheckHitByDamage(const DamageIntoUnit& info);

    // True while the object is out of its pool and has not been hidden since.
    bool IsInPlay() const { return isInPlay; }

    Ref<InfoMySelf> infoMyself;
    Ref<BoxCollider> boxColl;
    bool isActive = false;
    // Surface kind 1 to 9, fixed per template.
    int id = 0;
    InfoSurfaceAreaData infoSurfaceArea;
    Ref<ManagerCollision> managerCollision;
    int layerArea = 0;
    int layerAreaUnit = 0;
    bool isSwitching = false;
    int indexImg = -1;
    // Remaining time that water and thunder share; -1 or less none.
    float timeSwichAreaDongBoSave = -1.0f;
    // Remaining life of a water surface carried through switches; -1 or less none.
    float countTimeBeforeAreaSave = -1.0f;
    bool isActiveThunder = false;
    // The surface this one replaced and keeps until it ends itself; see FirstSwitchArea.
    Ref<BaseArea> firstSwitchArea;
    std::function<void()> hideAction;
    float kcEnemyVaVatCan = 0.0f;
    float kcEnemyVaVatCan_2 = 0.0f;
    bool isSwitch = false;
    // Seconds.
    float timeSwitchArea = 0.0f;
    float countTimeSwichArea = 0.0f;
    InfoSwitchArea infoSwitchNow;

protected:
    // Creation, first-start and enable hooks; kinds call the base first.
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // The surface kept as firstSwitchArea, or null once that one has ended on its own and may be reused.
    BaseArea* FirstSwitchArea() const;

private:
    ManagerCollision* Queue();
    void ComputeCenter();
    float LifeTime(const InfoAreaSwitch& info) const;
    void QueueActivePacket(InfoMySelf& target, const InfoMySelf& from, const InfoAttackUnit& attack) const;
    void ShareThunder(BaseArea& other);
    void CreateSwitchProduct();

    bool isListed = false;
    bool isInPlay = false;
    // Counts the object's uses, so a kept surface can tell whether it was reused.
    int lifeSerial = 0;
    int firstSwitchSerial = 0;
};

}  // namespace harrow
