// The battle display: its counters, the gun icons, the reload dial, the back key and the off-screen arrows.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input_queue.h"
#include "engine/render/camera.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/controls/toggle.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/pools/gp_assets_collection.h"
#include "game/config/rows/unmanaged_data.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/engine/ui/ui_fixture.h"

namespace harrow {
namespace {

// Drives GameplayPanel directly and reads the results from the texts, images, sliders and arrows
// it controls. The fixture builds a bare panel by hand with just the parts that most of these
// tests share, and a test that needs a slider, popup or arrow attaches it itself. Update calls
// take effect at once, while popups and keys need frames to run in between. EnemyArrows extends
// the fixture with a camera, so that world positions can be turned into places on the canvas.
class BattleDisplay : public UiTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the boxes below are placed on the canvas it
        // provides.
        UiTest::SetUp();
        Rectangle& root = Box("Display", CanvasRect(), Place{{0, 0}, {1, 1}, {}, {0, 0}});
        display = &root.Owner().AddComponent<GameplayPanel>();
        display->txtBullet = &Box("Bullets", root).Owner().AddComponent<Text>();
        display->txtInfoStage = &Box("Stage", root).Owner().AddComponent<Text>();
        display->txtHp = &Box("Hp", root).Owner().AddComponent<Text>();
        display->imgBgRoload = &Box("Dial", root).Owner().AddComponent<Image>();
        // The two sprites have no picture and are told apart by address alone. The fixture owns
        // them and the panel is given plain pointers, so they have to stay members that last for
        // the whole test.
        reloading = std::make_shared<Sprite>("reloading", nullptr, Rect{}, SpriteSettings{});
        done = std::make_shared<Sprite>("done", nullptr, Rect{}, SpriteSettings{});
        display->bgReloading = reloading.get();
        display->bgReloadDone = done.get();
    }

    GameplayPanel* display = nullptr;
    std::shared_ptr<Sprite> reloading, done;
};

TEST_F(BattleDisplay, CountersShowTheRunTheAmmunitionAndTheHealth) {
    struct Case {
        int bullets, rideCost;
        const char* shown;
    };
    // A ride cost of -1 shows 999 whatever the count is, even at 0. With any other cost used here
    // the count is shown as it stands, including a negative one.
    for (Case c : {Case{5, 0, "5"}, Case{5, -1, "999"}, Case{0, -1, "999"}, Case{-2, 1, "-2"}}) {
        display->UpdateBullet(c.bullets, c.rideCost);
        EXPECT_EQ(display->txtBullet->GetText(), c.shown) << c.bullets << " " << c.rideCost;
    }
    // The stage index counts from 0 and the text from 1, so index 2 of 10 reads 3/10.
    display->UpdateInfoStage(2, 10);
    EXPECT_EQ(display->txtInfoStage->GetText(), "3/10");
    display->UpdateBarHp(-4, 0.01f);
    EXPECT_EQ(display->txtHp->GetText(), "0") << "a killing blow does not show a negative health";
}

TEST_F(BattleDisplay, TheReloadDialSwitchesOnlyWhenReloadingStartsOrEnds) {
    // The dial has no sprite yet, so it would show if a rate of 0 set the finished picture without
    // a reload before it.
    display->UpdateCdBullet(0.0f);
    EXPECT_EQ(display->imgBgRoload->GetSprite(), nullptr) << "not reloading: nothing to switch";
    display->UpdateCdBullet(0.4f);
    EXPECT_TRUE(display->isReloading);
    EXPECT_EQ(display->imgBgRoload->GetSprite(), reloading.get());
    // Clearing the sprite by hand makes a repeated switch visible: if the next update set the
    // picture again, it would no longer be null.
    display->imgBgRoload->SetSprite(nullptr);
    display->UpdateCdBullet(0.2f);
    EXPECT_EQ(display->imgBgRoload->GetSprite(), nullptr) << "still reloading";
    display->UpdateCdBullet(0.0f);
    EXPECT_FALSE(display->isReloading);
    EXPECT_EQ(display->imgBgRoload->GetSprite(), done.get());
}

TEST_F(BattleDisplay, TheBarDrainsWithTheMagazineAndRefillsAsTheDialSweepsTheReload) {
    Rectangle& root = static_cast<Rectangle&>(display->GetTransform());
    // The fixture leaves the slider and the sweep unset, and the dial test above calls
    // UpdateCdBullet that way, so both parts must stay optional there.
    Slider& bar = Box("Magazine", root).Owner().AddComponent<Slider>();
    Image& sweep = Box("Sweep", root).Owner().AddComponent<Image>();
    display->mSliderMagazine = &bar;
    display->imgReloadSweep = &sweep;
    display->UpdateMagazine(0.25f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
    display->UpdateMagazine(-1.0f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f) << "a count below 0 shows an empty bar";
    struct Step {
        float rate, bar, sweep;
    };
    // The reload's rate runs from 1 down to 0; its end leaves the bar for the refilled count to set.
    for (Step s : {Step{1.0f, 0.0f, 0.0f}, Step{0.75f, 0.25f, 0.25f}, Step{0.1f, 0.9f, 0.9f}, Step{0.0f, 0.9f, 0.0f}}) {
        display->UpdateCdBullet(s.rate);
        EXPECT_FLOAT_EQ(bar.Value(), s.bar) << s.rate;
        EXPECT_FLOAT_EQ(sweep.FillAmount(), s.sweep) << s.rate;
    }
    display->UpdateMagazine(1.0f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
}

TEST_F(BattleDisplay, GunIconsTakeTheirOwnEntriesAndOtherIdsTheirPlaceInTheList) {
    GPAssetsCollection assets;
    // This list keeps the sprites alive while the collection refers to them.
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 25; ++i) {
        sprites.push_back(std::make_shared<Sprite>("icon" + std::to_string(i), nullptr, Rect{}, SpriteSettings{}));
        assets.iconGuns.emplace_back(sprites.back().get());
    }
    struct Case {
        int gun, entry;
    };
    // Guns 17, 18, 19 and 24 are mapped to entries 0 to 3. Other ids take the entry at id minus 1,
    // so 20 gives 19, and guns 1 and 17 share entry 0.
    for (Case c : {Case{17, 0}, Case{18, 1}, Case{19, 2}, Case{24, 3}, Case{20, 19}, Case{1, 0}}) {
        EXPECT_EQ(assets.GetIconGun(c.gun), sprites[static_cast<size_t>(c.entry)].get()) << c.gun;
    }
    // With 25 icons the last position is 24. Gun 26 would need position 25 and gun 0 position -1,
    // and both give null instead of reading outside the list.
    EXPECT_EQ(assets.GetIconGun(26), nullptr);
    EXPECT_EQ(assets.GetIconGun(0), nullptr);
}

TEST_F(BattleDisplay, TheBackKeyLeavesABattlePopupToItsOwnButtons) {
    Rectangle& pauseRect = Box("Pause", static_cast<Rectangle&>(display->GetTransform()));
    // The popup starts out inactive, so it is ShowPausePopup that brings it up.
    pauseRect.Owner().SetActive(false);
    display->mPausePopup = &pauseRect.Owner().AddComponent<PauseGamePopup>();
    Frames(1);
    display->ShowPausePopup();
    Frames(2);
    // An assertion, because the key press proves nothing unless the popup is on top beforehand.
    ASSERT_EQ(display->TopPanel(), display->mPausePopup.TryGet());
    // Press and release are handled in separate frames, so the panel has had the chance to react
    // to either of them before the popup is checked.
    InputQueue::Push(InputEvent::KeyPress(Key::Escape));
    Frames(1);
    InputQueue::Push(InputEvent::KeyRelease(Key::Escape));
    Frames(2);
    EXPECT_EQ(display->TopPanel(), display->mPausePopup.TryGet());
    EXPECT_TRUE(display->mPausePopup->Owner().ActiveSelf());
}

TEST_F(BattleDisplay, ThePauseSwitchesShowAndSetTheStoredMusicAndSound) {
    TempFolder temp;
    // The preferences go to a file in a temporary folder, so the test starts with nothing stored
    // and leaves the player's own settings alone.
    Preferences::UseFile(temp / "prefs.db");
    // Only music is stored in advance. Sound has no stored value, so its switch below shows the
    // default, which is on.
    UnmanagedData::EnableMusic(false);
    Rectangle& pauseRect = Box("Pause", static_cast<Rectangle&>(display->GetTransform()));
    pauseRect.Owner().SetActive(false);
    PauseGamePopup& pause = pauseRect.Owner().AddComponent<PauseGamePopup>();
    pause.m_TogMusic = &Box("Music", pauseRect).Owner().AddComponent<Toggle>();
    pause.m_TogSFX = &Box("Sound", pauseRect).Owner().AddComponent<Toggle>();
    display->mPausePopup = &pause;
    display->ShowPausePopup();
    Frames(2);
    EXPECT_FALSE(pause.m_TogMusic->isOn);
    EXPECT_TRUE(pause.m_TogSFX->isOn);
    // Flipping a switch writes the opposite value to the store at once, with no need to close the
    // popup.
    pause.m_TogMusic->Flip();
    pause.m_TogSFX->Flip();
    EXPECT_TRUE(UnmanagedData::EnableMusic());
    EXPECT_FALSE(UnmanagedData::EnableSFX());
    UnmanagedData::EnableSFX(true);
    display->ShowPausePopup();
    EXPECT_TRUE(pause.m_TogSFX->isOn) << "shown again, the popup reads the stored value anew";
    // The store is closed while the temporary folder still exists; the folder object goes away at
    // the end of the test.
    Preferences::Close();
}

// Adds one arrow under a container that fills the canvas, and a camera looking at the world's
// origin. The arrow's box is what moves along the screen edge, while a child box inside it does
// the turning, so position and angle are read from different transforms.
class EnemyArrows : public BattleDisplay {
protected:
    void SetUp() override {
        BattleDisplay::SetUp();
        SceneObject& cameraObject = CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<Camera>();
        Rectangle& container = Box("Arrows", CanvasRect(), Place{{0, 0}, {1, 1}, {}, {0, 0}});
        Rectangle& arrow = Box("Arrow", container, Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {80, 80}});
        Rectangle& turn = Box("Turn", arrow);
        item = &arrow.Owner().AddComponent<UIEnemyOutScene>();
        item->uiCamera = camera;
        item->pointerRectTransform = &arrow;
        item->trucXoayTransform = &turn;
        display->mRectEnemyOutContainer = &container;
        // The list starts with a single arrow. The panel has to come up with more by itself when
        // there are more targets.
        display->mListUIEnemyOut = {item};
    }
    // The world point that lies `pixels` beyond the left edge at mid height.
    static Vector3 LeftOfScreen(float pixels) { return {-9.6f - pixels / 100.0f, 0.0f, 0.0f}; }
    float Angle() const { return item->trucXoayTransform->LocalEulerAngles().z; }

    Camera* camera = nullptr;
    UIEnemyOutScene* item = nullptr;
};

TEST_F(EnemyArrows, ATargetJustPastTheEdgeCountsAsOnScreenAndFartherOneGetsAnArrowAtTheMargin) {
    // There is some slack around the screen: 10 pixels outside still counts as visible, 21 pixels
    // does not.
    item->UpdateMe(LeftOfScreen(10.0f));
    EXPECT_FALSE(item->isOffScreen);
    EXPECT_FALSE(item->Owner().ActiveSelf());
    item->UpdateMe(LeftOfScreen(21.0f));
    EXPECT_TRUE(item->isOffScreen);
    EXPECT_TRUE(item->Owner().ActiveSelf());
    Rect placed = item->pointerRectTransform->CanvasRect();
    // The centre of the arrow is held 80 pixels inside the edge. At mid height on a canvas 1080
    // high, that puts it at (80, 540).
    EXPECT_NEAR(placed.x + placed.width / 2, 80.0f, 0.5f);
    EXPECT_NEAR(placed.y + placed.height / 2, 540.0f, 0.5f);
}

TEST_F(EnemyArrows, ArrowsTurnTowardsTheirTarget) {
    struct Case {
        Vector3 target;
        float angle;
    };
    // Angles run counter-clockwise from the right: 0 is right, 90 up and 270 down.
    for (Case c :
         {Case{{30.0f, 0.0f, 0.0f}, 0.0f}, Case{{0.0f, -30.0f, 0.0f}, 270.0f}, Case{{0.0f, 30.0f, 0.0f}, 90.0f}}) {
        item->UpdateMe(c.target);
        // A turn may be reported as negative, so it is brought into 0 to 360 first: -90 becomes
        // 270.
        float a = std::fmod(Angle() + 360.0f, 360.0f);
        EXPECT_NEAR(a, c.angle, 0.01f) << c.target.x << "," << c.target.y;
    }
    // This target is outside on both axes, so both are held at the margin and the arrow ends up in
    // the lower right corner. Canvas y grows upwards, which is why the bottom is 80.
    item->UpdateMe({40.0f, -30.0f, 0.0f});
    Rect placed = item->pointerRectTransform->CanvasRect();
    EXPECT_NEAR(placed.x + placed.width / 2, 1920.0f - 80.0f, 0.5f) << "far below and to the right";
    EXPECT_NEAR(placed.y + placed.height / 2, 80.0f, 0.5f);
}

TEST_F(EnemyArrows, AtMostTenArrowsPointOffScreenAndLaterTargetsAreNotLookedAt) {
    std::vector<Vector3> targets;
    for (int i = 0; i < 12; ++i) targets.push_back({20.0f + static_cast<float>(i), 0.0f, 0.0f});
    // The visible target sits fourth in the list and must not use up one of the ten arrows: three
    // targets before it and seven after it make the ten, and the last two get none.
    targets.insert(targets.begin() + 3, Vector3{0.0f, 0.0f, 0.0f});
    display->UpdateUINotificationEnemyOutScene(0.02f, targets);
    int shown = 0;
    for (const Ref<UIEnemyOutScene>& arrow : display->mListUIEnemyOut)
        if (arrow && arrow->Owner().ActiveSelf()) ++shown;
    EXPECT_EQ(shown, 10);
    // Ten arrows are still showing from the call before. With one visible target left, those
    // without a target must be hidden too.
    display->UpdateUINotificationEnemyOutScene(0.02f, {Vector3{0.0f, 0.0f, 0.0f}});
    shown = 0;
    for (const Ref<UIEnemyOutScene>& arrow : display->mListUIEnemyOut)
        if (arrow && arrow->Owner().ActiveSelf()) ++shown;
    EXPECT_EQ(shown, 0) << "a target on screen takes an arrow that hides itself";
}

}  // namespace
}  // namespace harrow
