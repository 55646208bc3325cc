// The sample scene's panels: a main panel whose stack holds five sample panels and the data panel, a row of
// buttons that opens them, and a global back button that follows the top panel. Every sample panel shows and
// hides through its animator's "Open" and "Close" triggers (0.3 s each). Placed in the ExampleScene scene;
// owned by their scene objects.
#pragma once

#include "engine/animation/sprite_animator.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_input.h"
#include "framework/core/debug/fps_counter.h"
#include "framework/ui/panel_controller.h"
#include "framework/ui/widgets/custom_toggle_tab.h"
#include "framework/ui/widgets/custom_toggles.h"
#include "framework/ui/widgets/just_button.h"
#include "framework/ui/widgets/progress_bar.h"

namespace harrow {

class ExampleGameData;

// A sample panel: an animator plays its show and hide effects.
class AnimatedSamplePanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, mAnimator)

    static constexpr float kEffectSeconds = 0.3f;

    Routine IE_HideFX() override;
    Routine IE_ShowFX() override;
    // Takes the first animator on the panel or below it, whatever was set.
    void Validate();

    Ref<SpriteAnimator> mAnimator;
};

class Panel1A : public AnimatedSamplePanel {};
class Panel1B : public AnimatedSamplePanel {};
class Panel2 : public AnimatedSamplePanel {};
class Panel3 : public AnimatedSamplePanel {};
class Panel4 : public AnimatedSamplePanel {};
class Panel5 : public AnimatedSamplePanel {};

class Panel1 : public AnimatedSamplePanel {
public:
    FIELDS_WITH_BASE(AnimatedSamplePanel, mBtnPanel1A, mBtnPanel1B, mPanel1A, mPanel1B)

    Panel1A* GetPanel1A() const { return GetCachedPanel(mPanel1A); }
    Panel1B* GetPanel1B() const { return GetCachedPanel(mPanel1B); }
    void ShowPanel1A();
    void ShowPanel1B();
    // A set animator is replaced by the first one on the panel or below; an unset one stays unset.
    void OnValidate();

    Ref<SimpleButton> mBtnPanel1A;
    Ref<SimpleButton> mBtnPanel1B;
    Ref<Panel1A> mPanel1A;
    Ref<Panel1B> mPanel1B;

protected:
    void Start() override;
};

// Widget states kept in the sample's data tree, and a running frame rate.
class DemoDataPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, mTxtFPS, mTogSlider, mTab1, mTab2, mTab3, mTab4, mBtnSave, mBtnLoad, mProgressBar,
                     mInputFiled)

    static constexpr float kBarMaximum = 20.0f;
    // The bar's value wraps here, above its maximum.
    static constexpr float kBarWrap = 30.0f;

    ExampleGameData* GameData() const;
    void LoadData();
    void SaveData();

    Ref<Text> mTxtFPS;
    Ref<CustomToggleSlider> mTogSlider;
    Ref<CustomToggleTab> mTab1;
    Ref<CustomToggleTab> mTab2;
    Ref<CustomToggleTab> mTab3;
    Ref<CustomToggleTab> mTab4;
    Ref<JustButton> mBtnSave;
    Ref<SimpleTMPButton> mBtnLoad;
    Ref<ProgressBar> mProgressBar;
    Ref<TextInput> mInputFiled;
    FPSCounter mFPSCounter;
    float mTime = 0.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    std::vector<CustomToggleTab*> Tabs() const;
};

class MainPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, mBtnGlobalBack, mPanel1, mPanel2, mDemoDataPanel, mPanel3, mPanel4, mPanel5)

    // The scene's main panel, found on first use.
    static MainPanel* instance();

    class Panel1* Panel1() const {
        return GetCachedPanel(mPanel1);
    }
    class Panel2* Panel2() const {
        return GetCachedPanel(mPanel2);
    }
    class Panel3* Panel3() const {
        return GetCachedPanel(mPanel3);
    }
    class Panel4* Panel4() const {
        return GetCachedPanel(mPanel4);
    }
    class Panel5* Panel5() const {
        return GetCachedPanel(mPanel5);
    }

    void ShowPanel1();
    void ShowPanel2();
    void ShowPanel3();
    void ShowPanel4();
    void ShowPanel5();
    void ShowDemoDataPanel();
    void OnBtnBack_Pressed();
    void OnAnyChildHide(PanelController* panel) override;
    void OnAnyChildShow(PanelController* panel) override;
    // Deactivates and initialises every other panel below it.
    void Init() override;

    Ref<JustButton> mBtnGlobalBack;
    Ref<class Panel1> mPanel1;
    Ref<class Panel2> mPanel2;
    Ref<DemoDataPanel> mDemoDataPanel;
    Ref<class Panel3> mPanel3;
    Ref<class Panel4> mPanel4;
    Ref<class Panel5> mPanel5;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceBackButton();
};

class ControlsHUD : public Component {
public:
    FIELDS(mBtnPanel1, mBtnPanel2, mBtnPanel3, mBtnPanel4, mBtnPanel5, mBtnDataDemo)

    Ref<SimpleButton> mBtnPanel1;
    Ref<SimpleButton> mBtnPanel2;
    Ref<SimpleButton> mBtnPanel3;
    Ref<SimpleButton> mBtnPanel4;
    Ref<SimpleButton> mBtnPanel5;
    Ref<SimpleButton> mBtnDataDemo;

protected:
    void Start() override;
};

}  // namespace harrow
