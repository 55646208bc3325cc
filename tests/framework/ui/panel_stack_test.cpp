/*
 * Pushes, pops, hides and locks panels under a root controller, then checks the stack, the showing
 * flag, the objects' active state and the notices that reach the root. Each test starts from a
 * fresh scene with one recording root, makes its panels inactive, and steps the loop by hand.
 * Stepping matters because a call changes some state at once, while the end of a hide arrives only
 * frames later. Checks placed before and after a run of frames therefore pin different halves of
 * the same action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/panel_controller.h"
#include "tests/framework/ui/ui_fixture.h"

namespace harrow {
namespace {

// A root that writes down the notices reaching it.
class NoticeRoot : public PanelController {
public:
    void OnAnyChildHide(PanelController* panel) override {
        PanelController::OnAnyChildHide(panel);
        // A hide notice may come without a panel, which is logged as "hide none"; the show notice
        // below reads the name directly and so needs a panel.
        notices.push_back("hide " + (panel ? panel->Owner().Name() : std::string("none")));
    }
    void OnAnyChildShow(PanelController* panel) override {
        PanelController::OnAnyChildShow(panel);
        notices.push_back("show " + panel->Owner().Name());
    }
    std::vector<std::string> notices;
};

class PanelStackTest : public UiTest {
protected:
    // The base set-up has to run first: it loads the scene and fills in root, which the new stack
    // object takes as its parent.
    void SetUp() override {
        UiTest::SetUp();
        stack = &Make("Root", root).AddComponent<NoticeRoot>();
        Frames(1);
    }
    // The object is switched off after its controller is added, so a panel starts hidden and only
    // a push can make it active. Without a parent it goes under the stack root; a nested panel
    // passes another panel's transform instead.
    PanelController& Panel(const char* name, Transform* parent = nullptr) {
        SceneObject& o = Make(name, parent ? parent : &stack->GetTransform());
        auto& p = o.AddComponent<PanelController>();
        o.SetActive(false);
        return p;
    }
    NoticeRoot* stack = nullptr;
};

TEST_F(PanelStackTest, APushOverAShowingTopSwapsAtOnceAndTheHideNoticeComesWhenTheHideEnds) {
    PanelController& a = Panel("A");
    PanelController& b = Panel("B");
    stack->PushPanel(&a, false);
    EXPECT_EQ(stack->notices, (std::vector<std::string>{"show A"}));
    EXPECT_TRUE(a.IsShowing());
    EXPECT_TRUE(a.Owner().ActiveSelf()) << "no effects: active in the call itself";
    Frames(2);

    stack->PushPanel(&b, false);
    EXPECT_EQ(stack->TopPanel(), &b);
    // Passing false as the second argument lets A leave the stack, so the count is 1 and not 2
    // although A's hide has not ended yet.
    EXPECT_EQ(stack->StackCount(), 1);
    EXPECT_EQ(stack->notices.back(), "show B");
    Frames(2);
    EXPECT_EQ(stack->notices.back(), "hide A");
    EXPECT_FALSE(a.IsShowing());
    EXPECT_FALSE(a.Owner().ActiveSelf());
}

TEST_F(PanelStackTest, WithoutSameTimeTheNewPanelWaitsForTheOldOneToHide) {
    PanelController& a = Panel("A");
    PanelController& b = Panel("B");
    stack->PushPanel(&a, false);
    Frames(2);
    // The last argument turns off the swap at once: until frames run, A is still the top and B is
    // inactive.
    stack->PushPanel(&b, false, true, false);
    EXPECT_EQ(stack->TopPanel(), &a);
    EXPECT_FALSE(b.Owner().ActiveSelf());
    Frames(2);
    EXPECT_EQ(stack->TopPanel(), &b);
    EXPECT_TRUE(b.IsShowing());
    // Even here B is shown before A's hide is reported, because the notice marks the end of the
    // hide sequence and not its start.
    EXPECT_EQ(stack->notices, (std::vector<std::string>{"show A", "show B", "hide A"}));
}

TEST_F(PanelStackTest, AKeptPanelComesBackWhenThePanelOverItIsPopped) {
    PanelController& a = Panel("A");
    PanelController& b = Panel("B");
    stack->PushPanel(&a, false);
    Frames(2);
    // With true, A stays in the stack below B: the count is 2 while A's object is inactive.
    stack->PushPanel(&b, true);
    Frames(2);
    EXPECT_EQ(stack->StackCount(), 2);
    EXPECT_FALSE(a.Owner().ActiveSelf());
    stack->PopPanel();
    EXPECT_EQ(stack->StackCount(), 1);
    // A is showing again within the pop itself; only B's deactivation and its notice are given
    // frames to arrive.
    EXPECT_TRUE(a.IsShowing());
    Frames(2);
    EXPECT_FALSE(b.Owner().ActiveSelf());
    EXPECT_EQ(stack->notices.back(), "hide B");
}

TEST_F(PanelStackTest, ALockedTopStaysShowingUnderANewPanelAndCannotBePopped) {
    PanelController& a = Panel("A");
    PanelController& b = Panel("B");
    stack->PushPanel(&a, false);
    Frames(2);
    a.Lock(true);
    stack->PopPanel();
    EXPECT_EQ(stack->TopPanel(), &a) << "a locked top is not popped";
    // The false would normally drop the old top, but the lock keeps A in the stack, so the count
    // becomes 2.
    stack->PushPanel(&b, false);
    Frames(2);
    EXPECT_EQ(stack->StackCount(), 2);
    EXPECT_TRUE(a.IsShowing());
    EXPECT_TRUE(b.IsShowing());
    // B is the top and is not locked, yet the root refuses to pop because of A further down.
    EXPECT_FALSE(stack->CanPop()) << "a parent whose direct child is locked";
}

TEST_F(PanelStackTest, PopAllKeepsOnlyTheLockedPanelAndNamesTheBottomOne) {
    PanelController& a = Panel("A");
    PanelController& b = Panel("B");
    PanelController& c = Panel("C");
    for (PanelController* p : {&a, &b, &c}) stack->PushPanelToTop(p);
    Frames(2);
    b.Lock(true);
    // The three pushes left show notices behind; clearing them leaves just what the pop of all
    // panels reports.
    stack->notices.clear();
    stack->PopAllPanels();
    EXPECT_EQ(stack->StackCount(), 1);
    EXPECT_EQ(stack->TopPanel(), &b);
    // Read before any frame runs: A and C both go, but a single notice is sent and it names A, the
    // first one pushed.
    EXPECT_EQ(stack->notices, (std::vector<std::string>{"hide A"}));
    Frames(2);
    EXPECT_TRUE(b.Owner().ActiveSelf());
    EXPECT_FALSE(a.Owner().ActiveSelf());
    EXPECT_FALSE(c.Owner().ActiveSelf());
}

TEST_F(PanelStackTest, BackClosesTheDeepestOpenPanelFirst) {
    PanelController& a = Panel("A");
    stack->PushPanel(&a, false);
    Frames(2);
    PanelController& child = Panel("Child", &a.GetTransform());
    // A panel is a stack of its own, so the child is pushed on A and the root's stack still holds
    // just A.
    a.PushPanel(&child, false);
    Frames(2);
    EXPECT_EQ(stack->notices.back(), "show Child") << "notices travel up to the root";

    child.Back();
    Frames(2);
    EXPECT_FALSE(child.Owner().ActiveSelf());
    EXPECT_EQ(stack->TopPanel(), &a);
    EXPECT_TRUE(a.IsShowing());

    // With its child closed, the same call on A now takes A itself off the root's stack.
    a.Back();
    Frames(2);
    EXPECT_EQ(stack->StackCount(), 0);
    stack->Back();
    EXPECT_EQ(stack->StackCount(), 0) << "back on an empty root does nothing";
}

TEST_F(PanelStackTest, HidingAPanelClosesItsChildrenOneAFrameBeforeItsOwnHide) {
    PanelController& a = Panel("A");
    stack->PushPanel(&a, false);
    Frames(2);
    std::vector<PanelController*> children;
    for (const char* name : {"C1", "C2", "C3"}) {
        children.push_back(&Panel(name, &a.GetTransform()));
        a.PushPanelToTop(children.back());
    }
    Frames(2);
    int didHide = 0;
    a.onDidHide.Add([&] { didHide++; });
    // C3 goes inactive in this call, C2 after one frame and C1 after two; A follows once its
    // children are closed.
    a.Hide();
    EXPECT_FALSE(children[2]->Owner().ActiveSelf()) << "top first, in the call";
    EXPECT_TRUE(children[1]->Owner().ActiveSelf());
    Frames(1);
    EXPECT_FALSE(children[1]->Owner().ActiveSelf());
    Frames(1);
    EXPECT_FALSE(children[0]->Owner().ActiveSelf());
    // The exact frame of A's own deactivation is left open, up to five more frames. What is fixed
    // is the gap after it: the callback has not run when A goes inactive and has run one frame
    // later.
    int frames = 0;
    while (a.Owner().ActiveSelf() && frames++ < 5) Frames(1);
    EXPECT_EQ(didHide, 0);
    Frames(1);
    EXPECT_EQ(didHide, 1) << "one frame after its deactivation";
    EXPECT_EQ(a.StackCount(), 0);
}

// A panel shown again between its deactivation and the end of its hide sequence used to end up marked as not
// showing, so the next pop dropped it without hiding it and it stayed on screen.
TEST_F(PanelStackTest, APanelShownAgainWhileItsHideEndsStaysShowingAndCanBePopped) {
    PanelController& a = Panel("A");
    stack->PushPanel(&a, false);
    Frames(2);
    stack->PopPanel();
    EXPECT_FALSE(a.Owner().ActiveSelf()) << "deactivated, its hide sequence not yet ended";
    // No frame runs between the pop and this push, so the old hide sequence is still pending when
    // A is shown again. The three frames after it let that sequence run out before the state is
    // checked.
    stack->PushPanel(&a, false);
    Frames(3);
    EXPECT_TRUE(a.IsShowing());
    EXPECT_TRUE(a.Owner().ActiveSelf());
    stack->PopPanel();
    Frames(3);
    EXPECT_FALSE(a.Owner().ActiveSelf()) << "hidden, not dropped while on screen";
}

TEST_F(PanelStackTest, EveryPushOfAOnceUseTemplateMakesAFreshPanelThatGoesAfterHiding) {
    SceneObject& t = MakeTemplate("Popup");
    auto& popupTemplate = t.AddComponent<PanelController>();
    popupTemplate.useOnce = true;
    Ref<PanelController> prefab(popupTemplate);

    PanelController* first = stack->PushPanelToTop(prefab);
    // Two pushes of one template give two separate panels, and the cache lookup answers with the
    // newer one.
    PanelController* second = stack->PushPanelToTop(prefab);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(prefab.TryGet(), &popupTemplate) << "the caller's reference still names the template";
    EXPECT_EQ(stack->GetCachedPanel(prefab), second);

    // The reference can be tested after the panel is destroyed, which the raw pointer cannot.
    Ref<PanelController> secondRef(second);
    stack->PopPanel();
    Frames(3);
    // The three frames before last 3/60 = 0.05 s, short of the 0.1 s delay; these ten add 0.5 s
    // and carry the panel well past it.
    Frames(10, 0.05f);
    EXPECT_FALSE(secondRef) << "destroyed 0.1 s after its hide";
    EXPECT_EQ(stack->GetCachedPanel(prefab), nullptr);
}

TEST_F(PanelStackTest, AnOrdinaryTemplateIsCopiedOnceAndTheReferenceThenHoldsTheCopy) {
    SceneObject& t = MakeTemplate("Screen");
    Ref<PanelController> prefab(t.AddComponent<PanelController>());
    PanelController* made = stack->PushPanel(prefab, false);
    Frames(2);
    // The push redirects the caller's reference from the template to the copy, unlike the once-use
    // case, where it keeps naming the template.
    EXPECT_EQ(prefab.TryGet(), made);
    EXPECT_FALSE(ComponentExtension::IsPrefab(made->Owner()));
    stack->PopPanel();
    Frames(2);
    // The popped copy was hidden and not destroyed, so a second push through the same reference
    // returns the same object.
    EXPECT_EQ(stack->PushPanel(prefab, false), made);
}

}  // namespace
}  // namespace harrow
