// Overlap removal: units of one army group that stand within 0.2 of each other in x and in y are gathered into
// groups, and each group is spread apart in y by 0.02 steps (a nudge in x at the field's y edge). Only the
// first group of a pass is consulted when a pair is found, so a unit may be spread more than once in a step;
// that is how the battle has always behaved. Candidate pairs come from a grid of cells of at least 0.25, visited in the
// same (i, j) order as a walk over all pairs. One per battle, made by the battle context. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "game/units/records/base_unit_data.h"

namespace harrow {

class TriggerMethodBaseUnitData;
struct MotitionData;

class SystemKoTrungUnit {
public:
    // One unit of a pass, its key resolved once.
    struct UnitRef {
        BaseUnitData* data = nullptr;
        const MotitionData* motion = nullptr;
        TriggerMethodBaseUnitData* trigger = nullptr;
    };

    static constexpr float kcyTrung = 0.2f;
    static constexpr float kcYTrungStep = 0.02f;
    static constexpr float kcXTrungStep = 0.02f;

    SystemKoTrungUnit() = default;

    // One pass over the units of one army group, looked up in the battle's registry.
    void UpdateCheckKoTrung(const std::vector<int>& listCheck);
    // The same pass over units already resolved; a unit with no data is skipped. isGianUnitDone false spreads
    // every unit, walking or not (the battle's first second).
    void UpdateCheckKoTrung(const std::vector<UnitRef>& units, bool isGianUnitDone);

    void CleartListTrung();
    void CheckCoTrungKo(BaseUnitData& trTruoc, BaseUnitData& trSau);
    std::vector<int> GetNewGroup();
    void XuLyKhongTrung();
    void KoTrung(std::vector<int>& group);
    // Negative, zero or positive as the first unit's y is below, level with or above the second's.
    int SortByPosY(int tr1, int tr2) const;

    std::vector<std::vector<int>> listPoolGroup;
    std::vector<std::vector<int>> listGroupTrung;
    float kcX = 0.0f;
    float kcY = 0.0f;
    float kcXTrung = 0.2f;

private:
    bool TakesPart(const UnitRef& unit, bool isGianUnitDone) const;
    void BuildGrid();
    void CollectPartners(int i);
    int CellColumn(float x) const;
    int CellRow(float y) const;
    const UnitRef* Find(int key) const;
    bool FirstGroupHolds(int key) const;
    void MarkFirstGroup(int key);
    void AddToFirstGroup(int key);

    // Scratch of one pass, kept to avoid allocation per step.
    std::vector<UnitRef> resolvedUnits;
    std::vector<UnitRef> passUnits;
    // Cell of each unit, -1 for none; cell c holds entries [cellStart[c], cellStart[c + 1]) of cellEntries.
    std::vector<int> cellOf;
    std::vector<int> cellStart;
    std::vector<int> cellEntries;
    std::vector<int> cellFill;
    float cellSize = 0.25f;
    float originX = 0.0f;
    float originY = 0.0f;
    int gridWidth = 0;
    int gridHeight = 0;
    // Units whose position is not finite: compared with everyone, as a plain walk over all pairs would.
    std::vector<int> oddUnits;
    std::vector<int> partners;
    // Indexed by key: passUnits position + 1, 0 none.
    std::vector<int> indexOfKey;
    // Indexed by key: the key is in listGroupTrung[0].
    std::vector<std::uint8_t> inFirstGroup;
};

}  // namespace harrow
