// A small rig written inline for the skeletal tests: two bones, two slots, two skins, a looping walk of 0.5 s
// (a "step" at 0 and an "attack" at 0.25) and a one-shot attack of 0.6 s (an "attack" at 0.3).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton/skeleton_animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {

// Tests address slots and bones by index: slot 0 is the body, slot 1 the hand, bone 1 the arm.
// Only walk>attack blends, for 0.1 s; other changes are hard cuts. The green skin covers just the
// body, so the hand comes from the default skin. The attack event declares a string but no int.
// One test edits this text by searching for parts of it.
inline const char* kTestRig = R"({
  "pixelsPerUnit": 100,
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 0, "length": 20}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "hand", "bone": "arm", "attachment": "hand", "color": "ffffff80"}],
  "skins": {"default": {"body": {"body": {"sprite": "Art/T/body"}}, "hand": {"hand": {"sprite": "Art/T/hand"},
                                                                             "fist": {"sprite": "Art/T/fist"}}},
            "green": {"body": {"body": {"sprite": "@Art/T/body_green"}}}},
  "events": {"step": {"int": 1}, "attack": {"string": "bite"}},
  "mix": {"default": 0, "walk>attack": 0.1},
  "clips": {"walk": "Anim/T/walk", "attack": "Anim/T/attack"}
})";

// The walk holds the arm at 20 degrees and lifts it to y 10 at 0.25 s and back. The attack has a
// single rotation key, so the arm stays at -20 throughout, and it puts the fist in the hand slot.
// The map is static, so the reference returned stays valid.
inline const std::map<std::string, std::string>& TestClips() {
    static const std::map<std::string, std::string> clips = {
        {"Anim/T/walk", R"({"duration": 0.5,
            "bones": {"arm": {"rotate": [[0, 20], [0.5, 20]], "translate": [[0, 0, 0], [0.25, 0, 10, "smooth"], [0.5, 0, 0]]}},
            "events": [[0, "step"], [0.25, "attack", {"int": 7}]]})"},
        {"Anim/T/attack", R"({"duration": 0.6,
            "bones": {"arm": {"rotate": [[0, -20]]}},
            "slots": {"hand": {"attachment": [[0, "fist"]]}},
            "events": [[0.3, "attack"]]})"},
    };
    return clips;
}

inline std::shared_ptr<Skeleton> ReadTestRig(const std::string& rig, std::string& error,
                                             const std::map<std::string, std::string>& clips = TestClips()) {
    auto fetch = [&clips](std::string_view path, std::string& text, std::string& file) {
        auto it = clips.find(std::string(path));
        // Set before the lookup result is checked, so the name is filled in on failure too; errors
        // within a clip start with it.
        file = std::string(path) + ".clip.json";
        if (it == clips.end()) return false;
        text = it->second;
        return true;
    };
    return Skeleton::Read(rig, "t.rig.json", fetch, error);
}

class SkeletonTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        std::string error;
        rig = ReadTestRig(kTestRig, error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null rig.
        ASSERT_TRUE(rig) << error;
    }

    SkeletonAnimator& MakeAnimator(const std::string& name, bool autoAdvance = false) {
        SceneObject& o = CreateObject(name);
        auto& a = o.AddComponent<SkeletonAnimator>();
        // Off unless asked for, so that time passes only through the test's own Advance calls.
        a.autoAdvance = autoAdvance;
        a.SetSkeleton(Ref<Skeleton>(rig.get()));
        return a;
    }

    // Writes "clip:what" for every delivery of the animator.
    void Record(SkeletonAnimator& a) {
        a.Started.Add([this](TrackEntry& e) { log.push_back(e.Name() + ":start"); });
        a.Completed.Add([this](TrackEntry& e) { log.push_back(e.Name() + ":complete"); });
        a.Ended.Add([this](TrackEntry& e) { log.push_back(e.Name() + ":end"); });
        a.EventFired.Add([this](TrackEntry& e, const ClipEvent& k) { log.push_back(e.Name() + ":" + k.data->name); });
    }

    std::shared_ptr<Skeleton> rig;
    // Shared by all recorded animators of a test; a test that makes several in a loop clears it
    // between rounds.
    std::vector<std::string> log;
};

}  // namespace harrow
