/*
 * Reads a running battle into a hash and text lines, and plays a run by pushing input events as a
 * finger would. The readers look up the battle or scene anew on each call and give 0 or an empty
 * list when there is none. The autoplay loop lets BattleFlow report an outcome or answer a popup,
 * and otherwise turns a heading from BattleBotMoves into a press, lean or release of finger 0.
 * Whether that finger is down is carried from pass to pass, so that it is lifted before an answer
 * and before the return.
 */
#include "tests/play/battle_commands.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/text/text.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/combat/guns/line_direc_atk.h"
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"
#include "tests/play/battle_commands_moves.h"
#include "tests/play/run_watch.h"

namespace harrow {
namespace {

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
// Play time is counted in these steps, not measured: 10 seconds are about 600 passes of the loop,
// however long they take to run.
constexpr float kFrame = 1.0f / 60.0f;
// The bot holds its finger here (reference pixels) and leans it this far towards where it wants to go.
const Vector2 kStickCentre{380.0f, 820.0f};
constexpr float kStickReach = 90.0f;

void Mix(uint64_t& h, const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= kFnvPrime;
    }
}

// Hashes the value's raw bytes, so it suits types without padding; 0 and -0 compare equal as
// floats but hash differently.
template <class T>
void Mix(uint64_t& h, T value) {
    Mix(h, &value, sizeof value);
}

BaseUnit* Hero(MainGamePlay& battle) {
    return battle.GetUnitDic(battle.keyUnitControl);
}

bool HeroLost(MainGamePlay& battle) {
    BaseUnit* hero = Hero(battle);
    return !hero || hero->trangThaiBeHitData.isDie || hero->unitHpData.hp <= 0;
}

}  // namespace

uint64_t BattleUnitHash() {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // A battle without live units gives kFnvOffset instead, which tells it apart from no battle.
    if (!battle) return 0;
    uint64_t h = kFnvOffset;
    for (const auto& [key, ref] : battle->dicCountUnit) {
        BaseUnit* unit = ref.TryGet();
        if (!unit || !unit->Owner().ActiveInHierarchy()) continue;
        Mix(h, key);
        Mix(h, unit->baseUnitData.position.x);
        Mix(h, unit->baseUnitData.position.y);
        Mix(h, unit->unitHpData.hp);
    }
    return h;
}

std::vector<std::string> HeroPieceColours(std::vector<std::string>& tinted) {
    // What reads as full: a colour key written as a byte.
    constexpr float kFull = 1.0f - 1.0f / 512.0f;
    std::vector<std::string> lines;
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // Each link may be missing and passes null on to the next, so the one test of body covers them
    // all.
    BaseUnit* hero = battle ? Hero(*battle) : nullptr;
    OtherHelpUnit* parts = hero ? hero->Owner().GetComponent<OtherHelpUnit>() : nullptr;
    Transform* anim = parts ? parts->trAnimUnit.TryGet() : nullptr;
    Transform* body = anim ? anim->Find("mainHeight/rotate/body") : nullptr;
    if (!body) return lines;
    for (SpriteRenderer* piece : body->Owner().GetComponentsInChildren<SpriteRenderer>()) {
        const Color c = piece->color;
        const std::string& name = piece->Owner().Name();
        lines.push_back(Format("piece {0} {1:F3} {2:F3} {3:F3} {4:F3}", name, c.r, c.g, c.b, c.a));
        // A byte of 254 is 0.996, under the limit of 0.998, and counts as tinted. Alpha has no
        // say, and names are added to what the caller's list already holds.
        if (c.r < kFull || c.g < kFull || c.b < kFull) tinted.push_back(name);
    }
    return lines;
}

std::vector<std::string> ArmoryLooks(int& live, int& spent) {
    // The picture the crate shows once opened.
    constexpr const char* kOpenCrate = "Art/Home/chest_open";
    // Set before the early return, so that without a scene the caller reads 0 and not old counts.
    live = spent = 0;
    std::vector<std::string> lines;
    if (!Scenes::HasActive()) return lines;
    for (Transform* root : Scenes::Active().Roots()) {
        Transform* glow = root->Find("Glow");
        Transform* crate = root->Find("Crate");
        SpriteRenderer* crateSprite = crate ? crate->Owner().GetComponent<SpriteRenderer>() : nullptr;
        if (!glow || !crateSprite || !root->Owner().ActiveInHierarchy()) continue;
        const bool lit = glow->Owner().ActiveInHierarchy();
        const std::string picture = crateSprite->sprite ? crateSprite->sprite->Name() : "(none)";
        lines.push_back(Format("armory glow {0} crate {1}", lit ? "shown" : "hidden", picture));
        const bool open = picture == kOpenCrate;
        // A chest lit but open, or unlit but shut, is listed yet counted in neither, so the two
        // counts can add up to less than the lines.
        if (lit && !open) ++live;
        if (!lit && open) ++spent;
    }
    return lines;
}

namespace {

template <class Mark>
void ListMarks(const char* kind, std::vector<std::string>& lines) {
    // Needs an active scene, which AttackMarks checks before it calls.
    for (Mark* mark : Scenes::Active().FindComponents<Mark>()) {
        if (!mark->Owner().ActiveInHierarchy()) continue;
        const BaseUnit* owner = mark->owner.TryGet();
        lines.push_back(owner ? Format("mark {0} of unit {1} key {2}", kind, owner->idUnit, owner->keyDicMain)
                              : Format("mark {0} of nobody", kind));
    }
}

}  // namespace

std::vector<std::string> AttackMarks() {
    std::vector<std::string> lines;
    if (!Scenes::HasActive()) return lines;
    ListMarks<RangeAtkCB>("area", lines);
    ListMarks<LineDirecAtk>("line", lines);
    return lines;
}

std::string AutoplayBattle(float seconds, const std::function<void()>& frameOnly, VideoChoice videos, bool still,
                           RunWatch* watch, bool stillAtBoss) {
    // The flow's answers run on this wrapper too, so the watch also samples the frames spent on
    // popups.
    const std::function<void()> frame = [&] {
        frameOnly();
        if (watch) watch->Sample(kFrame);
    };
    bool held = false;
    BattleBotMoves moves;
    std::string result = "timeout";
    BattleFlow flow(videos);
    for (float t = 0.0f; t < seconds; t += kFrame) {
        if (std::optional<std::string> outcome = flow.Outcome()) {
            result = *outcome;
            break;
        }
        MainGamePlay* battle = MainGamePlay::Instance.TryGet();
        // Without the key test a battle that has no hero yet would count as lost, since HeroLost
        // treats a missing unit as a fallen one.
        if (battle && battle->keyUnitControl > 0 && HeroLost(*battle) && !GameplayPanel::instance()) {
            result = "lost";
            break;
        }
        if (flow.NeedsAnswer()) {
            // The finger leaves the stick a frame before it taps, or the tap would wait behind the release.
            if (held) {
                InputQueue::Push(InputEvent::Release(0, Input::ReferenceToScreen(kStickCentre)));
                held = false;
                frame();
            }
            flow.Answer(frame);
            continue;
        }
        BaseUnit* hero = battle ? Hero(*battle) : nullptr;
        std::optional<Vector2> walk = flow.Walk();
        const bool standing = still || (stillAtBoss && watch && watch->Fighting());
        bool fighting = hero && Config::stageGamePlay == Config::STAGE_GAMEPLAY_PLAYING && !standing;
        // A walk comes first, so the hero still goes to the doors when it is told to stand in
        // fights.
        Vector2 wish = walk ? moves.WalkTo(*battle, *hero, *walk) : fighting ? moves.Choose(*battle, *hero) : Vector2{};
        bool steer = wish.x != 0.0f || wish.y != 0.0f;
        // The first pass only puts the finger down on the centre; the lean follows on the next
        // one, as a move from there.
        if (steer && !held) {
            InputQueue::Push(InputEvent::Move(Input::ReferenceToScreen(kStickCentre)));
            InputQueue::Push(InputEvent::Press(0, Input::ReferenceToScreen(kStickCentre)));
            held = true;
        } else if (steer) {
            // Screen y grows downwards.
            Vector2 at{kStickCentre.x + wish.x * kStickReach, kStickCentre.y - wish.y * kStickReach};
            // A heading of (0, 1), up in the world, gives (380, 820 - 90) = (380, 730).
            InputQueue::Push(InputEvent::Move(Input::ReferenceToScreen(at)));
        } else if (held) {
            InputQueue::Push(InputEvent::Release(0, Input::ReferenceToScreen(kStickCentre)));
            held = false;
        }
        frame();
    }
    // A break or a timeout can leave the finger down; the extra frame gives the game a chance to
    // take in the release.
    if (held) {
        InputQueue::Push(InputEvent::Release(0, Input::ReferenceToScreen(kStickCentre)));
        frame();
    }
    return result;
}

}  // namespace harrow
