/*
 * Advances the bullets by one step in four stages. Copies of their data go through a first
 * parallel job that decides whose ray is due; the rays are then cast one after another, because
 * casting switches colliders on and off. A second parallel job works out new positions, due
 * impacts and bounce targets, and the last stage writes these back and lets each bullet hit,
 * bounce, pierce or end. One index stands for the same bullet in every list, so the bullet list
 * must not change before the last stage.
 */
#include "game/combat/guns/bullet_move_system.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/main_game_play.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/config_gp.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "game/units/records/info_my_self.h"

namespace harrow {

namespace {

constexpr float kRadToDeg = 57.29578f;

// Kinds 1 and 3 are the ones that can name a unit and deal damage; 2 and 4 still count as an
// impact for the bullet.
int HitKindOfTag(const SceneObject& o) {
    for (const char* tag : {"Ally", "Zombie", "Enemy"}) {
        if (o.CompareTag(tag)) return 1;
    }
    if (o.CompareTag("SurfaceArea")) return 2;
    for (const char* tag : {"BarrierAlly", "BarrierEnemy", "BarrierZombie"}) {
        if (o.CompareTag(tag)) return 3;
    }
    return 4;
}

// The living unit registered under a key; null for none or a dead one.
BaseUnit* LivingUnit(int key) {
    if (!MainGamePlay::Instance) return nullptr;
    BaseUnit* unit = MainGamePlay::Instance->GetUnitDic(key);
    // A registered unit can already be dead, so finding it under its key is not enough.
    if (!unit || unit->trangThaiBeHitData.isDie) return nullptr;
    return unit;
}

}  // namespace

// The lists grow to the bullet count once and keep their capacity from step to step.
BulletMoveSystem::BulletMoveSystem() = default;

// Empties the working lists. The system can still be used afterwards, since every update fills
// them again to the current bullet count.
void BulletMoveSystem::Dispose() {
    bulletControlDatas = {};
    listUsedInterval = {};
    resultsBulletCheckRaycastHitData = {};
    resultsActiveHit = {};
    resultsPosMove = {};
    resultsActiveJump = {};
    resultsKeyTargetJump = {};
    resultsDirectionJump = {};
    resultsAngleJump = {};
}

void BulletMoveSystem::MoveBulletFirstJob::Execute(int index) const {
    const BulletControlerData& d = (*bulletPlayerDatas)[static_cast<size_t>(index)];
    float used = (*listUsedInterval)[static_cast<size_t>(index)];
    BulletCheckRaycastHitData& r = (*resultsBulletCheckRaycastHitData)[static_cast<size_t>(index)];
    // After a hit is noted no further ray is cast, and the timer only counts on towards the
    // impact.
    if (!d.hasHit && d.timer >= used) {
        // The ray covers the way the bullet will fly until the next one: speed 10 and an interval
        // of 0.2 give 2 units. The timer restarts at deltaTime and not at 0, because this step's
        // movement already uses up part of that way.
        r = {BlittableBool(true), deltaTime, d.speed * used};
    } else {
        r = {BlittableBool(false), d.timer + deltaTime, 0.0f};
    }
}

void BulletMoveSystem::MoveBulletJob::Execute(int index) const {
    size_t i = static_cast<size_t>(index);
    const BulletControlerData& d = (*bulletControlDatas)[i];
    (*resultsActiveJump)[i] = false;
    (*resultsKeyTargetJump)[i] = -1;
    (*resultsDirectionJump)[i] = Vector2{};
    (*resultsAngleJump)[i] = 0.0f;
    // The impact waits until the bullet has flown to the point the ray found: 1 unit away at speed
    // 10 is due when the timer reaches 0.1.
    if (d.hasHit && d.timer >= d.timeTillImpact) {
        (*resultsActiveHit)[i] = true;
        if (d.countJumpBullet >= 1) {
            int key = -1;
            Vector3 target;
            // With nobody in range the key stays -1 and the target stays at the origin, so the
            // direction below has no meaning; ApplyHit tests the key before using it.
            GetKeyTargetAtNear(key, target, d.keyUnitBeHit, d.position, d.kcFindX, d.kcFindY, d.raceUnitFire);
            Vector2 delta{target.x - d.position.x, target.y - d.position.y};
            // Scaled so that |x| + |y| = 1: a diagonal bounce flies slower than a straight one.
            float l = std::fabs(delta.x) + std::fabs(delta.y);
            // A target exactly at the bullet's position would divide by zero, so the bullet goes
            // right instead. An offset of (3, 3) becomes (0.5, 0.5), about 0.71 long.
            Vector2 direction = l == 0.0f ? Vector2{1.0f, 0.0f} : Vector2{delta.x / l, delta.y / l};
            (*resultsActiveJump)[i] = true;
            (*resultsKeyTargetJump)[i] = key;
            (*resultsDirectionJump)[i] = direction;
            (*resultsAngleJump)[i] = std::atan2(direction.y, direction.x) * kRadToDeg;
        }
    } else {
        (*resultsActiveHit)[i] = false;
    }
    (*resultsPosMove)[i] = Vector3{d.position.x + d.directionBullet.x * d.speed * deltaTime,
                                   d.position.y + d.directionBullet.y * d.speed * deltaTime, d.position.z};
}

void BulletMoveSystem::MoveBulletJob::GetKeyTargetAtNear(int& keyTargetJump, Vector3& posKeyTarget, int keyDicJustHit,
                                                         Vector3 posStart, float kcXFind, float kcYFind,
                                                         int raceUnitFire) const {
    keyTargetJump = -1;
    posKeyTarget = Vector3{};
    // Scores of units in range start at 0, so -1 lets even a unit at the far corner of the range
    // win over nobody.
    float best = -1.0f;
    static const std::vector<Vector2Int> kNoAllies;
    const std::vector<Vector2Int>& allies = listAllAlly ? *listAllAlly : kNoAllies;
    for (const DataUnitFindNear& u : *listBaseUnitData) {
        if (!u.isShowInBattle || u.keyDicMain == keyDicJustHit || u.idUnit == 1001 || u.idUnit == 1002) continue;
        if (u.myRace == TypeManager::TAG_INDEX_SOUL || u.myRace == raceUnitFire) continue;
        if (CheckAllyGroup(raceUnitFire, u.myRace, allies) || u.isDie) continue;
        // Gaps are measured to the edge of the body and not to its centre, and are 0 inside it. A
        // unit 3 away with a half width of 0.5 has a gap of 2.5.
        float gapY = std::max(0.0f, std::fabs(u.position.y - posStart.y) - u.zVatTheHalf);
        float gapX = std::max(0.0f, std::fabs(u.position.x - posStart.x) - u.widthHalf);
        if (gapY > kcYFind || gapX > kcXFind) continue;
        // Each axis gives up to 10 points, falling to 0 at the edge of its range: a gap of 2.5 in
        // a range of 5 gives 5, and with no vertical gap the score is 15. A range of 0 gives 0 /
        // 0, which is NaN, so it finds nobody.
        float score = 10.0f * (1.0f - gapX / kcXFind) + 10.0f * (1.0f - gapY / kcYFind);
        // Strictly better: equal scores keep the earlier unit; NaN never wins.
        if (score > best) {
            best = score;
            keyTargetJump = u.keyDicMain;
            posKeyTarget = u.position;
        }
    }
}

BlittableBool BulletMoveSystem::MoveBulletJob::CheckAllyGroup(int myGroup, int checkGroup,
                                                              const std::vector<Vector2Int>& listAllAlly) {
    for (const Vector2Int& pair : listAllAlly) {
        // The pair has a direction: (1, 2) spares race 2 from the bullets of race 1, but not the
        // other way round.
        if (pair.x == myGroup && pair.y == checkGroup) return true;
    }
    return false;
}

void BulletMoveSystem::UpdateBulletMoseSystem(std::vector<Ref<BulletController>>& listBulletController, float deltaTime,
                                              std::vector<DataUnitFindNear>& listBaseUnitData,
                                              std::vector<Vector2Int>& listAllAlly) {
    int n = static_cast<int>(listBulletController.size());
    bulletControlDatas.clear();
    listUsedInterval.clear();
    resultsBulletCheckRaycastHitData.assign(static_cast<size_t>(n), {});
    for (const Ref<BulletController>& b : listBulletController) {
        // A bullet destroyed behind the list's back flies no more; its slot keeps a still record.
        BulletControlerData d = b ? b->basedata : BulletControlerData{};
        // A step longer than the ray interval stretches the ray to the whole step. At an interval
        // of 0.2 and a step of 0.5 the ray covers 0.5 seconds of flight; a shorter one would let
        // the bullet skip past bodies.
        listUsedInterval.push_back(std::max(d.interval, deltaTime));
        bulletControlDatas.push_back(d);
    }
    MoveBulletFirstJob first{&bulletControlDatas, deltaTime, &listUsedInterval, &resultsBulletCheckRaycastHitData};
    ParallelFor(n, ConfigGP::LOOP_BATCH_MOVE_BULLET_FIRST, [&](int begin, int end) {
        for (int i = begin; i < end; i++) first.Execute(i);
    });
    // Must run between the two jobs: it needs the first job's ray lengths, and it sizes the result
    // lists and fills in the hits that the second job works on.
    CastRays(listBulletController, n);
    MoveBulletJob move{&bulletControlDatas,   deltaTime,        &listBaseUnitData,  &listAllAlly,
                       &resultsActiveHit,     &resultsPosMove,  &resultsActiveJump, &resultsKeyTargetJump,
                       &resultsDirectionJump, &resultsAngleJump};
    ParallelFor(n, ConfigGP::LOOP_BATCH_MOVE_BULLET, [&](int begin, int end) {
        // Indices may run at the same time, which works because each one writes only its own slots
        // and the shared inputs are only read.
        for (int i = begin; i < end; i++) move.Execute(i);
    });
    ApplyResults(listBulletController, n);
}

void BulletMoveSystem::CastRays(std::vector<Ref<BulletController>>& bullets, int n) {
    size_t count = static_cast<size_t>(n);
    resultsActiveHit.assign(count, BlittableBool(false));
    resultsPosMove.assign(count, Vector3{});
    resultsActiveJump.assign(count, BlittableBool(false));
    resultsKeyTargetJump.assign(count, -1);
    resultsDirectionJump.assign(count, Vector2{});
    resultsAngleJump.assign(count, 0.0f);
    for (size_t i = 0; i < count; i++) {
        BulletControlerData& d = bulletControlDatas[i];
        const BulletCheckRaycastHitData& ray = resultsBulletCheckRaycastHitData[i];
        // A bullet that is gone keeps its slot, so the indices of the others stay matched.
        BulletController* bullet = bullets[i].TryGet();
        if (ray.activeRaycast && bullet) CastRay(*bullet, d, ray);
        d.timer = ray.timer;
        // Puts the hit data and the timer on the bullet itself, where ApplyHit reads them; the new
        // position follows in ApplyResults.
        if (bullet) bullet->basedata = d;
    }
}

void BulletMoveSystem::CastRay(BulletController& bullet, BulletControlerData& d, const BulletCheckRaycastHitData& ray) {
    // The bullet passes through the unit it has just hit and every unit it pierced: their bodies are off for
    // the cast, and each goes back to the state it had (a unit out of the battle stays unhittable).
    std::vector<std::pair<BoxCollider*, bool>> switched;
    auto switchOff = [&](int key) {
        // Units that are dead or no longer registered are passed over and their colliders left as
        // they are.
        BaseUnit* unit = LivingUnit(key);
        if (!unit || !unit->otherHelp || !unit->otherHelp->bodyColl) return;
        BoxCollider& body = *unit->otherHelp->bodyColl;
        switched.emplace_back(&body, body.Enabled());
        body.SetEnabled(false);
    };
    for (int key : bullet.listKeyIgnoreNay) switchOff(key);
    for (int key : bullet.listKeyIgnoreXuyen) switchOff(key);
    RayHit hit = Physics::Raycast({d.begin.x, d.begin.y}, d.directionBullet, ray.distanceThisInterval, d.layoutHit);
    if (hit) {
        NoteRayHit(d, hit, hit.distance);
    } else {
        d.typeHitRaycast = 0;
    }
    // Undone in reverse because one body can be in both ignore lists. An enabled body is then
    // recorded first as on and second as off, and only going backwards ends with on.
    for (size_t k = switched.size(); k-- > 0;) switched[k].first->SetEnabled(switched[k].second);
    // The origin moves on by the full ray length, hit or not, so the next ray continues where this
    // one ended. After a hit the next leg sets its own origin.
    d.begin = d.begin + Vector3{d.directionBullet.x * ray.distanceThisInterval,
                                d.directionBullet.y * ray.distanceThisInterval, 0.0f};
}

void BulletMoveSystem::NoteRayHit(BulletControlerData& d, const RayHit& hit, float distanceToImpact) {
    // Turns distance into seconds of flight: 1 unit at speed 10 is 0.1. CheckBarrel passes 0,
    // which makes the hit due in the coming step.
    if (d.speed != 0.0f) d.timeTillImpact = distanceToImpact * d.inverseSpeed;
    d.pointHitRaycast = hit.point;
    d.hasHit = true;
    d.typeHitRaycast = HitKindOfTag(hit.collider->Owner());
    if (d.typeHitRaycast == 1 || d.typeHitRaycast == 3) {
        // The collider sits on a child object and the unit on its parent, so the unit is looked up
        // one level higher.
        Transform* parent = hit.collider->Owner().GetTransform().Parent();
        BaseUnit* unit = parent ? parent->Owner().GetComponent<BaseUnit>() : nullptr;
        // Without a unit behind the collider the hit names nobody, never an earlier target.
        d.keyUnitBeHit = unit ? unit->keyDicMain : -1;
    }
}

void BulletMoveSystem::ApplyResults(std::vector<Ref<BulletController>>& bullets, int n) {
    // Last to first: a bullet that removes itself leaves the ones still to come where they are.
    for (int i = n; i-- > 0;) {
        // The list can have become shorter than at the start of the step, for example through
        // bullets removed earlier in this loop.
        if (static_cast<size_t>(i) >= bullets.size()) continue;
        BulletController* bullet = bullets[static_cast<size_t>(i)].TryGet();
        if (!bullet) continue;
        size_t k = static_cast<size_t>(i);
        bullet->basedata.position = resultsPosMove[k];
        if (resultsActiveHit[k]) {
            ApplyHit(*bullet, i);
            // A due hit settles the step, so a bullet that reaches its target and a wall together
            // counts as having hit the target.
            continue;
        }
        Vector3 p = bullet->basedata.position;
        int node = MainGamePlay::Instance ? MainGamePlay::Instance->GetTypeNodeFindingpath(p) : -1;
        if (node == TypeManager::NODE_FINDPATH_WALL) {
            bullet->ActiveHitWall();
        } else if (p.x < ConfigGP::xMinOutMap || p.x > ConfigGP::xMaxOutMap || p.y < ConfigGP::yMinOutMap ||
                   p.y > ConfigGP::yMaxOutMap) {
            // Leaving the map ends the bullet without the hit effect that a wall shows.
            bullet->DestroyBullet();
        }
    }
}

void BulletMoveSystem::ApplyHit(BulletController& bullet, int index) {
    size_t k = static_cast<size_t>(index);
    BulletControlerData& d = bullet.basedata;
    // Stays -1 for surfaces and for hits whose unit cannot be found; these deal no damage, but the
    // bullet still bounces, pierces or ends below.
    int hitKey = -1;
    float hitDepth = 0.0f;
    if (d.typeHitRaycast == 1 || d.typeHitRaycast == 3) {
        BaseUnit* unit = d.keyUnitBeHit >= 1 && MainGamePlay::Instance
                             ? MainGamePlay::Instance->GetUnitDic(d.keyUnitBeHit)
                             : nullptr;
        if (d.keyUnitBeHit < 1) {
            Log::Message("Error move bullet ");
        } else if (!unit) {
            Log::Message("Error move bullet ko co' unit nay : " + std::to_string(d.keyUnitBeHit));
        } else {
            // Queued before the bounce or pierce below, which lower the factor in infoDamage; this
            // target takes the damage of the leg that just ended.
            if (unit->infoMyself) unit->infoMyself->AddDmgIntoVT(bullet.infoDamage);
            hitKey = unit->keyDicMain;
            hitDepth = unit->baseUnitData.position.z;
        }
    }
    // Comes before the new leg so that its first ray already ignores the unit just hit.
    bullet.ActiveHit(hitKey, hitDepth);
    // A bounce goes before a pierce. A bullet with bounces left but no target in range falls
    // through to piercing, and without that it ends here.
    if (resultsActiveJump[k] && resultsKeyTargetJump[k] >= 1) {
        bullet.ActiveJump(resultsKeyTargetJump[k], resultsDirectionJump[k], resultsAngleJump[k]);
    } else if (d.amountXuyen >= 1) {
        bullet.ActiveXuyen(d.keyUnitBeHit);
    } else {
        bullet.DestroyBullet();
    }
}

}  // namespace harrow
