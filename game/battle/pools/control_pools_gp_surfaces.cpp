// Ground surfaces out of the battle pools: the surface of a kind at the kind's depth, started with its
// activation record.
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/combat/skills/skill_boom_item.h"
#include "game/combat/surfaces/area_kinds.h"
#include "game/combat/surfaces/water_boom.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"

namespace harrow {
namespace {

using TM = TypeManager;
using Record = BaseArea::InfoAreaSwitch;

// Ground patches lie behind what stands on them.
constexpr float kGroundDepth = 800.0f;
// Subtracted from z, which brings a small fire or a falling bomb forward, as larger depths lie
// further back. ShowExplosion1 puts its blast at the same z - 0.05.
constexpr float kBelowExplosion = 0.05f;

// Callers pass -1 for the values their kind of surface takes no argument for. The switch time
// comes before the time counted so far, the reverse of the parameter order in CreateSurface, and
// both are floats, so a swap would compile unnoticed.
Record StartRecord(int id, int level, int indexImg, float timeSwich, float countBefore, float timeHideAdd) {
    return Record{id, level, indexImg, timeSwich, countBefore, timeHideAdd};
}

// Null, logged, when the kind's template is not set: a scene without it cannot show the surface.
BaseArea* Take(ControlPoolsGP& pools, const Ref<BaseArea>& prefab, Vector3 pos, const char* name) {
    // Both the shared container and the kind's own template are needed. The name serves only the
    // log line, which tells the maintainer of a scene which field to fill.
    if (!pools.mBaseAreaPools || !prefab) {
        Log::Error(std::string("ControlPoolsGP: no surface template set for ") + name);
        return nullptr;
    }
    BaseArea& area = pools.mBaseAreaPools->Spawn(*prefab, pos);
    area.GetTransform().SetRotation(Quaternion::Identity());
    return &area;
}

}  // namespace

void ControlPoolsGP::CreateSurface(int idSurface, Vector3 pos, bool isNow, int level, int id, float timeHideAdd,
                                   int indexImg, float countTimeBeforeAreaSave, float countTimeSwichAreaSave,
                                   BaseArea* firstSwichArea) {
    // Each kind receives only the arguments it can use and the rest are dropped: the first switch
    // area reaches fire alone, the switch time thunder alone, and the image index water, ice and
    // thunder.
    switch (idSurface) {
        case TM::ID_AREA_SURFACE_OIL:
            return CreateAreaOil(pos, isNow, level, id, timeHideAdd);
        case TM::ID_AREA_SURFACE_FIRE:
            return CreateAreaFire1(pos, isNow, level, id, timeHideAdd, firstSwichArea);
        case TM::ID_AREA_SURFACE_SMALL_FIRE:
            // Small fire keeps only the point and the level. It starts at once whatever isNow
            // says, and the id and the extra hide time are not passed on.
            return ShowSmallFire1(pos, level);
        case TM::ID_AREA_SURFACE_WATER:
            return CreateAreaWater(pos, isNow, level, id, timeHideAdd, indexImg, countTimeBeforeAreaSave);
        case TM::ID_AREA_SURFACE_ICE:
            return CreateAreaIce(pos, isNow, level, id, timeHideAdd, indexImg);
        case TM::ID_AREA_SURFACE_SMOKE:
            return CreateAreaSmoke(pos, isNow, level, id, timeHideAdd);
        case TM::ID_AREA_SURFACE_LIGHTING:
            return CreateLighting(pos, isNow, level, id, timeHideAdd);
        case TM::ID_AREA_SURFACE_THUNDER:
            return CreateAreaThunder(pos, isNow, level, id, timeHideAdd, indexImg, countTimeBeforeAreaSave,
                                     countTimeSwichAreaSave);
        case TM::ID_AREA_SURFACE_MEDKIT:
            return CreateAreaMedkit(pos, isNow, level, id, timeHideAdd);
        default:
            // An unknown kind creates nothing; it leaves a message with its number and the battle
            // goes on.
            Log::Message("********* Chua co create cho area surface nay : " + std::to_string(idSurface));
    }
}

// Oil keeps the depth of the given point, unlike the patches that take theirs from y. A surface
// that is not started now still receives its record through SetInfo.
void ControlPoolsGP::CreateAreaOil(Vector3 pos, bool isNow, int level, int id, float timeHideAdd) {
    BaseArea* area = Take(*this, mAreaOil, pos, "mAreaOil");
    if (!area) return;
    Record record = StartRecord(id, level, -1, -1.0f, -1.0f, timeHideAdd);
    if (isNow) {
        area->ActiveAreaNow(record);
    } else if (auto* oil = dynamic_cast<AreaOil*>(area)) {
        oil->SetInfo(record);
    }
}

void ControlPoolsGP::CreateAreaFire1(Vector3 pos, bool isNow, int level, int id, float timeHideAdd,
                                     BaseArea* firstSwitchArea) {
    // Depth follows y, so patches sort among themselves: one at y 1 lies at 801, in front of one
    // at y 2, which lies at 802. Water, ice, smoke and thunder use the same rule.
    BaseArea* area = Take(*this, mAreaFire1, {pos.x, pos.y, pos.y + kGroundDepth}, "mAreaFire1");
    // Only an immediate start hands over the record and the first switch area; otherwise the
    // surface is just placed.
    if (area && isNow) area->ActiveAreaNow(StartRecord(id, level, -1, -1.0f, -1.0f, timeHideAdd), firstSwitchArea);
}

void ControlPoolsGP::ShowSmallFire1(Vector3 pos, int level) {
    BaseArea* area = Take(*this, mSmallFire1Template, {pos.x, pos.y, pos.z - kBelowExplosion}, "mSmallFire1Template");
    // Id 0 and no extra hide time: this fire is started from a point and a level alone, as
    // ShowExplosion1 does with level 1.
    if (area) area->ActiveAreaNow(StartRecord(0, level, -1, -1.0f, -1.0f, 0.0f));
}

void ControlPoolsGP::CreateAreaWater(Vector3 pos, bool isNow, int level, int id, float timeHideAdd, int indexImg,
                                     float countTimeBeforeAreaSave) {
    BaseArea* area = Take(*this, mAreaWater, {pos.x, pos.y, pos.y + kGroundDepth}, "mAreaWater");
    // Water passes on its image index and the time already counted, but has no switch time, hence
    // the -1 between them.
    if (area && isNow)
        area->ActiveAreaNow(StartRecord(id, level, indexImg, -1.0f, countTimeBeforeAreaSave, timeHideAdd));
}

void ControlPoolsGP::CreateAreaIce(Vector3 pos, bool isNow, int level, int id, float timeHideAdd, int indexImg) {
    BaseArea* area = Take(*this, mAreaIce, {pos.x, pos.y, pos.y + kGroundDepth}, "mAreaIce");
    if (area && isNow) area->ActiveAreaNow(StartRecord(id, level, indexImg, -1.0f, -1.0f, timeHideAdd));
}

void ControlPoolsGP::CreateAreaSmoke(Vector3 pos, bool isNow, int level, int id, float timeHideAdd) {
    BaseArea* area = Take(*this, mAreaSmoke, {pos.x, pos.y, pos.y + kGroundDepth}, "mAreaSmoke");
    if (area && isNow) area->ActiveAreaNow(StartRecord(id, level, -1, -1.0f, -1.0f, timeHideAdd));
}

void ControlPoolsGP::CreateLighting(Vector3 pos, bool isNow, int level, int id, float timeHideAdd) {
    // Depth is y itself without the ground offset: at y 2 it lies at 2, well in front of a ground
    // patch at 802.
    BaseArea* area = Take(*this, mLighting, {pos.x, pos.y, pos.y}, "mLighting");
    if (area && isNow) area->ActiveAreaNow(StartRecord(id, level, -1, -1.0f, -1.0f, timeHideAdd));
}

void ControlPoolsGP::CreateAreaThunder(Vector3 pos, bool isNow, int level, int id, float timeHideAdd, int indexImg,
                                       float countTimeBeforeAreaSave, float countTimeSwichAreaSave) {
    BaseArea* area = Take(*this, mAreaThunder, {pos.x, pos.y, pos.y + kGroundDepth}, "mAreaThunder");
    // Thunder is the one kind that fills every field of the record. The switch time goes in ahead
    // of the time counted before, although the parameters arrive the other way round.
    if (area && isNow)
        area->ActiveAreaNow(
            StartRecord(id, level, indexImg, countTimeSwichAreaSave, countTimeBeforeAreaSave, timeHideAdd));
}

// Works as CreateAreaOil does: the depth stays that of the given point, and a medkit that is not
// started now gets its record through SetInfo.
void ControlPoolsGP::CreateAreaMedkit(Vector3 pos, bool isNow, int level, int id, float timeHideAdd) {
    BaseArea* area = Take(*this, mAreaMedkit, pos, "mAreaMedkit");
    if (!area) return;
    Record record = StartRecord(id, level, -1, -1.0f, -1.0f, timeHideAdd);
    if (isNow) {
        area->ActiveAreaNow(record);
    } else if (auto* medkit = dynamic_cast<AreaMedkit*>(area)) {
        medkit->SetInfo(record);
    }
}

namespace {

// A bomb of the unit definition `id` falls from this far above the point it lands on.
constexpr float kBombDropHeight = 10.0f;

// Shared by the boom and nitro skills, which differ only in template and unit id. A missing
// template is logged and the skill drops nothing.
void DropBomb(ControlPoolsGP& pools, const Ref<SkillBoomItem>& prefab, int id, Vector3 pos, const char* name) {
    if (!pools.mSkillBoomItemPools || !prefab) {
        Log::Error(std::string("ControlPoolsGP: no bomb template set for ") + name);
        return;
    }
    SkillBoomItem& bomb =
        pools.mSkillBoomItemPools->Spawn(*prefab, {pos.x, pos.y + kBombDropHeight, pos.z - kBelowExplosion});
    bomb.GetTransform().SetRotation(Quaternion::Identity());
    bomb.SetInfoData(id);
    // Start height and landing height: for a point at y 2 the bomb starts at 12 and falls to 2.
    // The start has to agree with the y used in the Spawn call above.
    bomb.SetInfo(pos.y + kBombDropHeight, pos.y);
}

}  // namespace

void ControlPoolsGP::CreateSkillBoom(Vector3 pos) {
    DropBomb(*this, mBoomSkill, Config::ID_CB_SKILL_BOOM, pos, "mBoomSkill");
}

void ControlPoolsGP::CreateSkillNitro(Vector3 pos) {
    DropBomb(*this, mNitroSkill, SkillBoomItem::ID_NITRO, pos, "mNitroSkill");
}

// Logged and skipped when the scene sets no water bomb template.
void ControlPoolsGP::CreateSkillBoomWater(Vector3 pos) {
    WaterBoom* prefab = mWaterBoom.TryGet();
    if (!prefab) {
        Log::Error("ControlPoolsGP: no bomb template set for mWaterBoom");
        return;
    }
    // The pool is built on the first water bomb and kept for later ones, so its copies come from
    // the template set at that time.
    if (!poolWaterBoom) poolWaterBoom = std::make_unique<CustomPool<WaterBoom>>(*prefab, 1, &GetTransform());
    // The water bomb appears at the given point itself, without the drop height the other bombs
    // get.
    WaterBoom& bomb = poolWaterBoom->Spawn(pos, true);
    bomb.GetTransform().SetRotation(Quaternion::Identity());
    bomb.SetInfoData(WaterBoom::kWaterBombUnit);
}

// A bomb that did not come from the pool is only switched off.
void ControlPoolsGP::Release(WaterBoom& pObj) {
    // The pool does not exist before the first CreateSkillBoomWater call, so a bomb can arrive
    // here without one.
    if (poolWaterBoom) poolWaterBoom->Release(pObj);
    pObj.Owner().SetActive(false);
}

}  // namespace harrow
