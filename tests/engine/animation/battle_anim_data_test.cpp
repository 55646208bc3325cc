// The battle's animation data, read from resources/ with no window. The unit drivers find animations, states,
// skins and key events by name and call back through clip events by name, so a misspelt or missing one costs a
// hit that never lands or an attack that never ends; these tests hold the data to the names the drivers use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animation_components.h"
#include "engine/animation/skeleton/skeleton_clip.h"
#include "engine/animation/sprite_animator.h"
#include "engine/assets/resources.h"
#include "tests/engine/animation/skeleton_fixture.h"

namespace harrow {
namespace {

// Adds to the skeleton fixture a Sprite loader that needs no window, and helpers that reduce clips
// and playback to lists of names the tests can compare.
class BattleAnimDataTest : public SkeletonTest {
protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        RegisterAnimationComponents();
        ASSERT_TRUE(Resources::FindRoot(nullptr));
        // No window here: a sprite that a clip keys is a bare stand-in, made only when its art file exists.
        Resources::RegisterLoader(typeid(Sprite), [](std::string_view path) -> std::shared_ptr<Object> {
            if (!Resources::Exists(path, {".svg", ".png"})) return nullptr;
            return std::make_shared<Sprite>(std::string(path), nullptr, Rect{}, SpriteSettings{});
        });
    }
    void TearDown() override {
        // Loaded resources go before the base fixture is torn down, so the next test loads its
        // data afresh.
        Resources::UnloadAll();
        SkeletonTest::TearDown();
    }

    // Names of the clip's events in their stored order. A state without a clip also gives an empty
    // list, so a test that expects no events has to check the clip itself, as the hero test does.
    static std::vector<std::string> Operations(const AnimatorState& state) {
        std::vector<std::string> out;
        if (const SpriteClip* clip = state.clip.TryGet()) {
            for (const auto& e : clip->events) out.push_back(e.operation);
        }
        return out;
    }

    // Turns the negative index of an unknown name into null. The pointer leads into the data's own
    // state list, so it is good only while that data stays loaded.
    static const AnimatorState* FindState(const SpriteAnimatorData& data, const std::string& name) {
        int i = data.FindState(name);
        return i < 0 ? nullptr : &data.states[i];
    }

    // Plays a clip once and reports the key events and the completion it delivered.
    std::vector<std::string> PlayOnce(SkeletonAnimator& a, const std::string& clip) {
        // Recorded events pile up in the fixture's log; clearing it first keeps the previous
        // clip's entries out of the counts.
        log.clear();
        a.SetAnimation(0, clip, false);
        // Goes slightly past the end so that rounding cannot leave the clip just short of
        // completing: a clip of 1 s is advanced by 1.02 s.
        a.Advance(a.Data()->ClipDuration(clip) + 0.02f);
        return log;
    }
};

TEST_F(BattleAnimDataTest, BothZombiesCarryTheClipsSkinsAndKeyEventsTheDriverNames) {
    struct Case {
        const char* rig;
        std::vector<std::string> attacks;
        std::vector<std::string> others;
    };
    // Clips under attacks are played and their events counted; those under others are only looked
    // up by name. The two rigs differ: the walker has a third attack, the spitter a reload.
    const Case cases[] = {
        {"Anim/Battle/Walker/walker", {"attack1", "attack2", "attack3"}, {"idle", "run", "hit", "die", "die2"}},
        {"Anim/Battle/Spitter/spitter", {"attack1", "attack2"}, {"idle", "run", "hit", "die", "die2", "reload"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rig);
        Ref<Skeleton> rig = Resources::Load<Skeleton>(c.rig);
        ASSERT_TRUE(rig);
        SceneObject& o = CreateObject(c.rig);
        auto& a = o.AddComponent<SkeletonAnimator>();
        a.autoAdvance = false;
        a.SetSkeleton(rig);
        Record(a);
        EXPECT_TRUE(a.SetSkin("skin1"));
        EXPECT_TRUE(a.SetSkin("skin2")) << "the rank skin";
        for (const std::string& name : c.others) EXPECT_TRUE(rig->FindClip(name)) << name;
        for (const std::string& name : c.attacks) {
            std::vector<std::string> seen = PlayOnce(a, name);
            // An attack may strike several times in one clip, so one strike or more passes, while
            // the completion must come exactly once.
            EXPECT_GE(std::count(seen.begin(), seen.end(), name + ":attack"), 1) << name << " never strikes";
            EXPECT_EQ(std::count(seen.begin(), seen.end(), name + ":complete"), 1) << name << " never ends";
        }
        // The skill has to report through its own events. An attack event in this clip would count
        // as an ordinary strike, so its number must be zero.
        std::vector<std::string> skill = PlayOnce(a, "skill1");
        EXPECT_EQ(std::count(skill.begin(), skill.end(), "skill1:skill"), 1);
        EXPECT_EQ(std::count(skill.begin(), skill.end(), "skill1:effect"), 1);
        EXPECT_EQ(std::count(skill.begin(), skill.end(), "skill1:attack"), 0) << "skill and attack events differ";
    }
}

TEST_F(BattleAnimDataTest, TheHeroHasEveryStateAndItsClipsCallTheDriverByName) {
    Ref<SpriteAnimatorData> hero = Resources::Load<SpriteAnimatorData>("Anim/Battle/Hero/hero");
    ASSERT_TRUE(hero);
    // The lists are compared whole, order included: attack1 with its two operations swapped fails,
    // and so does an extra event in idle, whose list is empty.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"idle", {}},
        {"run", {}},
        {"hit", {}},
        {"disobey", {}},
        {"idle_onMount", {}},
        {"die", {"ActiveDropItemUnitDie"}},
        {"appear", {"EndAnimAppearActive"}},
        {"charge", {"EndAnimChargeActive"}},
        {"attack1", {"ActiveAttack", "EndAnimAttackActive"}},
        {"skill1", {"ActiveSkill", "EndAnimSkillActive"}},
        {"skill2", {"ActiveSkill", "EndAnimSkillActive"}},
    };
    for (const auto& [name, operations] : cases) {
        const AnimatorState* state = FindState(*hero, name);
        ASSERT_TRUE(state) << name;
        // Without this check a state with no clip would pass wherever the expected list is empty.
        ASSERT_TRUE(state->clip) << name;
        EXPECT_EQ(Operations(*state), operations) << name;
    }
    // The unit lifts mainHeight and tilts rotate, and the aim turns the hand: a clip keying them would fight it.
    for (const AnimatorState& state : hero->states) {
        for (const SpriteClipCurve& curve : state.clip->curves) {
            // Searching backwards from position 0 makes this a prefix test. A path like
            // mainHeight/rotate/body/hand passes here and is caught by the next line, while
            // mainHeight/rotate alone fails here.
            EXPECT_EQ(curve.path.rfind("mainHeight/rotate/body", 0), 0u) << state.name << " keys " << curve.path;
            EXPECT_EQ(curve.path.find("/hand"), std::string::npos) << state.name << " keys the hand the aim turns";
        }
    }
}

TEST_F(BattleAnimDataTest, TheHeroFlashesOnAHitAndGoesBackToWhatItWasDoing) {
    // Two starting states show that the flash returns to the state it came from and not to one
    // fixed state. The loop variable is a std::string so that the suffix can be appended to it.
    for (const std::string from : {"idle", "run"}) {
        SceneObject& o = CreateObject("hero " + from);
        auto& animator = o.AddComponent<SpriteAnimator>();
        animator.controller = Resources::Load<SpriteAnimatorData>("Anim/Battle/Hero/hero");
        ASSERT_TRUE(animator.controller);
        animator.Play(from);
        Frames(2);
        animator.SetTrigger("fxHit");
        // A single frame must be enough for the trigger to take effect; the 30 frames after it
        // must be enough for the flash to end.
        Frames(1);
        EXPECT_EQ(animator.CurrentState(), from + "_flash");
        Frames(30);
        EXPECT_EQ(animator.CurrentState(), from);
    }
}

TEST_F(BattleAnimDataTest, EveryGunFiresOnItsTriggerAndSettlesBackToIdle) {
    for (int id : {17, 18, 19, 24}) {
        SCOPED_TRACE(id);
        SceneObject& gun = CreateObject("gun " + std::to_string(id));
        CreateObject("Img", &gun.GetTransform());
        auto& animator = gun.AddComponent<SpriteAnimator>();
        // The controller's path is built from the id, so 17 loads Anim/Battle/Guns/gun17.
        animator.controller = Resources::Load<SpriteAnimatorData>("Anim/Battle/Guns/gun" + std::to_string(id));
        ASSERT_TRUE(animator.controller);
        Frames(1);
        EXPECT_EQ(animator.CurrentState(), "idle");
        animator.SetTrigger("triggerFire");
        Frames(1);
        EXPECT_EQ(animator.CurrentState(), "fire");
        // No second trigger is set: the way back to idle has to come from the controller itself.
        Frames(30);
        EXPECT_EQ(animator.CurrentState(), "idle");
    }
}

TEST_F(BattleAnimDataTest, EffectsEndWithTheEventsTheirPlayersCall) {
    for (const char* name : {"hit1", "hit2", "hit3", "hit4", "hit5", "flash1", "flash2", "flash3", "dust", "explosion",
                             "explosion_box", "explosion_poison", "explosion_nitro", "explosion_vehicle", "smash"}) {
        SCOPED_TRACE(name);
        Ref<SpriteAnimatorData> effect =
            Resources::Load<SpriteAnimatorData>(std::string("Anim/Battle/Effects/") + name);
        ASSERT_TRUE(effect);
        const AnimatorState* one = FindState(*effect, "effectOne");
        const AnimatorState* loop = FindState(*effect, "effectLoop");
        ASSERT_TRUE(one && loop);
        // Hits and explosions are heard as they start; every one-shot hides itself at its end.
        const std::string kind = name;
        // The prefix covers the variants too: explosion_box is expected to call PlaySFX and then
        // Hide, while smash, dust and the flashes call Hide alone.
        const bool sounds = kind.starts_with("hit") || kind.starts_with("explosion");
        const std::vector<std::string> expected =
            sounds ? std::vector<std::string>{"PlaySFX", "Hide"} : std::vector<std::string>{"Hide"};
        EXPECT_EQ(Operations(*one), expected);
        // The looping variant is held to its loop flag; its events are not compared.
        EXPECT_TRUE(loop->clip->loop);
    }
    // Blood is tested apart because it is looked up by other state names: blood1, blood2 and hide
    // in place of effectOne and effectLoop.
    Ref<SpriteAnimatorData> blood = Resources::Load<SpriteAnimatorData>("Anim/Battle/Effects/blood");
    ASSERT_TRUE(blood);
    for (const char* splash : {"blood1", "blood2"}) {
        ASSERT_TRUE(FindState(*blood, splash));
        EXPECT_EQ(Operations(*FindState(*blood, splash)), std::vector<std::string>{"SetIndexLayerBloodEnd"});
    }
    SceneObject& o = CreateObject("blood");
    auto& animator = o.AddComponent<SpriteAnimator>();
    animator.controller = blood;
    Frames(1);
    // The trigger is spelled Hide and the state it leads to hide; the names differ in case and
    // both must match exactly.
    animator.SetTrigger("Hide");
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "hide");
    // The clip reached through the trigger must carry DestroyAnim as its one event, unlike the
    // splashes, which end with SetIndexLayerBloodEnd.
    EXPECT_EQ(Operations(*FindState(*blood, "hide")), std::vector<std::string>{"DestroyAnim"});
}

}  // namespace
}  // namespace harrow
