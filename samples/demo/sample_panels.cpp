/*
 * Runs the demo's panels: clicks push child panels onto a stack, and the back button or back input
 * calls Back on whichever panel is on top. ControlsHUD reaches MainPanel through instance(), which
 * searches the active scene and keeps what it finds. MainPanel places its back button at Start and
 * again whenever a child shows or hides. DemoDataPanel fills its widgets from ExampleGameData each
 * time it is enabled, and writes them back only when its save button is clicked.
 */
#include "samples/demo/sample_panels.h"

#include "engine/core/text/text.h"
#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "samples/demo/example_game_data.h"

namespace harrow {
namespace {

// Returned by reference so that instance() can fill the one shared slot and OnDestroy can clear
// it.
Ref<MainPanel>& FoundMainPanel() {
    static Ref<MainPanel> panel;
    return panel;
}

// A template because the panels use several button types. An unset button is skipped, so a panel
// may go without one of its controls.
template <class T>
void Bind(const Ref<T>& button, const Component& owner, std::function<void()> action) {
    if (T* b = button.TryGet()) b->clicked.Add(&owner, std::move(action));
}

}  // namespace

// The wait is a fixed time after the trigger, not tied to the animator's progress, and it runs
// even when no animator is set. A longer clip needs a larger kEffectSeconds.
Routine AnimatedSamplePanel::IE_HideFX() {
    if (mAnimator) mAnimator->SetTrigger("Close");
    co_await Seconds{kEffectSeconds};
}

Routine AnimatedSamplePanel::IE_ShowFX() {
    if (mAnimator) mAnimator->SetTrigger("Open");
    co_await Seconds{kEffectSeconds};
}

void AnimatedSamplePanel::Validate() {
    mAnimator = Owner().GetComponentInChildren<SpriteAnimator>(true);
}

void Panel1::OnValidate() {
    if (mAnimator) Validate();
}

void Panel1::Start() {
    Bind(mBtnPanel1A, *this, [this] { ShowPanel1A(); });
    Bind(mBtnPanel1B, *this, [this] { ShowPanel1B(); });
}

void Panel1::ShowPanel1A() {
    PushPanel(mPanel1A, true, true, true);
}

void Panel1::ShowPanel1B() {
    PushPanel(mPanel1B, true, true, true);
}

ExampleGameData* DemoDataPanel::GameData() const {
    return ExampleGameData::Instance();
}

// Order matters: a tab's place here plus one is the index that is saved. Unset tabs stay as null
// entries so that the later ones keep their numbers.
std::vector<CustomToggleTab*> DemoDataPanel::Tabs() const {
    return {mTab1.TryGet(), mTab2.TryGet(), mTab3.TryGet(), mTab4.TryGet()};
}

void DemoDataPanel::Start() {
    if (mProgressBar) mProgressBar->Max(kBarMaximum);
    Bind(mBtnSave, *this, [this] { SaveData(); });
    Bind(mBtnLoad, *this, [this] { LoadData(); });
}

void DemoDataPanel::OnEnable() {
    PanelController::OnEnable();
    LoadData();
}

void DemoDataPanel::LoadData() {
    ExampleGameData* data = GameData();
    if (!data || !data->demoGroup) return;
    const DemoGroup3& g = *data->demoGroup;
    if (mTogSlider) mTogSlider->SetIsOn(g.toggleIsOn->Value());
    // The stored text is optional; without one the field is shown empty.
    if (mInputFiled) mInputFiled->SetText(g.inputFieldText->Value().value_or(""));
    if (mProgressBar) {
        mProgressBar->Value(g.progressBarValue->Value());
        // Update writes the bar from mTime every frame, so the clock has to restart at the loaded
        // value or the next frame would overwrite it.
        mTime = mProgressBar->Value();
    }
    int tab = g.tabIndex->Value();
    std::vector<CustomToggleTab*> tabs = Tabs();
    // Stored tabs count from 1: a 3 turns on tabs[2], while 0 or 5 falls outside the four entries
    // and changes no tab.
    if (tab >= 1 && tab <= static_cast<int>(tabs.size()) && tabs[static_cast<size_t>(tab - 1)]) {
        tabs[static_cast<size_t>(tab - 1)]->SetIsOn(true);
    }
}

void DemoDataPanel::SaveData() {
    ExampleGameData* data = GameData();
    if (!data || !data->demoGroup) return;
    DemoGroup3& g = *data->demoGroup;
    if (mTogSlider) g.toggleIsOn->Value(mTogSlider->IsOn());
    if (mInputFiled) g.inputFieldText->Value(mInputFiled->GetText());
    if (mProgressBar) g.progressBarValue->Value(mProgressBar->Value());
    std::vector<CustomToggleTab*> tabs = Tabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The first tab that is on wins and is stored counting from 1. If none is on, the stored
        // index keeps its earlier value.
        if (tabs[i] && tabs[i]->IsOn()) {
            g.tabIndex->Value(static_cast<int>(i) + 1);
            break;
        }
    }
}

void DemoDataPanel::Update() {
    mTime += Time::DeltaTime();
    if (mProgressBar) mProgressBar->Value(std::fmod(mTime, kBarWrap));
    mFPSCounter.Update(Time::DeltaTime());
    // The label is rewritten only on frames when the counter reports a new figure.
    if (mFPSCounter.updated && mTxtFPS) mTxtFPS->SetText(IntText(mFPSCounter.fps));
}

MainPanel* MainPanel::instance() {
    Ref<MainPanel>& found = FoundMainPanel();
    // An empty slot leads to a new search, so a main panel that appears after an earlier miss or a
    // destroyed one is still found.
    if (!found && Scenes::HasActive()) {
        std::vector<MainPanel*> panels = Scenes::Active().FindComponents<MainPanel>(true);
        if (!panels.empty()) found = panels.front();
    }
    return found.TryGet();
}

void MainPanel::OnDestroy() {
    // Clears the slot only if it holds this panel, so the end of one panel doesn't drop another
    // that was found.
    if (FoundMainPanel().TryGet() == this) FoundMainPanel() = nullptr;
}

void MainPanel::Start() {
    Bind(mBtnGlobalBack, *this, [this] { OnBtnBack_Pressed(); });
    PlaceBackButton();
}

void MainPanel::Update() {
    if (Input::IsBackPressed()) OnBtnBack_Pressed();
}

void MainPanel::OnBtnBack_Pressed() {
    if (PanelController* top = TopPanel()) top->Back();
}

void MainPanel::ShowPanel1() {
    PushPanel(mPanel1, false, true, true);
}
void MainPanel::ShowPanel2() {
    PushPanel(mPanel2, true, true, true);
}
void MainPanel::ShowPanel3() {
    PushPanelToTop(mPanel3);
}
void MainPanel::ShowPanel4() {
    PushPanel(mPanel4, false, true, true);
}
void MainPanel::ShowPanel5() {
    PushPanelToTop(mPanel5);
}
void MainPanel::ShowDemoDataPanel() {
    PushPanelToTop(mDemoDataPanel);
}

// The base handles the change first; the button is then placed by the top panel that results.
// OnAnyChildShow keeps the same order.
void MainPanel::OnAnyChildHide(PanelController* panel) {
    PanelController::OnAnyChildHide(panel);
    PlaceBackButton();
}

void MainPanel::OnAnyChildShow(PanelController* panel) {
    PanelController::OnAnyChildShow(panel);
    PlaceBackButton();
}

void MainPanel::PlaceBackButton() {
    JustButton* back = mBtnGlobalBack.TryGet();
    if (!back) return;
    PanelController* top = TopPanel();
    if (!top) {
        back->Owner().SetActive(false);
        return;
    }
    back->Owner().SetActive(true);
    // Just below the top panel, so that it covers whatever lies underneath but not the panel itself.
    Transform& button = back->GetTransform();
    Transform& shown = top->GetTransform();
    if (button.Parent() != shown.Parent()) return;
    int index = shown.SiblingIndex();
    // Taking the button out from below the panel moves the panel down one place. With the button
    // at 1 and the panel at 4, the target is 3 and the panel stays at 4; with the button at 5 and
    // the panel at 2, the target is 2 and the panel moves up to 3.
    if (button.SiblingIndex() < index) --index;
    button.SetSiblingIndex(std::max(index, 0));
}

void MainPanel::Init() {
    for (PanelController* panel : Owner().GetComponentsInChildren<PanelController>(true)) {
        // The search also returns this panel. Without the skip it would deactivate itself and call
        // its own Init without end.
        if (panel == this) continue;
        panel->Owner().SetActive(false);
        panel->Init();
    }
}

void ControlsHUD::Start() {
    // Each handler looks up the main panel at the click instead of capturing it, so it holds no
    // pointer to a panel that may have gone, and does nothing when there is none.
    Bind(mBtnPanel1, *this, [] {
        if (MainPanel* m = MainPanel::instance()) m->ShowPanel1();
    });
    Bind(mBtnPanel2, *this, [] {
        if (MainPanel* m = MainPanel::instance()) m->ShowPanel2();
    });
    Bind(mBtnPanel3, *this, [] {
        if (MainPanel* m = MainPanel::instance()) m->ShowPanel3();
    });
    Bind(mBtnPanel4, *this, [] {
        if (MainPanel* m = MainPanel::instance()) m->ShowPanel4();
    });
    Bind(mBtnPanel5, *this, [] {
        if (MainPanel* m = MainPanel::instance()) m->ShowPanel5();
    });
    Bind(mBtnDataDemo, *this, [] {
        if (MainPanel* m = MainPanel::instance()) m->ShowDemoDataPanel();
    });
}

}  // namespace harrow
