// The root of the player's saved meta-game data. It creates the saver "main", builds the nine saved
// groups in id order, loads them and runs their post-load hooks; the economy rules live in the groups. A scene
// component of the home scene kept across scene loads and reached through its static instance; it owns the
// groups for the life of the process and caches the offline rewards last computed.
#pragma once

#include <memory>
#include <string>

#include "framework/data/savers/data_manager.h"
#include "game/meta/reward_info.h"

namespace harrow {

class CurrenciesGroup;
class MapsGroup;
class TalentsGroup;
class ShopItemsGroup;
class EquipmentsGroup;
class MiscGroup;
class HeroesGroup;
class GameConfigGroup;
class OfflineTimeGroup;
class DataSaver;

class GameData : public DataManager {
public:
    // Built-in files and the saver are plain text.
    static constexpr bool ENCRYPT_FILE = false;
    static constexpr bool ENCRYPT_SAVER = false;

    // The registered instance; none before creation or after its object is destroyed.
    static GameData* Instance();
    // The text of a built-in text resource ("Data/Maps"); "" when there is none. Nothing is ciphered.
    static std::string LoadFile(const std::string& path, bool encrypted);
    // The unforced save the groups ask for after their changes; throttled by the data manager.
    static void SaveUnforced();

    // Runs once a process; later calls do nothing.
    void Init() override;
    bool Initialized() const { return mInitialized; }

    class CurrenciesGroup& CurrenciesGroup() const {
        return *m_CurrenciesGroup;
    }
    class MapsGroup& MapsGroup() const {
        return *m_MapsGroup;
    }
    class TalentsGroup& TalentsGroup() const {
        return *m_TalentsGroup;
    }
    class ShopItemsGroup& ShopItemsGroup() const {
        return *m_ShopItemsGroup;
    }
    class EquipmentsGroup& EquipmentsGroup() const {
        return *m_EquipmentsGroup;
    }
    class MiscGroup& MiscGroup() const {
        return *m_MiscGroup;
    }
    class HeroesGroup& HeroesGroup() const {
        return *m_HeroesGroup;
    }
    class GameConfigGroup& GameConfigGroup() const {
        return *m_GameConfigGroup;
    }
    class OfflineTimeGroup& OfflineTimeGroup() const {
        return *m_OfflineTimeGroup;
    }

    // The same shared list until ResetOfflineTime; an empty answer is not kept, so later time away still pays.
    std::shared_ptr<RewardList> CalcOfflineRewards();
    void ResetOfflineTime();

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<class CurrenciesGroup> m_CurrenciesGroup;
    std::shared_ptr<class MapsGroup> m_MapsGroup;
    std::shared_ptr<class TalentsGroup> m_TalentsGroup;
    std::shared_ptr<class ShopItemsGroup> m_ShopItemsGroup;
    std::shared_ptr<class EquipmentsGroup> m_EquipmentsGroup;
    std::shared_ptr<class MiscGroup> m_MiscGroup;
    std::shared_ptr<class HeroesGroup> m_HeroesGroup;
    std::shared_ptr<class GameConfigGroup> m_GameConfigGroup;
    std::shared_ptr<class OfflineTimeGroup> m_OfflineTimeGroup;
    DataSaver* m_DataSaver = nullptr;
    bool mInitialized = false;
    std::shared_ptr<RewardList> m_OfflineRewards;
};

}  // namespace harrow
