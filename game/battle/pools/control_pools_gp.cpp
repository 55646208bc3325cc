/*
 * Keeps the reusable objects of a battle: units in one pool per unit id, effects and other objects
 * in one pool or container per type. SetFirstInfo builds the effect side from templates set on the
 * scene, and SetupPools then prepares the units the stage has counted. A unit id that was not
 * prepared gets its pool on first request. Objects go back through the Release overloads, where
 * the argument's type, or for units the id, selects the pool. Pooled objects are created under
 * this object's transform.
 */
#include "game/battle/control_pools_gp.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/battle/main_game_play.h"
#include "game/battle/pools/pooled_effects.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"
#include "game/combat/surfaces/water_boom.h"

namespace harrow {
namespace {

constexpr int kUnitOfTalk = 1;
// Ids above this limit get no pool in advance; GetObjectPool can still make one when such a unit
// is asked for.
constexpr int kLastPooledUnitId = 9999;

template <class T>
void AdoptBuiltIns(PoolsContainer<T>& container, std::vector<ControlPoolsGP::BuiltInPooling<T>>& entries) {
    for (auto& entry : entries) {
        // Entries whose template is not set are skipped, so an empty slot in the scene data does
        // no harm.
        if (T* prefab = entry.prefab.TryGet()) container.CreatePool(*prefab, entry.builtIn);
    }
}

// A single pool of a template set on the scene; none when the template is not set.
template <class T>
void MakePool(std::unique_ptr<CustomPool<T>>& pool, const Ref<T>& prefab, int count, Transform* parent) {
    if (T* t = prefab.TryGet()) pool = std::make_unique<CustomPool<T>>(*t, count, parent, std::string(), true);
}

template <class T>
void ReleaseInto(const std::unique_ptr<CustomPool<T>>& pool, T& item) {
    // A pool exists only if its template was set and SetFirstInfo has run. Without it the release
    // is ignored and the item stays as it is. The overload below does the same for containers.
    if (pool) pool->Release(item);
}

template <class T>
void ReleaseInto(const std::unique_ptr<PoolsContainer<T>>& container, T& item) {
    if (container) container->Release(item);
}

// Prepares about a third of the expected units, at least 1 and at most 10: 3 gives 1, 12 gives 4,
// 29 gives 9 and 30 gives 10.
int InitialUnitCount(int count) {
    if (count < 4) return 1;
    if (count < 30) return count / 3;
    return 10;
}

}  // namespace

ControlPoolsGP::ControlPoolsGP() = default;
// Destroying the unique_ptr members needs the complete pooled types, so the destructor is defined
// here, where their headers are included.
ControlPoolsGP::~ControlPoolsGP() = default;

// Has to run before an effect is taken or released, as the pointers are null until then. A second
// call replaces the containers built by the first.
void ControlPoolsGP::SetFirstInfo() {
    Transform* parent = &GetTransform();
    mTransformPools = std::make_unique<PoolsContainer<Transform>>("PoolsTransform", 3, parent);
    AdoptBuiltIns(*mTransformPools, mBuiltInTranform);
    mAnimPlayPools = std::make_unique<PoolsContainer<AnimPlay>>("PoolsAnimPlay", 1, parent);
    AdoptBuiltIns(*mAnimPlayPools, mBuiltInAnimPlay);
    mEffectAnimPlayPools = std::make_unique<PoolsContainer<EffectAnimPlay>>("PoolsAnimPlay", 1, parent);
    AdoptBuiltIns(*mEffectAnimPlayPools, mBuiltInEffectAnimPlay);
    mBulletControllerPools = std::make_unique<PoolsContainer<BulletController>>("PoolsBulletController", 5, parent);
    AdoptBuiltIns(*mBulletControllerPools, mBuiltInBulletController);
    mGunObjectPools = std::make_unique<PoolsContainer<GunObject>>("PoolsGunObject", 1, parent);
    AdoptBuiltIns(*mGunObjectPools, mBuiltInGunObject);
    mBaseAreaPools = std::make_unique<PoolsContainer<BaseArea>>("PoolsBaseArea", 1, parent);
    AdoptBuiltIns(*mBaseAreaPools, mBuiltInBaseArea);
    mSkillBoomItemPools = std::make_unique<PoolsContainer<SkillBoomItem>>("PoolsSkillBoomItem", 1, parent);
    AdoptBuiltIns(*mSkillBoomItemPools, mBuiltInSkillBoomItem);
    mEffectOnUnitPools = std::make_unique<PoolsContainer<EffectOnUnit>>("PoolsEffectOnUnit", 2, parent);
    AdoptBuiltIns(*mEffectOnUnitPools, mBuiltInEffectOnUnit);
    mEffectPWBuffPools = std::make_unique<PoolsContainer<EffectPWBuff>>("PoolsEffectPWBuff", 2, parent);
    AdoptBuiltIns(*mEffectPWBuffPools, mBuiltInEffectPWBuff);
    mAnimUnitSkillBasicObjectPools =
        std::make_unique<PoolsContainer<AnimUnitSkillBasic>>("PoolsAnimUnitSkillBasicObject", 1, parent);
    AdoptBuiltIns(*mAnimUnitSkillBasicObjectPools, mBuiltInAnimUnitSkillBasicObject);
    mAnimSpineEffectPlayPools =
        std::make_unique<PoolsContainer<AnimSpineEffectPlay>>("PoolsAnimSpineEffectPlay", 2, parent);
    AdoptBuiltIns(*mAnimSpineEffectPlayPools, mBuiltInAnimSpineEffectPlayObject);
    // These types have one template each and so need no container. The pointer stays null when the
    // template is not set.
    MakePool(mLineDirecAtkPool, mLineDirecAtk, 1, parent);
    MakePool(mRangeAtkCBPool, mRangeAtkCB, 1, parent);
    MakePool(txtHelpPool, mTxtHelpTemplate, 2, parent);
    MakePool(txtLostHPPool, mTxtLostHPTemplate, 1, parent);
    MakePool(poolShowRangeAttack, mShowRangeAttack, 1, parent);
    MakePool(poolBulletShell, mBulletShell, 10, parent);
    MakePool(poolDropItemDie, mDropItemDie, 10, parent);
    MakePool(objectPoolSpeechBubble, mSpeechBubble, 3, parent);
}

void ControlPoolsGP::SetupPools(const std::vector<std::pair<int, int>>& dicCount) {
    // Each id should come once with its full count: a second entry for the same id replaces the
    // pool made for the first.
    for (const auto& [id, count] : dicCount) SetupPoolElement(id, count);
}

void ControlPoolsGP::SetupPoolElement(int id, int count) {
    Ref<SceneObject> prefab = Resources::Load<SceneObject>("Unit/U" + std::to_string(id));
    int initial = 1;
    // This unit also has its talk data prepared, and its pool starts with a single unit whatever
    // the count says.
    if (id == kUnitOfTalk) {
        MainGamePlay* battle = MainGamePlay::Instance.TryGet();
        if (battle && battle->unitTalkSystem) battle->unitTalkSystem->SetupInfoTalk(id);
    } else if (id > kLastPooledUnitId) {
        return;
    } else {
        initial = InitialUnitCount(count);
    }
    BaseUnit* unit = prefab ? prefab->GetComponent<BaseUnit>() : nullptr;
    // Without a prefab, or with one that has no BaseUnit, no pool is entered for the id. A later
    // request tries the load again.
    if (!unit) return;
    dicUnitPools[id] = std::make_unique<CustomPool<BaseUnit>>(*unit, initial, &GetTransform(), std::string(), true);
}

// Finds the pool of a unit id or builds it on the spot from "Unit/U" and the id, such as
// "Unit/U12". A failed load returns null and is not remembered, so callers must check the result
// and each further call loads again.
CustomPool<BaseUnit>* ControlPoolsGP::GetObjectPool(int id) {
    auto found = dicUnitPools.find(id);
    if (found != dicUnitPools.end()) return found->second.get();
    Ref<SceneObject> prefab = Resources::Load<SceneObject>("Unit/U" + std::to_string(id));
    BaseUnit* unit = prefab ? prefab->GetComponent<BaseUnit>() : nullptr;
    if (!unit) return nullptr;
    // The stored template stays the pool's template: its copy in the scene joins the pool as a plain unit, so
    // the pool starts with two units and every later unit is cloned from the untouched template.
    SceneObject& copy = Instantiate(unit->Owner(), &GetTransform());
    auto pool = std::make_unique<CustomPool<BaseUnit>>(*unit, 1, &GetTransform(), std::string(), true);
    if (BaseUnit* placed = copy.GetComponent<BaseUnit>()) {
        // The copy is switched off before it joins, so that it waits in the pool instead of
        // standing on the field.
        copy.SetActive(false);
        pool->AddOutsider(*placed);
    }
    // The pointer is taken before the move. Moving the unique_ptr into the map does not move the
    // pool itself, so the pointer stays valid.
    CustomPool<BaseUnit>* result = pool.get();
    dicUnitPools[id] = std::move(pool);
    return result;
}

// Returns null when the id has no usable prefab, so callers have to check. The unit comes back at
// the origin and the caller has to place it.
BaseUnit* ControlPoolsGP::SpawmUnit(int id) {
    CustomPool<BaseUnit>* pool = GetObjectPool(id);
    if (!pool) {
        Log::Message("Chua co pool cua unit voi id : " + std::to_string(id));
        return nullptr;
    }
    return &PoolSpawmUnit(*pool);
}

BaseUnit& ControlPoolsGP::PoolSpawmUnit(CustomPool<BaseUnit>& objectPoolUnit) {
    BaseUnit& unit = objectPoolUnit.Spawn(Vector3{}, false);
    // A reused unit may still be turned from its last use, so its rotation is reset.
    unit.GetTransform().SetRotation(Quaternion::Identity());
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    ControlStage* stage = battle ? battle->controlStage.TryGet() : nullptr;
    // Units move under the stage's unit parent when there is one; otherwise they stay where the
    // pool put them.
    if (stage && stage->parentUnit) unit.GetTransform().SetParent(stage->parentUnit.TryGet(), true);
    return unit;
}

void ControlPoolsGP::Release(BaseUnit& pObj) {
    // The pool is found by the unit's own idUnit, which must therefore still be the id it was
    // spawned with. A changed id would put the unit into another unit's pool.
    if (CustomPool<BaseUnit>* pool = GetObjectPool(pObj.idUnit)) pool->Release(pObj);
}

void ControlPoolsGP::Release(TextHelpUnit& pObj) {
    ReleaseInto(txtHelpPool, pObj);
}
void ControlPoolsGP::Release(TextLostHp& pObj) {
    ReleaseInto(txtLostHPPool, pObj);
}
void ControlPoolsGP::Release(LineDirecAtk& pObj) {
    ReleaseInto(mLineDirecAtkPool, pObj);
}
void ControlPoolsGP::Release(RangeAtkCB& pObj) {
    ReleaseInto(mRangeAtkCBPool, pObj);
}
void ControlPoolsGP::Release(ShowRangeAttack& pObj) {
    ReleaseInto(poolShowRangeAttack, pObj);
}
void ControlPoolsGP::Release(BulletShell& pObj) {
    ReleaseInto(poolBulletShell, pObj);
}
void ControlPoolsGP::Release(DropItemDie& pObj) {
    ReleaseInto(poolDropItemDie, pObj);
}
void ControlPoolsGP::Release(AnimPlay& pObj) {
    ReleaseInto(mAnimPlayPools, pObj);
}
void ControlPoolsGP::Release(EffectAnimPlay& pObj) {
    ReleaseInto(mEffectAnimPlayPools, pObj);
}
void ControlPoolsGP::Release(BulletController& pObj) {
    ReleaseInto(mBulletControllerPools, pObj);
}
void ControlPoolsGP::Release(GunObject& pObj) {
    ReleaseInto(mGunObjectPools, pObj);
}
void ControlPoolsGP::Release(Transform& pObj) {
    ReleaseInto(mTransformPools, pObj);
}
void ControlPoolsGP::Release(BaseArea& pObj) {
    ReleaseInto(mBaseAreaPools, pObj);
}
void ControlPoolsGP::Release(SpeechUnit& pObj) {
    ReleaseInto(objectPoolSpeechBubble, pObj);
}
void ControlPoolsGP::Release(SkillBoomItem& pObj) {
    ReleaseInto(mSkillBoomItemPools, pObj);
}
void ControlPoolsGP::Release(EffectOnUnit& pObj) {
    ReleaseInto(mEffectOnUnitPools, pObj);
}
void ControlPoolsGP::Release(EffectPWBuff& pObj) {
    ReleaseInto(mEffectPWBuffPools, pObj);
}
void ControlPoolsGP::Release(AnimUnitSkillBasic& pObj) {
    ReleaseInto(mAnimUnitSkillBasicObjectPools, pObj);
}
void ControlPoolsGP::Release(AnimSpineEffectPlay& pObj) {
    ReleaseInto(mAnimSpineEffectPlayPools, pObj);
}

// No pool takes this type here, so the call leaves the item unchanged.
void ControlPoolsGP::Release(ItemBoomSkill&) {}

}  // namespace harrow
