// Saves that fail, in the real home scene: the player is told once, in the home's message popup, why progress
// cannot be saved, and what waited is written by the first save after the trouble clears.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/application.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text/text.h"
#include "framework/data/savers/data_saver_container.h"
#include "framework/data/timers/timer_task.h"
#include "game/home/popups/messages_popup.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "tests/app/headless_setup.h"
#include "tests/engine/storage/full_disk.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {
namespace {

constexpr const char* kTitle = "PROGRESS NOT SAVED";

// Every visible text that holds `part`.
int Shown(const std::string& part) {
    int n = 0;
    for (Text* text : Scenes::Active().FindComponents<Text>()) n += text->GetText().find(part) != std::string::npos;
    return n;
}

void Frames(Application& app, int n) {
    for (int i = 0; i < n; i++) app.Frame(1.0f / 60.0f);
}

// The process store opens on the full disk: it must be closed before the disk goes.
struct StoreClosed {
    ~StoreClosed() { Preferences::Close(); }
};

TEST(SaveTrouble, AFullDiskIsToldOnceAtHomeAndTheFirstSaveWithRoomKeepsWhatWaited) {
    // The build renders the sounds beside the programs, one folder above the tests.
    Resources::SetGeneratedRoot(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "generated");
    FullDisk disk;
    StoreClosed closed;
    TempFolder data;
    const std::string file = data / "preferences.db";
    {
        PreferenceStore seed;  // a player past the first battle, so the home shows its menu
        ASSERT_EQ(seed.Open(file), "");
        seed.SetString("6597123654782136", "main");
        seed.SetString("main", R"([{"k":"8.3","v":"True"},{"k":"1.1.2.0","v":"100"}])");
        ASSERT_TRUE(seed.Save());
    }
    // Earlier games of this process keep their savers and timers; this one reads its own store.
    DataSaverContainer::ResetRegistry();
    TimerTaskManager::ResetInstance();
    Application app;
    ASSERT_TRUE(app.Start(HeadlessSetup("SceneHome", data.Path(), data.Path())));
    Frames(app, 30);
    ASSERT_EQ(Shown(kTitle), 0);
    GameData& game = *GameData::Instance();

    disk.full = true;
    game.CurrenciesGroup().AddGem(80);
    game.Save(true);
    Frames(app, 30);
    EXPECT_EQ(Shown(kTitle), 1);
    EXPECT_EQ(Shown("The disk is full"), 1);
    for (MessagesPopup* popup : Scenes::Active().FindComponents<MessagesPopup>()) popup->OnBtnYes_Pressed();
    Frames(app, 60);
    ASSERT_EQ(Shown(kTitle), 0);

    game.CurrenciesGroup().AddGem(80);
    game.Save(true);
    Frames(app, 30);
    EXPECT_EQ(Shown(kTitle), 0) << "told once while the disk stays full";

    disk.full = false;
    game.Save(true);
    app.Shutdown();
    Preferences::Close();
    PreferenceStore reader;
    ASSERT_EQ(reader.Open(file), "");
    EXPECT_NE(reader.GetString("main").find(R"({"k":"1.1.2.0","v":"260"})"), std::string::npos)
        << reader.GetString("main");
}

}  // namespace
}  // namespace harrow
