// A switch of language in the real home and battle scenes: every label whose text has a key speaks the new
// language, on screen at once and in a popup when it opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/application.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/config/text/localization.h"
#include "tests/app/headless_setup.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

std::string Shown(const char* path) {
    SceneObject* object = Scenes::Active().Find(path);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "(no text at " + std::string(path) + ")";
}

TEST(LanguageSwitch, TheHomeAndTheBattleSpeakTheChosenLanguage) {
    // The build renders the sounds beside the programs, one folder above the tests.
    Resources::SetGeneratedRoot(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "generated");
    struct Case {
        const char* language;
        const char* attack;
        const char* claim;
    };
    const Case cases[] = {{"vietnamease", "TẤN CÔNG", "Nhận"}, {"english", "ATTACK", "Claim"}};
    TempFolder data;
    {
        Application app;
        ASSERT_TRUE(app.Start(HeadlessSetup("SceneHome", data.Path(), data.Path())));
        // A new player's home stands for one frame before the first battle: its labels are there to read. Each
        // label whose words a key has takes them from it (the health caption from HP, the blacksmith from LAB).
        struct Label {
            const char *path, *english, *vietnamese;
        };
        const Label labels[] = {
            {"Canvas/Menu/Pager/Pages/Talent/Main/Hero/Health/Caption", "HEALTH", "MÁU"},
            {"Canvas/Menu/Pager/Pages/Equipment/Main/Stats/Health/Caption", "HEALTH", "MÁU"},
            {"Canvas/Menu/Pager/Pages/Equipment/Main/Inventory/Title", "Inventory", "Kho đồ"},
            {"Canvas/Menu/Pager/Pages/Equipment/Main/Inventory/Blacksmith/Label", "Blacksmith", "Lò rèn"},
            {"Canvas/Menu/Pager/Pages/Campaign/Main/StageRewards/Label", "Stage Rewards", "Thưởng màn chơi"},
            {"Canvas/Menu/TabBar/Equipment/Label", "Equipment", "Trang bị"},
        };
        for (const Case& c : cases) {
            Localization::currentLanguage(c.language);
            EXPECT_EQ(Shown("Canvas/Menu/Pager/Pages/Talent/Main/Hero/Attack/Caption"), c.attack) << c.language;
            const bool english = std::string(c.language) == "english";
            for (const Label& l : labels) EXPECT_EQ(Shown(l.path), english ? l.english : l.vietnamese) << l.path;
        }
        app.Shutdown();
    }
    Application app;
    ASSERT_TRUE(app.Start(HeadlessSetup("GamePlay", data.Path(), data.Path())));
    app.Frame(1.0f / 60.0f);
    GameplayPanel* panel = GameplayPanel::instance();
    ASSERT_TRUE(panel && panel->mRewardCompleteStagePopup);
    Transform* label = panel->mRewardCompleteStagePopup->GetTransform().Find("Panel/Claim/Label");
    ASSERT_TRUE(label && label->Owner().GetComponent<Text>());
    for (const Case& c : cases) {
        Localization::currentLanguage(c.language);
        panel->ShowClaimPopup({}, nullptr);
        app.Frame(1.0f / 60.0f);
        EXPECT_EQ(label->Owner().GetComponent<Text>()->GetText(), c.claim) << c.language;
        panel->ExitClaimPopup();
        app.Frame(1.0f / 60.0f);
    }
    app.Shutdown();
}

}  // namespace
}  // namespace harrow
