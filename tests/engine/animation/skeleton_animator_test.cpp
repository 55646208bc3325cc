/*
 * Plays the clips of a small inline rig on SkeletonAnimators and checks the order of their events,
 * the resulting pose and the refusal of bad rigs. Most tests turn self-advancing off and call
 * Advance with chosen steps, so each event time and blend can be computed by hand. Deliveries go
 * through Record into the fixture's one log, which is then compared as a list of strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/animation/skeleton_fixture.h"

namespace harrow {
namespace {

using Strings = std::vector<std::string>;

TEST_F(SkeletonTest, KeyEventsOfALoopArriveOnceEachWhateverTheSteps) {
    // 2.125 s of a 0.5 s walk: steps at 0, .5, 1, 1.5, 2; attacks at .25, .75, 1.25, 1.75; four loops complete.
    Strings expected = {"walk:start"};
    // A loop's complete comes before the step at 0 of the next loop, although both fall on the
    // same moment.
    for (int loop = 0; loop < 4; loop++) {
        for (const char* s : {"walk:step", "walk:attack", "walk:complete"}) expected.push_back(s);
    }
    // The fifth loop gets only 0.125 s, enough for its step at 0 but not for its attack at 0.25.
    expected.push_back("walk:step");
    // Each pattern adds up to 2.125 s: small even steps, steps longer than two loops, zero steps
    // around a long one, and uneven ones. Zero steps must neither repeat nor swallow the event at
    // 0.
    const std::vector<std::vector<float>> patterns = {std::vector<float>(17, 0.125f),
                                                      {1.0625f, 1.0625f},
                                                      {0.0f, 2.125f, 0.0f},
                                                      {1.067f, 1.058f},
                                                      {0.25f, 0.0f, 1.875f}};
    for (const auto& steps : patterns) {
        // The log belongs to the fixture, so what the previous pattern's animator wrote must go
        // first.
        log.clear();
        SkeletonAnimator& a = MakeAnimator("walker");
        Record(a);
        a.SetAnimation(0, "walk", true);
        for (float s : steps) a.Advance(s);
        EXPECT_EQ(log, expected) << "steps of " << steps[0];
    }
}

TEST_F(SkeletonTest, ALongStepPlaysTheQueuedClipOnInTheSameCall) {
    SkeletonAnimator& a = MakeAnimator("walker");
    Record(a);
    a.SetAnimation(0, "attack", false);
    // The rig's default mix of 0 applies from attack to walk, so walk starts exactly when attack
    // ends, with no overlap.
    a.AddAnimation(0, "walk", true, 0.0f);
    a.Advance(1.067f);  // attack ends at 0.6; walk then runs 0.467 s: its step at 0 and its attack at 0.25
    EXPECT_EQ(log, (Strings{"attack:start", "attack:attack", "attack:complete", "attack:end", "walk:start", "walk:step",
                            "walk:attack"}));
    EXPECT_EQ(a.Current(0)->Name(), "walk");
    EXPECT_NEAR(a.Current(0)->TrackTime(), 0.467f, 1e-5f);
}

TEST_F(SkeletonTest, AHandlerThatRestartsTheClipNeitherLosesNorDoublesItsEvent) {
    SkeletonAnimator& a = MakeAnimator("walker");
    Record(a);
    int restarts = 0;
    a.EventFired.Add([&](TrackEntry&, const ClipEvent& e) {
        // The counter lets only the first attack event restart the clip; otherwise each new attack
        // would be restarted at its own event and never complete.
        if (e.data == rig->FindEvent("attack") && restarts++ == 0) a.SetAnimation(0, "attack", false);
    });
    a.SetAnimation(0, "attack", false);
    a.Advance(1.067f);  // the first attack's event restarts it; the old entry delivers nothing more
    a.Advance(1.067f);
    // The last attack has a complete but no end, because nothing replaces it on the track.
    EXPECT_EQ(log, (Strings{"attack:start", "attack:attack", "attack:end", "attack:start", "attack:attack",
                            "attack:complete"}));
}

TEST_F(SkeletonTest, AHandlerMayQueueAndReleaseItsObjectMidStep) {
    SkeletonAnimator& a = MakeAnimator("walker");
    Record(a);
    auto entry = a.SetAnimation(0, "walk", true);
    // Completed fires at 0.5, in the middle of the 0.75 s step. The rest of that step must still
    // deliver the second loop's step and attack, even though the handler has just switched its own
    // object off and destroyed it.
    entry->Completed.Add([&](TrackEntry&) {
        a.AddAnimation(0, "attack", false, 0.0f);
        a.Owner().SetActive(false);
        // The test goes on using the animator after this call, so it relies on Destroy not freeing
        // the object at once. The single frame at the end lets the scene run on after it.
        Destroy(a.Owner());
    });
    a.Advance(0.75f);
    EXPECT_EQ(log, (Strings{"walk:start", "walk:step", "walk:attack", "walk:complete", "walk:step", "walk:attack"}));
    // The loop in progress ends at 1.0; the queued attack starts 0.1 s before, to blend in, and reaches 0.35 s.
    a.Advance(0.5f);
    // Without two entries, end() - 2 below would point before the start of the log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(Strings(log.end() - 2, log.end()), (Strings{"attack:start", "attack:attack"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "walk:end"), 1);
    Frames(1);
}

TEST_F(SkeletonTest, EventsCompareByIdentityAndUnknownNamesNeverMatch) {
    SkeletonAnimator& a = MakeAnimator("walker");
    const EventData* attack = rig->FindEvent("attack");
    const EventData* missing = rig->FindEvent("no such event");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(missing, nullptr);
    std::vector<int> payloads;
    int matchedMissing = 0;
    a.EventFired.Add([&](TrackEntry&, const ClipEvent& e) {
        // The walk's event at 0.25 carries its own int 7. The attack clip's event at 0.3 has none,
        // and the rig declares no int for it either, so 0 arrives.
        if (e.data == attack) payloads.push_back(e.intValue);
        // A failed lookup gives null, and a delivered event must not compare equal to it.
        if (e.data == missing) matchedMissing++;
    });
    a.SetAnimation(0, "walk", true);
    a.Advance(0.3f);
    a.SetAnimation(0, "attack", false);
    a.Advance(0.4f);
    EXPECT_EQ(payloads, (std::vector<int>{7, 0})) << "the clip's payload, else the declared one";
    EXPECT_EQ(matchedMissing, 0);
}

TEST_F(SkeletonTest, AnimatorsAdvanceThemselvesWithNoWindowAndNoDrawing) {
    SkeletonAnimator& a = MakeAnimator("walker", true);
    Record(a);
    a.timeScale = 2.0f;
    a.SetAnimation(0, "walk", true);
    // 1/64 s is exact in binary, so 32 frames at double speed come to exactly 1 s and the second
    // loop's end is not missed by rounding.
    Frames(32, 1.0f / 64.0f);  // 0.5 s at double speed: two loops
    EXPECT_EQ(std::count(log.begin(), log.end(), "walk:complete"), 2);
    a.autoAdvance = false;
    // With autoAdvance off, frames alone must no longer move the clip, so the count stays at 2.
    Frames(32, 1.0f / 64.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "walk:complete"), 2);
}

TEST_F(SkeletonTest, TwoCharactersShareTheRigAndDifferBySkinAndPose) {
    SkeletonAnimator& first = MakeAnimator("first");
    SkeletonAnimator& second = MakeAnimator("second");
    EXPECT_TRUE(second.SetSkin("green"));
    // An unknown skin is refused and the green one stays, as the body sprite below shows.
    EXPECT_FALSE(second.SetSkin("purple"));
    first.SetAnimation(0, "walk", true);
    second.SetAnimation(0, "attack", false);
    // At 0.25 the walk's arm is at its highest, y 10, which at 100 rig units a world unit gives
    // 0.1.
    first.Advance(0.25f);
    second.Advance(0.25f);
    EXPECT_EQ(first.Data(), second.Data());
    EXPECT_EQ(first.AttachmentOf(0)->spritePath, "Art/T/body");
    EXPECT_EQ(second.AttachmentOf(0)->spritePath, "Art/T/body_green");
    // The green skin has no entry for the hand, so the lookup falls back to the default skin.
    EXPECT_EQ(second.AttachmentOf(1)->spritePath, "Art/T/fist") << "keyed by the clip, found in the default skin";
    EXPECT_NEAR(first.Pose().bones[1].rotation, 20.0f, 1e-4f);
    EXPECT_NEAR(first.Pose().bones[1].y, 10.0f, 1e-4f);
    EXPECT_NEAR(second.Pose().bones[1].rotation, -20.0f, 1e-4f);
    EXPECT_NEAR(first.BoneWorldPosition("arm").y, 0.1f, 1e-5f) << "100 rig units a world unit";
}

TEST_F(SkeletonTest, AMixBlendsFromTheOldClipAndAHardCutSkipsIt) {
    for (float mix : {0.1f, 0.0f}) {
        SkeletonAnimator& a = MakeAnimator("walker");
        Record(a);
        a.SetAnimation(0, "walk", true);
        a.Advance(0.1f);
        auto attack = a.SetAnimation(0, "attack", false);
        EXPECT_FLOAT_EQ(attack->mixDuration, 0.1f) << "from the rig's walk>attack";
        // Changed after SetAnimation but before the next Advance, so the new length holds for the
        // whole blend; 0 makes it a hard cut.
        attack->mixDuration = mix;
        a.Advance(0.05f);
        float expected = mix > 0.0f ? 0.0f : -20.0f;  // halfway between +20 and -20, or the attack's own pose
        EXPECT_NEAR(a.Pose().bones[1].rotation, expected, 1e-3f) << mix;
        // 0.15 s after the change the 0.1 s mix is over too, so both cases show the attack's own
        // pose and walk has ended once.
        a.Advance(0.1f);
        EXPECT_NEAR(a.Pose().bones[1].rotation, -20.0f, 1e-3f);
        EXPECT_EQ(std::count(log.begin(), log.end(), "walk:end"), 1);
        log.clear();
    }
}

// A hit flash keys the body red; a state that keys no colour must bring the rest colour back, at once after a
// hard cut and through the mix after a blended one.
TEST_F(SkeletonTest, AStateWithoutColourKeysLeavesTheColourAtRestAfterACutShortFlash) {
    std::string withHit = kTestRig;
    // Replaces the first match only. The searched text must stand in kTestRig exactly as written
    // here, since replace throws when find returns npos; a change to the rig's wording has to be
    // repeated in these calls.
    auto replace = [&withHit](const std::string& from, const std::string& to) {
        withHit.replace(withHit.find(from), from.size(), to);
    };
    replace(R"("attack": "Anim/T/attack"})", R"("attack": "Anim/T/attack", "hit": "Anim/T/hit"})");
    replace(R"("walk>attack": 0.1)", R"("walk>attack": 0.1, "hit>attack": 0.2)");
    std::map<std::string, std::string> clips = TestClips();
    clips["Anim/T/hit"] = R"({"duration": 0.3,
        "slots": {"body": {"color": [[0, "ffffff"], [0.05, "ff0000"], [0.3, "ff0000"]]}}})";
    std::string error;
    std::shared_ptr<Skeleton> flashing = ReadTestRig(withHit, error, clips);
    ASSERT_TRUE(flashing) << error;
    struct Case {
        const char* next;
        float afterCut, green;  // seconds into the next state, the body's green then
    };
    // No mix is given for hit>walk, so the default 0 brings green back to 1 at once. hit>attack
    // takes 0.2 s: after 0.1 s green is halfway from 0 to 1, after 0.2 s it is 1.
    const Case cases[] = {{"walk", 0.0f, 1.0f}, {"attack", 0.1f, 0.5f}, {"attack", 0.2f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.next) + " after " + std::to_string(c.afterCut));
        SkeletonAnimator& a = MakeAnimator("hero");
        a.SetSkeleton(Ref<Skeleton>(flashing.get()));
        a.SetAnimation(0, "hit", false);
        // The clip's second colour key, at 0.05 s, is pure red, so green has just reached 0.
        a.Advance(0.05f);
        ASSERT_NEAR(a.Pose().slots[0].color.g, 0.0f, 1e-4f) << "the flash is on";
        a.SetAnimation(0, c.next, true);
        // Advance runs even for 0 s, since the walk case checks the pose straight after the cut.
        a.Advance(c.afterCut);
        EXPECT_NEAR(a.Pose().slots[0].color.g, c.green, 1e-3f);
        a.Advance(0.5f);
        EXPECT_NEAR(a.Pose().slots[0].color.g, 1.0f, 1e-4f) << "at rest once the flash is gone";
    }
}

TEST_F(SkeletonTest, TheSetupPoseAndAttachmentsByName) {
    SkeletonAnimator& a = MakeAnimator("walker");
    EXPECT_TRUE(a.SetAttachment("hand", "fist"));
    EXPECT_EQ(a.AttachmentOf(1)->name, "fist");
    EXPECT_TRUE(a.SetAttachment("hand", ""));
    EXPECT_EQ(a.AttachmentOf(1), nullptr);
    EXPECT_FALSE(a.SetAttachment("tail", "x"));
    a.SetSlotsToSetupPose();
    EXPECT_EQ(a.AttachmentOf(1)->name, "hand");
    // The slot's colour ffffff80 ends in alpha 0x80, which is 128 of 255.
    EXPECT_FLOAT_EQ(a.Pose().slots[1].color.a, 128 / 255.0f);
    // An unknown clip name gives a null entry and leaves the track empty.
    EXPECT_EQ(a.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(a.Current(0), nullptr);
}

TEST_F(SkeletonTest, ABadRigIsRefusedWithTheFileAndThePlace) {
    struct Case {
        std::string rig;
        std::map<std::string, std::string> clips;
        // Only part of the error is given; the test searches for it within the full message.
        std::string message;
    };
    const std::string bones = R"("bones": [{"name": "root"}])";
    // Each case breaks one thing. A fault inside a clip is reported under the clip's file name, a
    // fault in the rig under the rig's place, and broken JSON with file and line.
    const std::vector<Case> cases = {
        {R"({"bones": [{"name": "a", "parent": "b"}]})", {}, "t.rig.json: bones[0].parent: no bone \"b\""},
        {"{" + bones + R"(, "slots": [{"name": "s", "bone": "root", "color": "red"}]})", {}, "slots[0].color"},
        {"{" + bones + R"(, "clips": {"walk": "W"}})", {}, "clips.walk: no clip file \"W\""},
        {"{" + bones + R"(, "clips": {"walk": "W"}})",
         {{"W", R"({"events": [[0, "boo"]]})"}},
         "W.clip.json: events[0]: no event \"boo\""},
        {"{" + bones + R"(, "clips": {"walk": "W"}})",
         {{"W", R"({"bones": {"root": {"rotate": [[1, 0], [0, 1]]}}})"}},
         "bones.root.rotate: keys out of time order"},
        {"{" + bones + R"(, "clips": {"walk": "W"}})",
         {{"W", R"({"bones": {"root": {"spin": []}}})"}},
         "bones.root.spin"},
        {"{" + bones + R"(, "mix": {"walk>run": 1}})", {}, "mix.walk>run"},
        {"{" + bones + ", ", {}, "t.rig.json:1:"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ReadTestRig(c.rig, error, c.clips), nullptr) << c.rig;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace harrow
