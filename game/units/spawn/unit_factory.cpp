/*
 * Brings pooled units onto the field and turns slot numbers into coordinates. Both spawn calls end
 * in Place, which parents the unit, switches it on and writes its position; a missing battle or
 * pool gives null instead of a unit. The coordinate lookups are separate from that path: they read
 * the Config tables, add random rolls for some slots and only return numbers. X and Y are looked
 * up independently, so a caller has to pass the same slot to both to get a matching point.
 */
#include "game/units/spawn/unit_factory.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/main_game_play.h"
#include "game/battle/stage/control_stage.h"
#include "game/config/config.h"
#include "game/units/base_unit.h"

namespace harrow {

namespace {

constexpr float kDepthOfStanding = 500.0f;
constexpr float kSpawnJitterY = 0.2f;
constexpr float kFieldEdge = 60.0f;
// Slots 10 to 17 map to entries 0 to 7 of Config::posSpawn, so that table needs at least eight
// entries.
constexpr int kFirstFixedPos = 10;
constexpr int kLastPos = 17;

}  // namespace

BaseUnit* UnitFactory::SpawmUnit(int id, int slotSpawm) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    if (!battle) return nullptr;
    Vector3 point = battle->GetPosSpawnUnit(slotSpawm);
    return SpawmUnit(id, point);
}

// Only x and y of the point are used. An id for which the pool returns null passes through Place
// as null.
BaseUnit* UnitFactory::SpawmUnit(int id, Vector3 posSpawm) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    ControlPoolsGP* pools = battle ? battle->controlPoolsGP.TryGet() : nullptr;
    if (!pools) return nullptr;
    return Place(pools->SpawmUnit(id), posSpawm.x, posSpawm.y);
}

// The stage controller's unit parent; a scene without one may name its own on the factory.
Transform* UnitFactory::ParentOfUnits() const {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    ControlStage* stage = battle ? battle->controlStage.TryGet() : nullptr;
    if (Transform* parent = stage ? stage->parentUnit.TryGet() : nullptr) return parent;
    return unitParent.TryGet();
}

BaseUnit* UnitFactory::Place(BaseUnit* unit, float x, float y) {
    if (!unit) return nullptr;
    if (Transform* parent = ParentOfUnits()) unit->GetTransform().SetParent(parent);
    unit->Owner().SetActive(true);
    // The depth follows y whatever depth the spawn point carries.
    Vector3 p{x, y, y + kDepthOfStanding};
    unit->baseUnitData.position = p;
    // Both positions start equal, so a pooled unit does not appear to have travelled from where it
    // was last used.
    unit->baseUnitData.positionOld = p;
    // Set after the parent, so that attaching cannot shift the final place.
    unit->GetTransform().SetPosition(p);
    return unit;
}

// Slots 0 to 4 share one x and differ only in y. Slots 5 to 9 roll within neighbouring bands of
// xPosRandom, anew on each call, whose bounds run in the order 5, 4, 0, 1, 2, 3. Slot 13 reads
// posSpawn[3]. An unknown slot is logged and gives 0.
float UnitFactory::GetXSpawm(int indexPos) const {
    const auto& xr = Config::xPosRandom;
    switch (indexPos) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            return Config::xSpawm;
        case 5:
            return Random::Range(xr[0], xr[1]);
        case 6:
            return Random::Range(xr[1], xr[2]);
        case 7:
            return Random::Range(xr[2], xr[3]);
        case 8:
            return Random::Range(xr[4], xr[0]);
        case 9:
            return Random::Range(xr[5], xr[4]);
        default:
            break;
    }
    if (indexPos >= kFirstFixedPos && indexPos <= kLastPos) {
        return Config::posSpawn[static_cast<size_t>(indexPos - kFirstFixedPos)].x;
    }
    Log::Error("Chua co toa do get X nay trong data : " + std::to_string(indexPos));
    return 0.0f;
}

float UnitFactory::GetYSpawm(int indexPos) const {
    if (indexPos >= 0 && indexPos <= 4) {
        return Config::ySpawm[static_cast<size_t>(indexPos)] + Random::Range(-kSpawnJitterY, kSpawnJitterY);
    }
    // The rolled slots use the same full height; only their x band tells them apart.
    if (indexPos >= 5 && indexPos <= 9) return Random::Range(-kFieldEdge, kFieldEdge);
    if (indexPos >= kFirstFixedPos && indexPos <= kLastPos) {
        return Config::posSpawn[static_cast<size_t>(indexPos - kFirstFixedPos)].y;
    }
    Log::Error("Chua co toa do get Y nay trong data : " + std::to_string(indexPos));
    return 0.0f;
}

namespace {

// Ally places count from 1, so 15 reads entry 14. The pointer refers to the Config table itself
// and is null, after a log line, for any other number.
const Vector2* AllyEntry(int indexPos) {
    if (indexPos < 1 || indexPos > 15) {
        Log::Error("Chua co toa do get Y nay trong data : " + std::to_string(indexPos));
        return nullptr;
    }
    return &Config::posAllySpawnBossMod[static_cast<size_t>(indexPos - 1)];
}

}  // namespace

Vector3 UnitFactory::GetPosAlly(int indexPos) const {
    const Vector2* e = AllyEntry(indexPos);
    // The depth here is plain y, without the offset Place adds; spawning at this point is
    // unaffected because Place works out its own depth.
    return e ? Vector3{e->x, e->y, e->y} : Vector3{};
}

// A bad index returns 0, which a caller cannot tell from a real coordinate.
float UnitFactory::GetXPosAlly(int indexPos) const {
    const Vector2* e = AllyEntry(indexPos);
    return e ? e->x : 0.0f;
}

float UnitFactory::GetYPosAlly(int indexPos) const {
    const Vector2* e = AllyEntry(indexPos);
    return e ? e->y : 0.0f;
}

}  // namespace harrow
