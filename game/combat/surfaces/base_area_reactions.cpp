// Element reactions: which packet races make a surface switch into which kind, the switch countdown, and the
// surface that replaces this one when it runs out.
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/combat/surfaces/base_area.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/motion/manager_collision.h"

namespace harrow {
namespace {

using TM = TypeManager;

// Countdown that any real switch undercuts: set by the thunder's own return to water.
constexpr float kSwitchNeverFirst = 1000.0f;

// The lifetime entry of the fire definition, which also bounds the oil kept under a fire.
const InfoSwitchArea* FireLifetimeEntry(const AllInfoSurfaceAreaData& all) {
    int index = all.GetIndexInfoSurfaceArea(TM::ID_AREA_SURFACE_FIRE);
    if (index < 0) return nullptr;
    return all.arrInfoSurFaceData[static_cast<size_t>(index)].basedata.FindSwitch(TM::ID_AREA_SURFACE_GROUND);
}

}  // namespace

void BaseArea::CheckSwitchArea(int typeAttack, int raceAttack) {
    // Cleared at every check, so each reacting packet replaces a pending switch and restarts its countdown.
    isSwitch = false;
    switch (id) {
        case TM::ID_AREA_SURFACE_OIL:
            CheckAreaOil(typeAttack, raceAttack);
            break;
        case TM::ID_AREA_SURFACE_FIRE:
        case TM::ID_AREA_SURFACE_SMALL_FIRE:
            CheckAreaFire(typeAttack, raceAttack);
            break;
        case TM::ID_AREA_SURFACE_WATER:
            CheckAreaWater(typeAttack, raceAttack);
            break;
        case TM::ID_AREA_SURFACE_ICE:
            CheckAreaIce(typeAttack, raceAttack);
            break;
        default:
            break;
    }
    if (isSwitch) isSwitching = true;
}

void BaseArea::CheckAreaOil(int /*typeAttack*/, int raceAttack) {
    if (raceAttack == TM::ATTACK_RACE_FIRE) SwitchToFireArea();
}

void BaseArea::CheckAreaFire(int /*typeAttack*/, int raceAttack) {
    if (raceAttack == TM::ATTACK_RACE_WATER || raceAttack == TM::ATTACK_RACE_ICE ||
        raceAttack == TM::ATTACK_RACE_FREEZE)
        SwitchToSmokeArea();
}

void BaseArea::CheckAreaWater(int /*typeAttack*/, int raceAttack) {
    switch (raceAttack) {
        case TM::ATTACK_RACE_FIRE:
            SwitchToSmokeArea();
            break;
        case TM::ATTACK_RACE_OIL:
            SwitchToOilArea();
            break;
        case TM::ATTACK_RACE_LIGHTING:
            SwitchToThunderArea();
            break;
        case TM::ATTACK_RACE_THUNDER:
            // Thunder only spreads into water that shares a live thunder's time or that a thunder just reached.
            if (timeSwichAreaDongBoSave > Config::timeMaxFrame || isActiveThunder) {
                isActiveThunder = false;
                SwitchToThunderArea();
            }
            break;
        case TM::ATTACK_RACE_FREEZE:
            SwitchToIceArea();
            break;
        default:
            break;
    }
}

void BaseArea::CheckAreaIce(int /*typeAttack*/, int raceAttack) {
    if (raceAttack == TM::ATTACK_RACE_FIRE) SwitchToWaterArea();
}

void BaseArea::CheckAreaThunder(int /*typeAttack*/, int /*raceAttack*/) {}

void BaseArea::SwitchToFireArea() {
    SwitchToArea(infoSurfaceArea.basedata.FindSwitch(TM::ID_AREA_SURFACE_FIRE));
}

void BaseArea::SwitchToSmokeArea() {
    SwitchToArea(infoSurfaceArea.basedata.FindSwitch(TM::ID_AREA_SURFACE_SMOKE));
}

void BaseArea::SwitchToOilArea() {
    SwitchToArea(infoSurfaceArea.basedata.FindSwitch(TM::ID_AREA_SURFACE_OIL));
}

void BaseArea::SwitchToIceArea() {
    SwitchToArea(infoSurfaceArea.basedata.FindSwitch(TM::ID_AREA_SURFACE_ICE));
}

void BaseArea::SwitchToWaterArea() {
    SwitchToArea(infoSurfaceArea.basedata.FindSwitch(TM::ID_AREA_SURFACE_WATER));
}

void BaseArea::SwitchToThunderArea() {
    SwitchToArea(infoSurfaceArea.basedata.FindSwitch(TM::ID_AREA_SURFACE_THUNDER));
}

void BaseArea::SwitchToArea(const InfoSwitchArea* infoSwitch) {
    if (!infoSwitch) return;
    if (!isSwitch || infoSwitch->time < countTimeSwichArea) SetInfoSwitchArea(*infoSwitch);
}

void BaseArea::SetInfoSwitchArea(const InfoSwitchArea& infoSwitch) {
    infoSwitchNow = infoSwitch;
    timeSwitchArea = countTimeSwichArea = infoSwitch.time;
    isSwitch = true;
}

void BaseArea::ThunderSwitchArea() {
    isSwitch = true;
    countTimeSwichArea = kSwitchNeverFirst;
    SwitchToWaterArea();
    isSwitching = true;
}

void BaseArea::UpdateSwitchArea(float deltaTime) {
    if (!isSwitching) return;
    countTimeSwichArea -= deltaTime;
    if (countTimeSwichArea > 0.0f) return;
    if (MainGamePlay* battle = MainGamePlay::Instance.TryGet()) battle->RemoveArea(*this);
    if (BoxCollider* box = boxColl.TryGet()) box->SetEnabled(false);
    isActive = isSwitching = false;
    if (ManagerCollision* queue = Queue()) queue->ResetPool();
    CreateSwitchProduct();
}

void BaseArea::CreateSwitchProduct() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    ControlPoolsGP* pools = battle ? battle->controlPoolsGP.TryGet() : nullptr;
    Vector3 pos = GetTransform().Position();
    int level = infoSurfaceArea.level;
    int target = infoSwitchNow.idArea;
    auto create = [&](Vector3 at, BaseArea* first) {
        if (pools)
            pools->CreateSurface(target, at, true, level, id, 0.0f, indexImg, countTimeBeforeAreaSave,
                                 timeSwichAreaDongBoSave, first);
    };
    switch (target) {
        case TM::ID_AREA_SURFACE_OIL:
            create({pos.x, pos.y, pos.z - 300.0f}, nullptr);
            HideNow();
            break;
        case TM::ID_AREA_SURFACE_FIRE: {
            create(pos, this);
            // The oil stays, inert, under its fire until the fire or its own end hides it.
            const InfoSwitchArea* end =
                battle && battle->allInfoSurfaceAreaData ? FireLifetimeEntry(*battle->allInfoSurfaceAreaData) : nullptr;
            ActiveHide(end ? end->time : 0.0f);
            break;
        }
        case TM::ID_AREA_SURFACE_WATER:
        case TM::ID_AREA_SURFACE_ICE:
        case TM::ID_AREA_SURFACE_SMOKE:
        case TM::ID_AREA_SURFACE_THUNDER:
            create(pos, nullptr);
            HideNow();
            break;
        default:
            break;
    }
}

}  // namespace harrow
