// The equipment panels' bars and comparison, the one-by-one reward popup and the reward effects, on small object
// trees over the player's real data.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/ui/audio/audio_managers.h"
#include "framework/ui/image_with_text.h"
#include "game/config/rows/unmanaged_data.h"
#include "game/config/text/localization.h"
#include "game/home/equipment/compare_equipments_panel.h"
#include "game/home/equipment/equipment_slot.h"
#include "game/home/equipment/upgrade_progress_bar.h"
#include "game/home/popups/item_view.h"
#include "game/home/popups/messages_popup.h"
#include "game/home/popups/rewards_popup.h"
#include "game/home/popups/settings_panel.h"
#include "game/home/ui_fx_manager.h"
#include "game/meta/services/general_assets.h"
#include "tests/game/meta/meta_fixture.h"

namespace harrow {
namespace {

// Builds home screen widgets by hand, drives them through their own entry points and steps the
// loop at 60 frames a second until glides, bursts and volume fades have run. Several tests keep
// the root inactive while fields are being wired and switch it on afterwards, so that code run on
// activation finds them set. Tests that measure pictures or text install a headless graphics
// device first and uninstall it while the device still exists. Because views are pooled and
// reused, many tests show different data on the same view and check that nothing stays behind from
// before.
class HomeWidgetsTest : public MetaTest {
protected:
    SceneObject& Make(const std::string& name, Transform* parent = nullptr) {
        return CreateObjectWith(name, std::make_unique<Rectangle>(), parent);
    }
    // Returns the new component, not its object; the child is reached through Owner() or
    // GetTransform().
    template <class T>
    T& Under(const std::string& name, SceneObject& parent) {
        return Make(name, &parent.GetTransform()).AddComponent<T>();
    }
    // The background sits on the bar's own object, while the three fills and the text are
    // children. Without a parent the bar stands alone.
    UpgradeProgressBar& Bar(SceneObject* parent = nullptr) {
        SceneObject& o = Make("Bar", parent ? &parent->GetTransform() : nullptr);
        UpgradeProgressBar& bar = o.AddComponent<UpgradeProgressBar>();
        bar.imgBackground = &o.AddComponent<Image>();
        bar.imgProgressValueCur = &Under<Image>("Cur", o);
        bar.imgProgressValueNext = &Under<Image>("Next", o);
        bar.imgProgressValueCeil = &Under<Image>("Ceil", o);
        bar.txtValue = &Under<Text>("Value", o);
        return bar;
    }
    // Time moves only through these calls: 30 frames are half a second.
    static void Frames(int n) {
        for (int i = 0; i < n; i++) Loop::RunFrame(1.0f / 60.0f);
    }
    EquipmentSlot& Card(const std::string& name, SceneObject& parent) {
        SceneObject& o = Make(name, &parent.GetTransform());
        EquipmentSlot& card = o.AddComponent<EquipmentSlot>();
        card.m_EquippedMark = &Make("Mark", &o.GetTransform());
        return card;
    }
};

TEST_F(HomeWidgetsTest, UpgradeBarFillsItsThreeLayersAndWritesTheValue) {
    Start();
    UpgradeProgressBar& bar = Bar();
    struct Case {
        float full, value, ceiling, next;
        float cur, ceil, nxt;
        const char* text;
    };
    // The first row fills to 12.34/20, 20/20 and 15/20, and its text is cut to one decimal. A
    // value that has reached its ceiling is written alone, without the slash. A full scale of 0
    // gives empty fills instead of a division by zero, and 30 on a scale of 10 stops at 1.
    const Case cases[] = {
        {20, 12.34f, 20, 15, 12.34f / 20, 1, 0.75f, "12.3/20"},
        {20, 20, 20, 20, 1, 1, 1, "20"},
        {0, 5, 5, 5, 0, 0, 0, "5"},
        {10, 30, 30, 30, 1, 1, 1, "30"},
    };
    for (const Case& c : cases) {
        bar.Set(c.full, c.value, c.ceiling, c.next);
        // Read before any frame has run, so the text cannot depend on the glide.
        EXPECT_EQ(bar.txtValue->text, c.text) << "the text is written when the glide starts";
        Frames(30);
        EXPECT_FALSE(bar.Tweening());
        EXPECT_FLOAT_EQ(bar.imgProgressValueCur->FillAmount(), c.cur) << c.text;
        EXPECT_FLOAT_EQ(bar.imgProgressValueCeil->FillAmount(), c.ceil) << c.text;
        EXPECT_FLOAT_EQ(bar.imgProgressValueNext->FillAmount(), c.nxt) << c.text;
    }
}

TEST_F(HomeWidgetsTest, ASecondSetDuringAGlideStartsFromTheFillReached) {
    Start();
    UpgradeProgressBar& bar = Bar();
    bar.Set(10, 10, 10, 10);
    // About 0.13 seconds, part of the way through the glide. The checks below make sure the fill
    // really is between its ends, or the rest would prove nothing.
    Frames(8);
    ASSERT_TRUE(bar.Tweening());
    float reached = bar.FillValue();
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);
    // The target is now empty. One frame later the fill must be no higher than where it was, yet
    // not already at 0, so the new glide starts from the reached fill.
    bar.Set(10, 0, 0, 0);
    Frames(1);
    EXPECT_LE(bar.FillValue(), reached) << "no jump back to full";
    EXPECT_GT(bar.FillValue(), 0.0f);
    Frames(30);
    EXPECT_EQ(bar.FillValue(), 0.0f);
}

// The level tag shows the item's rarity in its colours (light picture, dark text); the item's picture keeps its
// shape inside 0.8 of the frame; an empty card hides the tag and takes the first rarity's colours and frame.
TEST_F(HomeWidgetsTest, ACardsLevelTagWearsItsRarityAndItsPictureKeepsItsShapeInsideTheFrame) {
    // The pictures' sizes come from rasterising them, which needs a device.
    std::unique_ptr<RenderDevice> device = RenderDevice::OpenHeadless(16, 16);
    // Installed before Start and the first Init, so that the device is there when the icon's size
    // is worked out.
    Graphics::Install(*device, false);
    GameData& data = Start();
    const GeneralAssets& assets = GeneralAssets::Instance();
    std::shared_ptr<EquipmentItem> rifle = data.EquipmentsGroup().CreateNewEquipmentItemAndAddToInventory(14, 3, 7);
    SceneObject& root = Make("Card");
    EquipmentSlot& card = root.AddComponent<EquipmentSlot>();
    card.m_ImgRarity = &root.AddComponent<Image>();
    card.m_ImgIcon = &Under<Image>("Icon", root);
    // The tag's picture and label are not assigned to the ImageWithText; it has to find them on
    // its own object and its child.
    SceneObject& tag = Make("Level", &root.GetTransform());
    tag.AddComponent<Image>();
    card.m_IwtDetail = &tag.AddComponent<ImageWithText>();
    Under<Text>("Text", tag);
    // 0.8 of 150 is 120, the length the picture's longer side must have below.
    card.m_MaxBgSize = {150.0f, 150.0f};

    card.Init(rifle, {});
    // Stops the test here if there is no picture, since its size is read through this pointer
    // further on.
    ASSERT_TRUE(card.m_ImgIcon->GetSprite());
    EXPECT_EQ(card.m_IwtDetail->text(), "Lv.7");
    EXPECT_EQ(card.m_IwtDetail->label()->GetColor(), assets.rarityDarkColors[3]);
    EXPECT_EQ(card.m_IwtDetail->image()->GetColor(), assets.rarityLightColors[3]);
    Vector2 shown = dynamic_cast<Rectangle&>(card.m_ImgIcon->GetTransform()).Size();
    Vector2 native = card.m_ImgIcon->GetSprite()->ReferenceSize();
    EXPECT_FLOAT_EQ(std::max(shown.x, shown.y), 120.0f);
    EXPECT_NEAR(shown.x / shown.y, native.x / native.y, 1e-4f);

    // The same card is emptied after showing a rare item, so colours and frame must be set again
    // and not left from rarity 3.
    card.Init(nullptr, {});
    EXPECT_FALSE(tag.ActiveSelf());
    // The colour tables are indexed by the rarity itself, so the first rarity is at 1. The frame
    // pictures count from 0, so the same rarity is at 0 there.
    EXPECT_EQ(card.m_IwtDetail->label()->GetColor(), assets.rarityDarkColors[1]);
    EXPECT_EQ(card.m_ImgRarity->GetSprite(), assets.raritySlots.GetAsset(0).TryGet());
    Graphics::Uninstall();
}

TEST_F(HomeWidgetsTest, ATilesAmountTagWearsTheRewardsRarity) {
    const GeneralAssets& assets = GeneralAssets::Instance();
    SceneObject& tile = Make("Tile");
    ItemView& view = tile.AddComponent<ItemView>();
    SceneObject& tag = Make("Value", &tile.GetTransform());
    tag.AddComponent<Image>();
    view.iwtValue = &tag.AddComponent<ImageWithText>();
    Under<Text>("Text", tag);
    // Both rarities go through one view, so the second pass also shows that the colours are
    // replaced.
    for (int rarity : {1, 5}) {
        view.Init(nullptr, 340, rarity);
        EXPECT_EQ(view.iwtValue->text(), "340");
        EXPECT_EQ(view.iwtValue->label()->GetColor(), assets.rarityDarkColors[static_cast<size_t>(rarity)]) << rarity;
        EXPECT_EQ(view.iwtValue->image()->GetColor(), assets.rarityLightColors[static_cast<size_t>(rarity)]) << rarity;
    }
}

TEST_F(HomeWidgetsTest, ComparingPicksAndClearsTheTwoWeaponsFromTheGrid) {
    GameData& data = Start();
    EquipmentsGroup& gear = data.EquipmentsGroup();
    std::shared_ptr<EquipmentItem> a = gear.CreateNewEquipmentItemAndAddToInventory(13, 1, 1);
    std::shared_ptr<EquipmentItem> b = gear.CreateNewEquipmentItemAndAddToInventory(14, 1, 1);
    gear.CreateNewEquipmentItemAndAddToInventory(1, 1, 1);  // a helmet stays out of the weapon grid
    SceneObject& root = Make("Compare");
    // Kept off until the cards, rows and grid are in place.
    root.SetActive(false);
    CompareEquipmentsPanel& panel = root.AddComponent<CompareEquipmentsPanel>();
    panel.m_ItemView1 = &Card("Item1", root);
    panel.m_ItemView2 = &Card("Item2", root);
    SceneObject& rows = Make("Rows", &root.GetTransform());
    SceneObject& row = Make("Row", &rows.GetTransform());
    EquipmentComparedStatView& rowView = row.AddComponent<EquipmentComparedStatView>();
    rowView.m_StatProgressBar1 = &Bar(&row);
    rowView.m_StatProgressBar2 = &Bar(&row);
    // One row and, below, one grid card are all the panel is given. The six rows and the further
    // weapon cards expected later must be made by the panel from these.
    panel.m_ComparedStatViews = {Ref<EquipmentComparedStatView>(rowView)};
    SceneObject& grid = Make("Grid", &root.GetTransform());
    panel.m_EquipmentViews = {Ref<EquipmentSlot>(Card("Card", grid))};
    root.SetActive(true);
    panel.SetItems(a, nullptr);
    Frames(1);

    // Hidden cards are skipped because they may still hold an item from an earlier fill. The card
    // is looked up again before each press instead of being kept.
    auto cardOf = [&](const std::shared_ptr<EquipmentItem>& item) -> EquipmentSlot* {
        for (const Ref<EquipmentSlot>& c : panel.m_EquipmentViews)
            if (c && c->Owner().ActiveSelf() && c->Data() == item) return c.TryGet();
        return nullptr;
    };
    auto shownRows = [&] {
        int n = 0;
        for (const Ref<EquipmentComparedStatView>& r : panel.m_ComparedStatViews) n += r && r->Owner().ActiveSelf();
        return n;
    };
    ASSERT_TRUE(cardOf(a) && cardOf(b));
    int weapons = 0;
    for (const Ref<EquipmentSlot>& c : panel.m_EquipmentViews) weapons += c && c->Owner().ActiveSelf();
    int held = 0;
    // Counted from the inventory and not written as 2, so weapons the player already owns are
    // included. Slot 1 is the weapon slot.
    for (int i = 0; i < gear.Inventory().Count(); ++i) held += gear.Inventory().Item(i)->Definition().slot == 1;
    EXPECT_EQ(weapons, held) << "every weapon, and nothing else";
    EXPECT_TRUE(cardOf(a)->ImgCheck()->ActiveSelf());
    EXPECT_EQ(shownRows(), 6) << "both weapons have comparison rows";

    // The first place holds a, so b goes to the second.
    panel.OnSelectEquipment(*cardOf(b));
    EXPECT_EQ(panel.Item2(), b);
    EXPECT_TRUE(cardOf(b)->ImgCheck()->ActiveSelf());
    panel.OnSelectEquipment(*cardOf(b));
    EXPECT_EQ(panel.Item2(), nullptr) << "the second weapon's card clears it";
    panel.OnSelectEquipment(*cardOf(a));
    EXPECT_EQ(panel.Item1(), nullptr) << "pressing the first weapon again clears it";
    EXPECT_EQ(shownRows(), 0) << "no weapon, no bars";
    // Both places are empty now, so the same card that filled the second place before fills the
    // first.
    panel.OnSelectEquipment(*cardOf(b));
    EXPECT_EQ(panel.Item1(), b);
    // The card at the top of the panel is a second way to clear a weapon, besides its card in the
    // grid.
    panel.OnSelectItem1_Pressed(*panel.m_ItemView1);
    EXPECT_EQ(panel.Item1(), nullptr);
}

TEST_F(HomeWidgetsTest, OneByOneRewardsDealATilePerPressAndFlyCoinsAndGems) {
    Start();
    SceneObject& effects = CreateObject("UIEffects");
    effects.SetActive(false);
    UIFXManager& fx = effects.AddComponent<UIFXManager>();
    // Makes an inactive effect to copy from. It sends out five particles at once that live 2
    // seconds, which sets how long the effect stays busy. It does not play on being enabled, so
    // only an explicit request starts it.
    auto burst = [&](const std::string& name) -> CFX_ParticleComponent& {
        SceneObject& o = CreateObject(name, &effects.GetTransform());
        o.SetActive(false);
        ParticleEmitter& emitter = o.AddComponent<ParticleEmitter>();
        emitter.playOnEnable = false;
        emitter.duration = 0.1f;
        emitter.bursts = {ParticleBurst{0.0f, 5}};
        emitter.lifetime = {2.0f, 2.0f};
        CFX_ParticleComponent& c = o.AddComponent<CFX_ParticleComponent>();
        c.mControllableParticle = &emitter;
        return c;
    };
    fx.mFXGold = &burst("FXGold");
    fx.mFXGem = &burst("FXGem");
    // Switched on only now, with both templates assigned and in place as children.
    effects.SetActive(true);

    SceneObject& root = Make("Rewards");
    root.SetActive(false);
    RewardOneByOnePopup& popup = root.AddComponent<RewardOneByOnePopup>();
    SceneObject& tiles = Make("Tiles", &root.GetTransform());
    TableAlignmentUI& table = tiles.AddComponent<TableAlignmentUI>();
    table.alignmentType = TableAlignmentUI::Alignment::Center;
    table.maxColumn = 5;
    // Centred tiles 100 apart: four of them stand at -150, -50, 50 and 150, the positions checked
    // at the end.
    table.columnDistance = 100.0f;
    table.tweenTime = 0.1f;
    popup.m_TableAlignment = &table;
    // Three tiles made here, so the row holds rectangles without copying.
    for (const char* name : {"Tile", "Tile2", "Tile3", "Tile4"})
        popup.m_RewardViews.emplace_back(&Under<ItemView>(name, tiles));
    popup.m_BtnConfirm = &Under<Button>("Confirm", root);
    popup.m_Hint = &Make("Hint", &root.GetTransform());
    root.SetActive(true);
    Frames(1);
    auto shownTiles = [&] {
        int n = 0;
        for (const Ref<ItemView>& t : popup.m_RewardViews) n += t && t->Owner().ActiveSelf();
        return n;
    };
    // Counts inactive effects too, so the two templates alone give 2 and only a newly made copy
    // raises the number.
    auto copies = [&] { return static_cast<int>(effects.GetComponentsInChildren<CFX_ParticleComponent>(true).size()); };

    // Init deals the first reward at once and leaves three waiting. The order matters: coins, a
    // reward without an effect, coins again to test reuse, then gear last.
    popup.Init({std::make_shared<RewardInfo>(1, 1, 300, 1), std::make_shared<RewardInfo>(1, 3, 5, 1),
                std::make_shared<RewardInfo>(1, 1, 50, 1),
                std::make_shared<RewardInfo>(IDs::REWARD_EQUIPMENT, 1, 1, 1)});
    EXPECT_EQ(shownTiles(), 1);
    EXPECT_TRUE(popup.IsLock());
    EXPECT_FALSE(popup.m_BtnConfirm->Owner().ActiveSelf()) << "rewards are left";
    EXPECT_TRUE(popup.m_Hint->ActiveSelf()) << "the invitation to tap for the next";
    EXPECT_EQ(copies(), 2) << "the gold burst's template is its pool's first free effect";
    popup.BtnBack_Pressed();
    EXPECT_EQ(shownTiles(), 2) << "the back button deals the next reward";
    EXPECT_EQ(copies(), 2) << "stamina flies nowhere";
    // 200 frames are about 3.3 seconds, longer than the 2 seconds a particle lives.
    Frames(200);  // the first burst hides and goes back to its pool
    popup.BtnConfirm_Pressed();
    EXPECT_EQ(shownTiles(), 3);
    // 10 frames are about 0.17 seconds, past the row's glide of 0.1 but far too short for the new
    // burst to end. That keeps it busy for the next check.
    Frames(10);  // the burst waits for the row to settle
    EXPECT_EQ(copies(), 2) << "the second gold burst reuses the hidden one";
    // Called directly on the manager, so no reward is dealt and the tile count stays at three.
    fx.PlayCurrencyFX(UIFXManager::GOLD, &popup.m_RewardViews[0]->GetTransform());
    EXPECT_EQ(copies(), 3) << "a burst while one still shows is a new copy";
    EXPECT_FALSE(popup.m_BtnConfirm->Owner().ActiveSelf());
    // Deals the fourth and last reward, which is when the confirm button may appear.
    popup.BtnConfirm_Pressed();
    EXPECT_TRUE(popup.m_BtnConfirm->Owner().ActiveSelf()) << "the last reward is out";
    EXPECT_FALSE(popup.m_Hint->ActiveSelf()) << "nothing is left to open";
    EXPECT_EQ(popup.RewardsLeft(), 0);
    // Lets the row finish its glide, since the positions are compared exactly.
    Frames(20);
    std::vector<float> xs;
    for (const Ref<ItemView>& t : popup.m_RewardViews)
        if (auto* r = dynamic_cast<Rectangle*>(&t->GetTransform())) xs.push_back(r->AnchoredPosition().x);
    EXPECT_EQ(xs, (std::vector<float>{-150.0f, -50.0f, 50.0f, 150.0f})) << "every deal arranges the row, gear too";
    // With nothing left to deal, the same press now releases the lock instead.
    popup.BtnConfirm_Pressed();
    EXPECT_FALSE(popup.IsLock());
    EXPECT_EQ(fx.PlayFX(fx.mFXGold.TryGet(), nullptr), nullptr) << "no target, nothing played";
}

// Both languages stay pressable; the chosen one is told apart by its face, not greyed out as if disabled.
TEST_F(HomeWidgetsTest, TheSettingsShowTheChosenLanguageAsChosen) {
    Start();
    SceneObject& root = Make("Settings");
    root.SetActive(false);
    SettingsPanel& panel = root.AddComponent<SettingsPanel>();
    // Sprites without a texture are enough, as only their addresses are compared. These locals
    // keep them alive while the panel uses the bare pointers.
    auto plain = std::make_shared<Sprite>("plain", nullptr, Rect{}, SpriteSettings{});
    auto chosen = std::make_shared<Sprite>("chosen", nullptr, Rect{}, SpriteSettings{});
    panel.m_SptLanguage = plain.get();
    panel.m_SptLanguageChosen = chosen.get();
    // These are the names Localization uses, so the spelling must match it exactly. The buttons
    // are added in the same order, and SelectLanguage takes that shared index.
    panel.m_Languages = {"english", "vietnamease"};
    std::vector<Image*> faces;
    for (const char* name : {"English", "Vietnamese"}) {
        SceneObject& button = Make(name, &root.GetTransform());
        faces.push_back(&button.AddComponent<Image>());
        panel.m_LanguageButtons.emplace_back(&button.AddComponent<Button>());
    }
    root.SetActive(true);
    Frames(1);
    // Nothing has been pressed yet: the panel marks the current language by itself when it opens.
    EXPECT_EQ(faces[0]->GetSprite(), chosen.get());
    EXPECT_EQ(faces[1]->GetSprite(), plain.get());
    panel.SelectLanguage(1);
    EXPECT_EQ(Localization::currentLanguage(), "vietnamease");
    EXPECT_EQ(faces[0]->GetSprite(), plain.get());
    EXPECT_EQ(faces[1]->GetSprite(), chosen.get());
    for (const Ref<Button>& button : panel.m_LanguageButtons) EXPECT_TRUE(button->IsInteractable());
    // The language is read through a static call and does not belong to this panel, so the first
    // one is chosen again before leaving.
    panel.SelectLanguage(0);
}

TEST_F(HomeWidgetsTest, ATileShrinksALongAmountToItsWidthAndGrowsBackForAShortOne) {
    // Measuring needs the fonts, which need a device.
    std::unique_ptr<RenderDevice> device = RenderDevice::OpenHeadless(16, 16);
    Graphics::Install(*device, false);
    SceneObject& tile = Make("Tile");
    ItemView& view = tile.AddComponent<ItemView>();
    Text& value = Under<Text>("Value", tile);
    dynamic_cast<Rectangle&>(value.GetTransform()).SetSize({84, 40});
    // The designed size. The tile has to remember it, because shrinking overwrites this same
    // field.
    value.fontSize = 32.0f;
    view.txtValue = &value;
    view.Init(nullptr, 7, 1);
    EXPECT_EQ(value.fontSize, 32.0f);
    // Eight digits are too wide for 84 units at size 32, so the font gets smaller while the text
    // stays whole.
    view.Init(nullptr, 99999999, 1);
    EXPECT_EQ(value.GetText(), "99999999") << "the whole number, never cut";
    EXPECT_LT(value.fontSize, 32.0f);
    // Half a unit of slack for rounding in the measurement.
    EXPECT_LE(value.PreferredSize().x, 84.5f);
    view.Init(nullptr, 12, 1);
    EXPECT_EQ(value.fontSize, 32.0f) << "a pooled tile shown again starts from its designed size";
    // Done before the function ends, because the local device is destroyed there.
    Graphics::Uninstall();
}

TEST_F(HomeWidgetsTest, TheMusicStepsBackWhileAMessageIsOpen) {
    Start();
    // The player's setting and the source start out equal, so the last check can tell a return to
    // the setting from any other level.
    UnmanagedData::MusicVolume(0.8f);
    SceneObject& audio = CreateObject("Audio");
    HybirdAudioManager& music = audio.AddComponent<HybirdAudioManager>();
    AudioSource& source = audio.AddComponent<AudioSource>();
    source.SetVolume(0.8f);
    music.mMusicSource = &source;
    SceneObject& popupObject = Make("Message");
    // Held inactive for the first frame, so the message counts as opened only when it is switched
    // on below.
    popupObject.SetActive(false);
    popupObject.AddComponent<MessagesPopup>();
    Frames(1);

    // The test never tells the audio manager about the message; opening and closing the object
    // must be enough. 40 frames give the fade about 0.67 seconds.
    popupObject.SetActive(true);
    Frames(40);
    EXPECT_FLOAT_EQ(source.Volume(), 0.1f);
    popupObject.SetActive(false);
    // Two seconds for the way back up, three times what the fade down was given.
    Frames(120);
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f) << "back to the player's own music volume";
}

}  // namespace
}  // namespace harrow
