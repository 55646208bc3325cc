#include "tests/play/battle_commands_moves.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "game/ai/pathfinding/grid.h"
#include "game/ai/pathfinding/grid_node.h"
#include "game/ai/pathfinding/pathfinding_grid_setup.h"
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
// Within this of its goal the hero is there; a door reaches half a unit round its middle.
constexpr float kArrived = 0.15f;
// A walk heads for the farthest cell of its way, this many cells on at most, that a straight line reaches.
constexpr int kLookAhead = 12;
constexpr float kSightStep = 0.1f;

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

// The path grid's cells as the hero may walk them.
struct Cells {
    const Grid<GridNode>& grid;
    int typeMove;

    bool Open(int x, int y) const {
        const GridNode* node = grid.GetGridObject(x, y);
        return node && BattleMainGame::CheckCanMove(typeMove, node->typeNode);
    }
    Vector2Int At(Vector2 p) const {
        Vector2Int c;
        grid.GetXY({p.x, p.y, 0.0f}, c.x, c.y);
        return c;
    }
    Vector2 Middle(Vector2Int c) const {
        Vector3 p = grid.GetWorldPosition(c.x, c.y);
        return {p.x, p.y};
    }
    size_t Slot(Vector2Int c) const { return static_cast<size_t>(c.y) * static_cast<size_t>(grid.GetWidth()) + c.x; }
    // A step to a neighbour: a diagonal one only past two open sides, so that it never cuts an obstacle's corner.
    bool CanStep(Vector2Int from, Vector2Int d) const {
        Vector2Int to{from.x + d.x, from.y + d.y};
        if (!Open(to.x, to.y)) return false;
        return d.x == 0 || d.y == 0 || (Open(from.x + d.x, from.y) && Open(from.x, from.y + d.y));
    }
    bool InSight(Vector2 a, Vector2 b) const {
        int steps = std::max(1, static_cast<int>(Length({b.x - a.x, b.y - a.y}) / kSightStep));
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            Vector2Int c = At({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            if (!Open(c.x, c.y)) return false;
        }
        return true;
    }
};

constexpr Vector2Int kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Steps from every cell to the goal's cell, breadth first; -1 where there is no way.
std::vector<int> StepsTo(const Cells& cells, Vector2Int goal) {
    std::vector<int> steps(static_cast<size_t>(cells.grid.GetWidth()) * cells.grid.GetHeight(), -1);
    if (!cells.Open(goal.x, goal.y)) return steps;
    std::deque<Vector2Int> todo{goal};
    steps[cells.Slot(goal)] = 0;
    while (!todo.empty()) {
        Vector2Int c = todo.front();
        todo.pop_front();
        for (Vector2Int d : kNeighbours) {
            Vector2Int n{c.x + d.x, c.y + d.y};
            if (!cells.CanStep(c, d) || steps[cells.Slot(n)] >= 0) continue;
            steps[cells.Slot(n)] = steps[cells.Slot(c)] + 1;
            todo.push_back(n);
        }
    }
    return steps;
}

// The cells from the hero's own one to the goal, each one step nearer; none when no way leads there. A hero
// pressed into a wall cell starts from the open neighbours of it.
std::optional<std::vector<Vector2Int>> WayFrom(const Cells& cells, Vector2Int from, Vector2Int goal) {
    std::vector<int> steps = StepsTo(cells, goal);
    std::vector<Vector2Int> way;
    Vector2Int c = from;
    int left = cells.Open(c.x, c.y) ? steps[cells.Slot(c)] : std::numeric_limits<int>::max();
    while (left != 0) {
        std::optional<Vector2Int> next;
        for (Vector2Int d : kNeighbours) {
            Vector2Int n{c.x + d.x, c.y + d.y};
            bool step = cells.Open(c.x, c.y) ? cells.CanStep(c, d) : (d.x == 0 || d.y == 0) && cells.Open(n.x, n.y);
            if (!step || steps[cells.Slot(n)] < 0 || steps[cells.Slot(n)] >= left) continue;
            next = n;
            left = steps[cells.Slot(n)];
        }
        if (!next) return std::nullopt;
        c = *next;
        way.push_back(c);
    }
    return way;
}

}  // namespace

Vector2 BattleBotMoves::WalkTo(MainGamePlay& battle, const BaseUnit& hero, Vector2 goal) {
    Vector2 me = Flat(hero.baseUnitData.position);
    Vector2 d{goal.x - me.x, goal.y - me.y};
    float distance = Length(d);
    if (distance < kArrived) return last_ = Vector2{};
    Vector2 towards{d.x / distance, d.y / distance};
    PathfindingGridSetup* setup = battle.pathfindingGridSetup.TryGet();
    if (!setup || !setup->pathfindingGrid) return Around(battle, hero, towards);
    Cells cells{*setup->pathfindingGrid, hero.infoUnit.typeMoveUnit};
    if (cells.InSight(me, goal)) return last_ = towards;
    std::optional<std::vector<Vector2Int>> way = WayFrom(cells, cells.At(me), cells.At(goal));
    if (!way || way->empty()) return Around(battle, hero, towards);
    // The first cell always counts: a hero pressed against a wall may not see the middle of the next one.
    Vector2 aim = cells.Middle(way->front());
    for (size_t i = 1; i < way->size() && i < kLookAhead; ++i) {
        Vector2 p = cells.Middle((*way)[i]);
        if (cells.InSight(me, p)) aim = p;
    }
    Vector2 a{aim.x - me.x, aim.y - me.y};
    float length = Length(a);
    if (length <= 0.0f) return Around(battle, hero, towards);
    return last_ = Vector2{a.x / length, a.y / length};
}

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
