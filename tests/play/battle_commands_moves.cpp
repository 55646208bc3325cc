#include "tests/play/battle_commands_moves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/battle/main_game_play.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"

namespace harrow {
namespace {

constexpr int kDirections = 16;
// A heading is walked in steps this long, in world units, and judged at the points below for as far as the
// ground stays open: the best of them counts, a little less the farther it is, so that the bot also finds a
// place out of a dead end (a shot blocked by an obstacle) that no single step would improve.
constexpr float kStep = 0.35f;
constexpr int kJudgedSteps[] = {2, 4, 7};
constexpr float kFarCost = 0.15f;
// Melee zombies are kept this far away; a spitter only a little, since it hurts from afar anyway.
constexpr float kKeepMelee = 2.4f;
constexpr float kKeepRanged = 1.4f;
// The share of the hero's reach the bot tries to keep its nearest enemy in.
constexpr float kReachShare = 0.8f;
// Walls and the field's edge are looked for on rings this far around a point.
constexpr float kClearance = 1.0f;
// Bullets fly from the hand and at the body's middle, this high above the feet.
constexpr float kHandHeight = 0.65f;
constexpr float kBodyMiddle = 0.7f;
constexpr float kBodyHalfWidth = 0.3f;

struct Foe {
    Vector2 at;
    bool ranged = false;
};

Vector2 Flat(Vector3 p) {
    return {p.x, p.y};
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

bool Open(const MainGamePlay& battle, Vector2 p) {
    int node = battle.GetTypeNodeFindingpath({p.x, p.y, 0.0f});
    return node != -1 && node != TypeManager::NODE_FINDPATH_WALL;
}

// 0 in the open, towards 1 in a corner: the blocked share of two rings of samples around p.
float Crowding(const MainGamePlay& battle, Vector2 p) {
    int blocked = 0, samples = 0;
    for (float radius : {kClearance * 0.5f, kClearance}) {
        for (int k = 0; k < 8; ++k) {
            float a = static_cast<float>(k) * 0.785398f;
            blocked += Open(battle, {p.x + radius * std::cos(a), p.y + radius * std::sin(a)}) ? 0 : 1;
            ++samples;
        }
    }
    return static_cast<float>(blocked) / static_cast<float>(samples);
}

// Bullets die on wall cells, so a shot past an obstacle is no shot; one that meets the target's body first
// still lands, even where the body stands in front of an obstacle.
bool ClearShot(const MainGamePlay& battle, Vector2 from, Vector2 to) {
    Vector2 a{from.x, from.y + kHandHeight}, b{to.x, to.y + kBodyMiddle};
    int steps = std::max(1, static_cast<int>(Length({b.x - a.x, b.y - a.y}) / 0.1f));
    for (int i = 1; i < steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Vector2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        if (std::fabs(p.x - to.x) <= kBodyHalfWidth && p.y >= to.y && p.y <= to.y + 2.0f * kBodyMiddle) return true;
        if (!Open(battle, p)) return false;
    }
    return true;
}

std::vector<Foe> Foes(MainGamePlay& battle) {
    std::vector<Foe> foes;
    for (int key : battle.listEnemyInBattle) {
        BaseUnit* enemy = battle.GetUnitDic(key);
        if (!enemy || enemy->trangThaiBeHitData.isDie || !enemy->baseUnitData.isShowInBattle) continue;
        foes.push_back({Flat(enemy->baseUnitData.position), enemy->infoUnit.basedata.rangeAttackX > 1.0f});
    }
    return foes;
}

struct Judge {
    const MainGamePlay& battle;
    const std::vector<Foe>& foes;
    Vector2 reach;

    float Score(Vector2 q) const {
        float score = -3.0f * Crowding(battle, q);
        const Foe* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Foe& foe : foes) {
            float d = Length({foe.at.x - q.x, foe.at.y - q.y});
            float keep = foe.ranged ? kKeepRanged : kKeepMelee;
            if (d < keep) score -= 4.0f * (keep - d) * (keep - d);
            if (d < best) {
                best = d;
                nearest = &foe;
            }
        }
        if (!nearest) return score;
        // Out of reach the hero does not shoot: close in on the nearest enemy.
        float dx = (nearest->at.x - q.x) / reach.x, dy = (nearest->at.y - q.y) / reach.y;
        float over = std::sqrt(dx * dx + dy * dy) - kReachShare;
        if (over > 0.0f) score -= 3.0f * over * reach.x;
        if (!ClearShot(battle, q, nearest->at)) score -= 3.0f;
        return score;
    }
};

// The best score along a heading; below every real score when the first step is already blocked.
float BestAlong(const Judge& judge, const MainGamePlay& battle, Vector2 from, Vector2 heading) {
    float best = -std::numeric_limits<float>::max();
    int judged = 0;
    for (int step = 1; step <= kJudgedSteps[2]; ++step) {
        float s = kStep * static_cast<float>(step);
        Vector2 q{from.x + heading.x * s, from.y + heading.y * s};
        if (!Open(battle, q)) break;
        if (judged < 3 && step == kJudgedSteps[judged]) {
            best = std::max(best, judge.Score(q) - kFarCost * s);
            ++judged;
        }
    }
    return best;
}

// How far the hero looks for a target, from its stats (the ring drawn around it).
Vector2 Reach(const BaseUnit& hero) {
    const InfoUnitData& stats = hero.infoUnit;
    return stats.kcAutoFindX > 0.0f ? Vector2{stats.kcAutoFindX, stats.kcAutoFindY} : Vector2{3.0f, 3.0f};
}

}  // namespace

Vector2 BattleBotMoves::Choose(MainGamePlay& battle, const BaseUnit& hero) {
    std::vector<Foe> foes = Foes(battle);
    if (foes.empty()) {
        last_ = {};
        return last_;
    }
    Judge judge{battle, foes, Reach(hero)};
    Vector2 me = Flat(hero.baseUnitData.position);
    // Standing still keeps the aim steady: a small bonus against needless steps.
    Vector2 chosen{};
    float best = judge.Score(me) + 0.25f;
    for (int k = 0; k < kDirections; ++k) {
        float a = static_cast<float>(k) * (6.2831853f / static_cast<float>(kDirections));
        Vector2 heading{std::cos(a), std::sin(a)};
        // Keeping on the same way avoids dithering between two near-equal headings.
        float score = BestAlong(judge, battle, me, heading) + 0.3f * (heading.x * last_.x + heading.y * last_.y);
        if (score > best) {
            best = score;
            chosen = heading;
        }
    }
    last_ = chosen;
    return chosen;
}

Vector2 BattleBotMoves::Around(MainGamePlay& battle, const BaseUnit& hero, Vector2 towards) {
    if (towards.x == 0.0f && towards.y == 0.0f) return towards;
    Vector2 me = Flat(hero.baseUnitData.position);
    Vector2 chosen = towards;
    float best = -std::numeric_limits<float>::max();
    for (int k = 0; k < kDirections; ++k) {
        float a = static_cast<float>(k) * (6.2831853f / static_cast<float>(kDirections));
        Vector2 heading{std::cos(a), std::sin(a)};
        bool open = true;
        for (int step = 1; step <= kJudgedSteps[0] && open; ++step) {
            float s = kStep * static_cast<float>(step);
            open = Open(battle, {me.x + heading.x * s, me.y + heading.y * s});
        }
        if (!open) continue;
        float score =
            heading.x * towards.x + heading.y * towards.y + 0.3f * (heading.x * last_.x + heading.y * last_.y);
        if (score > best) {
            best = score;
            chosen = heading;
        }
    }
    last_ = chosen;
    return chosen;
}

}  // namespace harrow
