/*
 * Checks that component methods can be called by name with their argument given as text. Methods
 * are first registered under a component name and an operation name; calls then go to one
 * component, to every component of an object, or through a stored list. The test components record
 * what they hear, so the results are compared at the end.
 */
#include "engine/scene/operations.h"

#include <gtest/gtest.h>

#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

class Door : public Component {
public:
    std::vector<std::string> heard;
    void Open() { heard.push_back("open"); }
    void SetLevel(int level) { heard.push_back("level " + std::to_string(level)); }
    void Say(const std::string& text) { heard.push_back(text); }
};

class Bell : public Component {
public:
    int rings = 0;
    void Open() { rings++; }
};

TEST_F(SceneTest, OperationsAreCalledByNameWithCheckedArguments) {
    RegisterComponent<Door>("Door");
    RegisterOperation<Door>("Door", "Open", &Door::Open);
    RegisterOperation<Door>("Door", "SetLevel", &Door::SetLevel);
    RegisterOperation<Door>("Door", "Say", &Door::Say);
    // The same operation name is registered for two component types, so sending it to the object
    // reaches both.
    RegisterOperation<Bell>("Bell", "Open", &Bell::Open);
    SceneObject& o = CreateObject("gate");
    auto& door = o.AddComponent<Door>();
    auto& bell = o.AddComponent<Bell>();

    EXPECT_TRUE(InvokeOperation(door, "SetLevel", "3"));
    EXPECT_FALSE(InvokeOperation(door, "SetLevel", "3x")) << "a bad argument is refused";
    EXPECT_FALSE(InvokeOperation(door, "Close"));
    EXPECT_TRUE(SendOperation(o, "Open")) << "every component with the operation hears it";
    OperationList list;
    list.calls.push_back({Ref<Component>(&door), "Say", "hello"});
    // A call without a target is passed over and the list carries on.
    list.calls.push_back({Ref<Component>(), "Say", "nobody"});
    list.Invoke();
    EXPECT_EQ(door.heard, (std::vector<std::string>{"level 3", "open", "hello"}));
    EXPECT_EQ(bell.rings, 1);
    // Counts the errors of the whole test. The bad argument, the unknown name and the empty target
    // all lead to no call, yet only two errors are logged.
    EXPECT_EQ(Log::Count(LogType::Error), 2);
}

}  // namespace
}  // namespace harrow
