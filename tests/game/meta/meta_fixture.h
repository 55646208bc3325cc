// A player's game on the shipped tables: its own preference file in a temporary folder, a manual clock (local
// time equal to UTC, starting Monday 2027-01-04 09:00), a fresh frame loop and the log captured. Restart saves
// as a quit does, drops every process-wide state and loads the game again, as a new run of the program would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time/clock.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "framework/core/framework_settings.h"
#include "framework/data/savers/data_saver_container.h"
#include "framework/data/timers/timer_task.h"
#include "game/meta/builtin_data.h"
#include "game/meta/game_data.h"
#include "game/meta/groups/currencies_group.h"
#include "game/meta/groups/equipments_group.h"
#include "game/meta/groups/game_config_group.h"
#include "game/meta/groups/heroes_group.h"
#include "game/meta/groups/maps_group.h"
#include "game/meta/groups/misc_group.h"
#include "game/meta/groups/offline_time_group.h"
#include "game/meta/groups/shop_items_group.h"
#include "game/meta/groups/talents_group.h"
#include "game/meta/meta_ids.h"
#include "game/meta/services/general_api.h"
#include "game/meta/services/general_assets.h"
#include "game/meta/services/meta_services.h"
#include "tests/engine/storage/temp_folder.h"

namespace harrow {

// Monday 2027-01-04 09:00:00 UTC.
constexpr int64_t kMondayNineMicros = 1799053200LL * 1000000LL;

class MetaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clocks::Set(clock);
        UseHeadlessSprites();
        Resources::SetRoot(std::string(HARROWLINE_SOURCE_DIR) + "/resources");
        SetDataFolder(folder.Path());
        FrameworkSettings::Get().webHost.clear();
        ResetProcess();
        ASSERT_EQ(Preferences::UseFile(PrefsPath()), "");
        Random::InitState(1234);
    }
    void TearDown() override {
        ResetProcess();
        Preferences::Close();
        Clocks::Reset();
    }
    std::string PrefsPath() const { return folder / "prefs.db"; }

    // Without a display the icon lists still name pictures: each reference gives a sprite without a page when its
    // picture file exists, and nothing (an error that names it) when it does not.
    static void UseHeadlessSprites() {
        Resources::RegisterLoader(typeid(Sprite), [](std::string_view path) -> std::shared_ptr<Object> {
            if (!Resources::Exists(path, {".svg", ".png"})) return nullptr;
            return std::make_shared<Sprite>(std::string(path), nullptr, Rect{}, SpriteSettings{});
        });
    }

    // Everything a process keeps in memory, back to its start.
    static void ResetProcess() {
        Loop::Reset();
        TimerTaskManager::ResetInstance();
        DataSaverContainer::ResetRegistry();
        BuiltinData::ResetInstance();
        GeneralAssets::ResetInstance();
        Resources::UnloadAll();
        MetaServices::Reset();
    }

    // The home scene's start: the player data object and its initialisation.
    GameData& Start() {
        SceneObject& holder = CreateObject("GameData");
        GameData& data = holder.AddComponent<GameData>();
        data.Init();
        Loop::RunFrame(0.0f);
        return data;
    }
    // Quits (a forced save), then starts a new run on the same store after `awaySeconds` with the game closed.
    GameData& Restart(double awaySeconds = 0.0) {
        Loop::Quit();
        ResetProcess();
        Preferences::Close();
        clock->Advance(awaySeconds);
        EXPECT_EQ(Preferences::UseFile(PrefsPath()), "");
        return Start();
    }
    // Seconds of play at four frames a second (a frame's time is capped at a third of a second).
    void Play(int seconds) {
        for (int i = 0; i < seconds * 4; i++) {
            clock->Advance(0.25);
            Loop::RunFrame(0.25f);
        }
    }

    TempFolder folder;
    LogCapture log;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kMondayNineMicros, 3600000, 0);
};

}  // namespace harrow
