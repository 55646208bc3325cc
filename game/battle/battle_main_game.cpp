/*
 * Holds the registries of one battle and the queue of units waiting to spawn. AddDicUnitAll gives
 * a unit its key, and the army lists, mounts, enemy list and hittable objects then refer to it by
 * that key, which GetUnitDic turns back into the unit. AddUnitInBattle and RemoveBattle spread one
 * entry or exit over several of these tables. Spawn requests take an element from a reserve, wait
 * in the queue, and return to the reserve once UpdateListElementInfoSpawnUnit has released them.
 * Nearly all the hooks at the end do nothing here.
 */
#include "game/battle/battle_main_game.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "game/battle/army/control_group_army.h"
#include "game/battle/count_time_finish.h"
#include "game/battle/pools/later_pooled_kinds.h"
#include "game/battle/setup/battle_systems.h"
#include "game/battle/stage/control_stage.h"
#include "game/battle/stage/element_info_spawn_unit.h"
#include "game/config/type_manager.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/debris/info_item_die.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {
namespace {

// Both groups are treated as one side: they share the count table and the enemy list.
bool IsEnemyGroup(int indexTag) {
    return indexTag == TypeManager::TAG_INDEX_ENEMY || indexTag == TypeManager::TAG_INDEX_ZOMBIE;
}

template <class T>
void AddUnlessPresent(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// A missing value is passed over silently, unlike in the army lists, which log it.
template <class T>
void RemoveIfPresent(std::vector<T>& list, const T& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

// The list getters return references, so the empty answer needs an object that outlives the call.
const std::vector<int> kNoKeys;

}  // namespace

BattleMainGame::BattleMainGame()
    : systemKoTrung(std::make_unique<SystemKoTrungUnit>()),
      unitTalkSystem(std::make_unique<UnitTalkSystem>()),
      unitAreaJoinSystem(std::make_unique<UnitAreaJoinSystem>()),
      pathfinding(std::make_unique<Pathfinding>()) {}

BattleMainGame::~BattleMainGame() = default;

// ---- unit registry ----

void BattleMainGame::AddDicUnitAll(BaseUnit& unit) {
    // Counted up before use, and removal does not lower it, so the next unit does not inherit the
    // key of one that has just left.
    countDicCountUnit += 1;
    unit.keyDicMain = countDicCountUnit;
    dicCountUnit[countDicCountUnit] = Ref<BaseUnit>(unit);
    // The key is the index itself, so key 7 needs 8 slots.
    if (unitByKey.size() <= static_cast<size_t>(countDicCountUnit))
        unitByKey.resize(static_cast<size_t>(countDicCountUnit) + 1);
    unitByKey[static_cast<size_t>(countDicCountUnit)] = Ref<BaseUnit>(unit);
}

void BattleMainGame::RemoveDicUnitAll(int keyDicMain) {
    dicCountUnit.erase(keyDicMain);
    // The slot is emptied and not erased, since erasing would shift the units of all higher keys.
    if (keyDicMain > 0 && static_cast<size_t>(keyDicMain) < unitByKey.size())
        unitByKey[static_cast<size_t>(keyDicMain)] = nullptr;
}

// Null for 0, for negative keys such as the -1 of a cleared target, for keys past the table and
// for emptied slots, so callers must check the result.
BaseUnit* BattleMainGame::GetUnitDic(int keyDicUnit) const {
    if (keyDicUnit <= 0 || static_cast<size_t>(keyDicUnit) >= unitByKey.size()) return nullptr;
    return unitByKey[static_cast<size_t>(keyDicUnit)].TryGet();
}

void BattleMainGame::AddUnitInBattle(int key, bool isBaseNormal, int indexTag, int idUnit, bool isFly, bool isMount,
                                     bool isLinkedMount, bool /*isOnMount*/) {
    // The two flags change places here: this method takes isBaseNormal before isFly, the army
    // registry the reverse. Both are bool, so the compiler would not notice a swap.
    if (controlGroupArmy) controlGroupArmy->AddUnitIntoBattle(indexTag, key, isFly, isBaseNormal);
    if (isMount && !isLinkedMount) AddMountBattle(key);
    // Runs after the army lists have changed but before the counts, so GetCountUnit still gives
    // the old number at this point. RemoveBattle keeps the same order.
    if (IsEnemyGroup(indexTag)) CheckAllyFear();
    AddCountUnit(idUnit, indexTag);
}

// Takes the unit out of the battle lists only; its key still resolves through GetUnitDic until
// RemoveDicUnitAll. isFly and isBaseNormal must equal those given on entry, or the army lists are
// searched in the wrong place.
void BattleMainGame::RemoveBattle(int keyDicMain, int indexTag, int idUnit, bool isFly, bool isBaseNormal,
                                  bool isMount) {
    if (controlGroupArmy) controlGroupArmy->RemoveUnitIntoBattle(indexTag, keyDicMain, isFly, isBaseNormal);
    // Needs no test for a linked mount: one that was never listed is simply not found.
    if (isMount) RemoveMountBattle(keyDicMain);
    if (IsEnemyGroup(indexTag)) CheckAllyFear();
    RemoveItemVat(keyDicMain);
    RemoveCountUnit(idUnit, indexTag);
}

void BattleMainGame::FollowWithCamera(Vector3 target) {
    Transform* rig = parentCamera.TryGet();
    if (!rig) return;
    // The rig's own z is kept, so a target at another depth does not pull the camera towards it.
    float z = rig->Position().z;
    const CameraShake* view = cameraShake.TryGet();
    rig->SetPosition(view ? view->FollowPosition(target, z) : Vector3{target.x, target.y, z});
}

void BattleMainGame::AddMountBattle(int keyDicMount) {
    AddUnlessPresent(listUnitMount, keyDicMount);
}
void BattleMainGame::RemoveMountBattle(int keyDicMount) {
    RemoveIfPresent(listUnitMount, keyDicMount);
}

void BattleMainGame::AddCountUnit(int id, int indexTag) {
    if (indexTag == TypeManager::TAG_INDEX_ALLY) {
        // Indexing creates a missing id at 0, so the first unit brings it to 1. Groups that are
        // neither ally nor enemy are not counted.
        dicCountUnitAlly[id] += 1;
    } else if (IsEnemyGroup(indexTag)) {
        dicCountUnitZombie[id] += 1;
    }
}

void BattleMainGame::RemoveCountUnit(int id, int indexTag) {
    std::map<int, int>* counts = indexTag == TypeManager::TAG_INDEX_ALLY ? &dicCountUnitAlly
                                 : IsEnemyGroup(indexTag)                ? &dicCountUnitZombie
                                                                         : nullptr;
    if (!counts) return;
    auto found = counts->find(id);
    // An id that was never counted is left out instead of being created at -1. The entry stays in
    // the table at 0 when its last unit leaves.
    if (found != counts->end()) found->second -= 1;
}

// Enemy and zombie tags read the same total: two units of id 5 in one group and one in the other
// give 3 for either tag.
int BattleMainGame::GetCountUnit(int id, int indexTag) const {
    const std::map<int, int>* counts = indexTag == TypeManager::TAG_INDEX_ALLY ? &dicCountUnitAlly
                                       : IsEnemyGroup(indexTag)                ? &dicCountUnitZombie
                                                                               : nullptr;
    if (!counts) return 0;
    auto found = counts->find(id);
    return found == counts->end() ? 0 : found->second;
}

void BattleMainGame::AddListEnemyInBattle(int keyDicMain, int indexTag) {
    if (IsEnemyGroup(indexTag)) AddUnlessPresent(listEnemyInBattle, keyDicMain);
}

void BattleMainGame::RemoveListEnemyInBattle(const BaseUnit& unit) {
    // Reads the key and tag from baseUnitData, so they must match the values passed to
    // AddListEnemyInBattle.
    if (IsEnemyGroup(unit.baseUnitData.indexTag)) RemoveIfPresent(listEnemyInBattle, unit.baseUnitData.keyDicMain);
}

void BattleMainGame::AddBrainUnitIntoList(BrainUnit& brain) {
    AddUnlessPresent(listBrainUnit, Ref<BrainUnit>(brain));
}
void BattleMainGame::RemoveBrainUnitList(BrainUnit& brain) {
    RemoveIfPresent(listBrainUnit, Ref<BrainUnit>(brain));
}

// ---- hittable objects, surfaces, factions ----

void BattleMainGame::AddInfoVatThe(int itemKey, InfoMySelf& info) {
    // An occupied key keeps its first record; to replace it, call RemoveItemVat before adding.
    dicInfoUnit.try_emplace(itemKey, Ref<InfoMySelf>(info));
}
void BattleMainGame::RemoveItemVat(int itemKey) {
    dicInfoUnit.erase(itemKey);
}

InfoMySelf* BattleMainGame::GetInfoVatThe(int itemKey) const {
    auto found = dicInfoUnit.find(itemKey);
    return found == dicInfoUnit.end() ? nullptr : found->second.TryGet();
}

void BattleMainGame::AddArea(BaseArea& area) {
    // Appended without a search for duplicates, so each call needs its own RemoveArea.
    listSurface.push_back(Ref<BaseArea>(&area));
}
void BattleMainGame::RemoveArea(BaseArea& area) {
    RemoveIfPresent(listSurface, Ref<BaseArea>(&area));
}

// Like the four getters below, returns the live list and not a copy: it changes as units enter or
// leave, so a loop that may cause either should work on its own copy. Without an army registry the
// result is the shared empty list.
const std::vector<int>& BattleMainGame::GetListBase(int idGroup) const {
    return controlGroupArmy ? controlGroupArmy->GetListBase(idGroup) : kNoKeys;
}
const std::vector<int>& BattleMainGame::GetListUnit(int idGroup) const {
    return controlGroupArmy ? controlGroupArmy->GetListUnit(idGroup) : kNoKeys;
}
const std::vector<int>& BattleMainGame::GetListAllUnit(int idGroup) const {
    return controlGroupArmy ? controlGroupArmy->GetListAll(idGroup) : kNoKeys;
}
const std::vector<int>& BattleMainGame::GetListUnitGround(int idGroup) const {
    return controlGroupArmy ? controlGroupArmy->GetListUnitGround(idGroup) : kNoKeys;
}
const std::vector<int>& BattleMainGame::GetListUnitFly(int idGroup) const {
    return controlGroupArmy ? controlGroupArmy->GetListUnitFly(idGroup) : kNoKeys;
}
void BattleMainGame::GetListFindTargetUnit(std::vector<int>& list, int idGroupCheck, float rangFindTargetFly) const {
    // Keys are appended, so the caller clears the vector first if it wants only this result.
    // Without an army registry it is left as it was.
    if (controlGroupArmy) controlGroupArmy->GetListFindTargetUnit(list, idGroupCheck, rangFindTargetFly);
}

// ---- debris tables ----

// None for a unit id without a record, or when the table was not loaded.
const InfoItemDieData* BattleMainGame::GetInfoItemDieData(int idUnit) const {
    return allInfoItemDie ? allInfoItemDie->GetInfoItemDie(idUnit) : nullptr;
}
const InfoItemDieData* BattleMainGame::GetInfoItemDieExplosionData(int idUnit) const {
    return allInfoPartDieExplosion ? allInfoPartDieExplosion->GetInfoItemDie(idUnit) : nullptr;
}

// ---- spawn points ----

Vector3 BattleMainGame::GetPosSpawnUnit(int idPos) const {
    // Returns the origin when there is no stage, no point with this id or no usable type, which a
    // caller cannot tell from a real point at the origin.
    ControlStage* stage = controlStage.TryGet();
    if (!stage || !stage->infoStage) return {};
    for (const auto& point : stage->infoStage->arrInfoPosSpawn) {
        if (!point || point->id != idPos) continue;
        if (point->type == TypeManager::TYPE_SPAWN_POS_RANDOM) {
            // sizeRdHalf is half the area's size, so pos.x 10 with a half size of 2 draws x
            // between 8 and 12. z is not varied.
            float x = Random::Range(point->pos.x - point->sizeRdHalf.x, point->pos.x + point->sizeRdHalf.x);
            float y = Random::Range(point->pos.y - point->sizeRdHalf.y, point->pos.y + point->sizeRdHalf.y);
            return {x, y, point->pos.z};
        }
        if (point->type == TypeManager::TYPE_SPAWN_POS_SINGLE) return point->pos;
        // After an unknown type the search goes on, so a later point with the same id can still
        // answer.
        Log::Message("Get pos spawn fall : chua co type pos nay : " + std::to_string(point->type));
    }
    return {};
}

// ---- spawn queue ----

std::shared_ptr<ElementInfoSpawnUnit> BattleMainGame::GetElementInfoSpawnUnit() {
    // Elements in the reserve were reset before they were stored, so a reused one needs no
    // clearing here. The one stored longest is taken first.
    if (listElementInfoSpawnUnitSave.empty()) return std::make_shared<ElementInfoSpawnUnit>();
    std::shared_ptr<ElementInfoSpawnUnit> element = listElementInfoSpawnUnitSave.front();
    listElementInfoSpawnUnitSave.pop_front();
    return element;
}

void BattleMainGame::AddElementInfoSpawnUnit(const std::shared_ptr<InfoEnemyWave>& infoUnit, Vector3 posStart,
                                             Vector3 posFinal, int idUnit, int typeAppearSummon,
                                             int typeSkillSummonUnit, int countClone, float addStatClone,
                                             float sizeUnitMainSummon) {
    // Only queues the request; nothing is spawned until an update finds the element's
    // isActiveSpawn set.
    std::shared_ptr<ElementInfoSpawnUnit> element = GetElementInfoSpawnUnit();
    element->SetInfoSummon(infoUnit, posStart, posFinal, idUnit, typeAppearSummon, typeSkillSummonUnit, countClone,
                           addStatClone, sizeUnitMainSummon, 0.0f);
    listElementInfoSpawnUnit.push_back(element);
}

void BattleMainGame::AddElementInfoSpawnUnit(int idUnit, Vector3 posStart, int idGroup) {
    std::shared_ptr<ElementInfoSpawnUnit> element = GetElementInfoSpawnUnit();
    element->SetInfoSpawnUnit(idUnit, posStart, idGroup, 0.0f);
    listElementInfoSpawnUnit.push_back(element);
}

void BattleMainGame::CreateUnitSoulSkill(bool isRight, int idGroupAtk, int idItemDrop, Vector3 startPos,
                                         Vector3 posTarget, int typeItemMove, float timeMoveItem, float speedMoveItem,
                                         const DamageIntoUnit& infoDamage, const InfoAttackUnit& infoAttackUnit,
                                         float delayTime, float kcXCompareStart, float kcYCompareStart,
                                         float timeActiveDMG) {
    Vector3 start = startPos;
    // Item 29 ignores the caller's start and always begins at this fixed point.
    if (idItemDrop == 29) start = {0.0f, -2.5f, 497.5f};
    // Item 10 is shifted sideways: from x 3 it starts at 4.8 when isRight is set and at 1.2
    // otherwise.
    if (idItemDrop == 10) start.x += isRight ? 1.8f : -1.8f;
    std::shared_ptr<ElementInfoSpawnUnit> element = GetElementInfoSpawnUnit();
    element->SetInfoSpawnSoulSkill(true, idGroupAtk, isRight, idItemDrop, start, posTarget, typeItemMove, timeMoveItem,
                                   speedMoveItem, infoDamage, infoAttackUnit, delayTime, kcXCompareStart,
                                   kcYCompareStart, timeActiveDMG);
    listElementInfoSpawnUnit.push_back(element);
}

void BattleMainGame::UpdateListElementInfoSpawnUnit() {
    // Released elements leave the queue in one pass at the end, since erasing each at once is quadratic in a
    // burst. A release only appends to the queue, so the marked indexes stay put.
    const size_t count = listElementInfoSpawnUnit.size();
    // Sized to the queue before any release, so elements added during this pass have no mark and
    // wait for the next update. Marks go by index and not by pointer, because an element released
    // here can be taken from the reserve by a later release and queued again in the same pass.
    std::vector<char> released(count, 0);
    bool any = false;
    for (size_t i = count; i-- > 0;) {
        // A copy of the pointer and not a reference: ActiveSpawnUnit may append to the queue, and
        // the vector may then move its storage. Going from the back, the newest ready element is
        // released first.
        std::shared_ptr<ElementInfoSpawnUnit> element = listElementInfoSpawnUnit[i];
        if (!element->isActiveSpawn) continue;
        element->ActiveSpawnUnit();
        // Reset only after the spawn has used the data, and before the element enters the reserve,
        // so it cannot be handed out while it is still spawning.
        element->ResetPool();
        released[i] = 1;
        any = true;
        listElementInfoSpawnUnitSave.push_back(element);
    }
    if (!any) return;
    size_t kept = 0;
    for (size_t i = 0; i < listElementInfoSpawnUnit.size(); ++i) {
        // The index test comes first because released has no entry for appended elements. If B in
        // A B C is released and queues D, count is 3, only index 1 is marked, and A C D remain in
        // that order.
        if (i < count && released[i]) continue;
        // Before the first gap an element is moved onto itself, which leaves a shared_ptr
        // unchanged.
        listElementInfoSpawnUnit[kept++] = std::move(listElementInfoSpawnUnit[i]);
    }
    // Cuts off the tail, whose elements have been moved forward or released.
    listElementInfoSpawnUnit.resize(kept);
}

// ---- empty hooks of the base ----

void BattleMainGame::CheckAllyFear() {}
void BattleMainGame::CreateEffect(int, int, bool, int, bool, Vector3, bool, int) {}
void BattleMainGame::AddCurrenciGold(int) {}
void BattleMainGame::CompleteNextStageInWorld() {}
void BattleMainGame::OpenShowPickAbilitiesSkillArmory() {}
void BattleMainGame::ActiveCompletePickSkillArmory() {}
void BattleMainGame::ActiveCompleteStageInWorld() {}
void BattleMainGame::ActiveEndWorld() {}
bool BattleMainGame::CheckHasSkillInScroll(int) {
    return false;
}
void BattleMainGame::AddBtnSkillUnit(std::function<void(InfoCallBackUnitSkillBtn&)>, InfoCallBackUnitSkillBtn&) {}
void BattleMainGame::RemoveBtnSkillUnit(int) {}
void BattleMainGame::AddRage(int) {}
void BattleMainGame::RefeshBonusByAbilitiesSkill() {}
void BattleMainGame::SpawnEffectAtk(int, Vector3, bool) {}
void BattleMainGame::ActiveStepUnitMove(BaseUnit&) {}
void BattleMainGame::ActiveAttackUnit(BaseUnit&, bool, int, int) {}
void BattleMainGame::ActiveUnitBeHitToDie(BaseUnit&, DmgIntoUnitData&) {}
void BattleMainGame::ActiveUnitBeHit(BaseUnit&, DmgIntoUnitData&) {}
void BattleMainGame::UpdateUIInfoHP(UnitHpData&) {}
void BattleMainGame::UpdateUIInfoGun(int, int) {}
void BattleMainGame::UpdateUIInfoCdReloadGun(float) {}
void BattleMainGame::UpdateTriggerAddRage() {}
void BattleMainGame::PauseGame() {}
void BattleMainGame::ResumeGame() {}
// The one hook here with an effect: it passes both keys on, the mount's first.
void BattleMainGame::ActiveCollMountWild(int keyUnitMount, int keyUnitCheck) {
    ActiveLinkMount(keyUnitMount, keyUnitCheck);
}

}  // namespace harrow
