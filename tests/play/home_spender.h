// The playtest's thrifty player at home: it claims what play paid (open reward popups, stage rewards, chests that
// a key opens), equips the strongest item of each slot, merges what can be merged and spends its coin on the
// cheapest gear upgrade or talent it can afford, until nothing more is affordable. Everything goes through the
// home screens' own buttons; nothing is bought in the store. Used by the spend command; main thread only.
#pragma once

#include <functional>
#include <string>

namespace harrow {

// Opens world `world` on the profile the way clearing the worlds before it does: each of them is marked as
// reached to its last stage, which unlocks the next. Nothing is paid out here; stage rewards wait to be claimed.
// False, with `error` set, when there is no player data or no such world.
bool OpenWorld(int world, std::string& error);

// Gives the player one item of equipment row `row` at that rarity (1 to 6) and level, made and stored the way a
// chest's draw is, and equips it when `equip` is set. False, with `error` set, without player data, for a row the
// table lacks or a rarity outside 1 to 6.
bool GiveGear(int row, int rarity, int level, bool equip, std::string& error);

class HomeSpender {
public:
    // `frame` runs one frame; `back` presses the back key.
    HomeSpender(std::function<void()> frame, std::function<void()> back)
        : frame_(std::move(frame)), back_(std::move(back)) {}

    // One visit: false, with `error` set, when the home menu is not there.
    bool Run(std::string& error);
    // What the visit did and what the player holds afterwards, on one line.
    std::string Summary() const;

private:
    void Wait(float seconds);
    void ClaimPopups();
    void ClaimStageRewards();
    void OpenChestsByKey();
    void EquipStrongest();
    void Merge();
    bool UpgradeCheapest();

    std::function<void()> frame_;
    std::function<void()> back_;
    int claims_ = 0;
    int chests_ = 0;
    int equips_ = 0;
    int merges_ = 0;
    int upgrades_ = 0;
    int talents_ = 0;
    int spent_ = 0;
};

}  // namespace harrow
