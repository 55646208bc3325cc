/*
 * Keeps the stage modes in one table and turns door type numbers into text. StageModeIndex
 * searches the table by mode value, StageModeColor picks its colour through that index, and
 * StageModeNames walks the same rows in order, so a position in the name list is also a position
 * in the table. The two door functions are plain switches that do not touch the table.
 */
#include "tools/editor/model/stage_modes.h"

#include "engine/core/text/text.h"

namespace harrow {
namespace {

const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

const std::vector<StageModeRow>& StageModes() {
    // Row order is not mode order: index 0 holds mode 4 and index 1 holds mode 0, so an index has
    // to go through its row to give a mode.
    static const std::vector<StageModeRow> rows = {
        {"SOLO_CLEAR_MAP", 4, Color{0.0f, 1.0f, 0.0f, 1.0f}},
        {"MODE_NORMAL", 0, Color{1.0f, 1.0f, 1.0f, 1.0f}},
        {"MODE_BONUS", 3, Color{1.0f, 0.9215686f, 0.01568628f, 1.0f}},
        {"MODE_BOSS", 1, Color{1.0f, 0.0f, 0.0f, 1.0f}},
        {"MODE_REST", 5, Color{0.0f, 0.0f, 1.0f, 1.0f}},
        {"SOLO_CLEAR_MAP_BOSS", 6, Color{1.0f, 0.0f, 1.0f, 1.0f}},
        {"MODE_BARRIER_PVP", 7, Color{0.0f, 1.0f, 1.0f, 1.0f}},
    };
    return rows;
}

int StageModeIndex(int mode) {
    const auto& rows = StageModes();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].mode == mode) return static_cast<int>(i);
    }
    return -1;
}

Color StageModeColor(int mode, bool found) {
    // Without a file the lookup is skipped, so a mode of 0 there shows grey and not the white of
    // MODE_NORMAL.
    const int index = found ? StageModeIndex(mode) : -1;
    return index < 0 ? kGrey : StageModes()[static_cast<size_t>(index)].color;
}

std::vector<std::string> StageModeNames() {
    std::vector<std::string> names;
    for (const StageModeRow& row : StageModes()) names.emplace_back(row.name);
    return names;
}

std::string DoorLabel(int type, const std::vector<int>& stages) {
    switch (type) {
        case 1:
            return "PLAYER_SPAWN";
        case 2: {
            std::string text = "TO: ";
            // The separator goes before each stage but the first; an empty list leaves just "TO:
            // ".
            for (size_t i = 0; i < stages.size(); ++i) text += (i ? ", " : "") + IntText(stages[i]);
            return text;
        }
        case 3:
            return "COMPLETE_STAGE";
        case 4:
            return "OPEN_ARMORY";
        case 5:
            return "OPEN_SHOP";
        default:
            return {};
    }
}

std::string DoorTitle(int type) {
    switch (type) {
        case 1:
            return "Player start";
        case 2:
            return "Move to stage";
        case 3:
            return "COMPLETE_STAGE";
        case 4:
            return "OPEN_ARMORY";
        case 5:
            return "OPEN_SHOP";
        default:
            return {};
    }
}

}  // namespace harrow
