// Overlap removal: pairs found in (i, j) order through a grid, groups spread apart in y.
#include "game/units/motion/system_ko_trung_unit.h"

#include <algorithm>
#include <cmath>

#include "game/battle/main_game_play.h"
#include "game/config/config_gp.h"
#include "game/units/base_unit.h"
#include "game/units/motion/motition_data.h"
#include "game/units/records/trigger_method_base_unit_data.h"

namespace harrow {

namespace {

// Never finer than this, so every pair within the 0.2 overlap distance lies in neighbouring cells even after
// rounding; about kCellsPerUnit cells a unit in a thin crowd, and never more than kMaxCellsPerSide cells a side.
constexpr float kMinCellSize = 0.25f;
constexpr float kCellsPerUnit = 4.0f;
constexpr float kMaxCellsPerSide = 2048.0f;

bool IsRider(const BaseUnitData& d) {
    return d.linkedMount && d.isOnMount;
}

}  // namespace

// Keeps one slot per key, empty for a key without a unit, and hands on pointers into the units'
// own records, so the units must stay alive during the pass.
void SystemKoTrungUnit::UpdateCheckKoTrung(const std::vector<int>& listCheck) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    resolvedUnits.clear();
    for (int key : listCheck) {
        BaseUnit* unit = battle ? battle->GetUnitDic(key) : nullptr;
        if (unit) {
            resolvedUnits.push_back({&unit->baseUnitData, &unit->motitionData, &unit->triggerMethodBaseUnitData});
        } else {
            resolvedUnits.push_back({});
        }
    }
    UpdateCheckKoTrung(resolvedUnits, battle ? battle->isGianUnitDone : true);
}

// While isGianUnitDone is false, walking and standing units alike take part; once it is true, only
// walking ones do. The data and trigger pointers are required because KoTrung uses both unchecked;
// motion may be null in the first case.
bool SystemKoTrungUnit::TakesPart(const UnitRef& unit, bool isGianUnitDone) const {
    if (!unit.data || !unit.trigger || unit.data->keyDicMain < 1) return false;
    return !isGianUnitDone || (unit.motion && unit.motion->isActiveMoveTo);
}

// Runs in a fixed order: drop the old groups, filter the units, index them by key, build the grid,
// pair them up, then spread the groups. Positions change only in the last stage, so the grid holds
// true while pairs are looked for.
void SystemKoTrungUnit::UpdateCheckKoTrung(const std::vector<UnitRef>& units, bool isGianUnitDone) {
    CleartListTrung();
    passUnits.clear();
    int maxKey = 0;
    for (const UnitRef& u : units) {
        // A unit that does not take part is left out of every pair.
        passUnits.push_back(TakesPart(u, isGianUnitDone) ? u : UnitRef{});
        if (passUnits.back().data) maxKey = std::max(maxKey, u.data->keyDicMain);
    }
    indexOfKey.assign(static_cast<size_t>(maxKey) + 1, 0);
    inFirstGroup.assign(static_cast<size_t>(maxKey) + 1, 0);
    // Stores slot + 1 because 0 means absent. Going backwards lets the first of several equal keys
    // win: key 7 in slots 2 and 5 stores 6, then 3, and Find returns slot 2.
    for (size_t p = passUnits.size(); p-- > 0;) {
        if (passUnits[p].data) indexOfKey[static_cast<size_t>(passUnits[p].data->keyDicMain)] = static_cast<int>(p) + 1;
    }
    BuildGrid();
    const int count = static_cast<int>(passUnits.size());
    for (int i = 0; i + 1 < count; i++) {
        if (!passUnits[static_cast<size_t>(i)].data) continue;
        CollectPartners(i);
        for (int j : partners) {
            CheckCoTrungKo(*passUnits[static_cast<size_t>(i)].data, *passUnits[static_cast<size_t>(j)].data);
        }
    }
    XuLyKhongTrung();
}

void SystemKoTrungUnit::BuildGrid() {
    oddUnits.clear();
    cellOf.assign(passUnits.size(), -1);
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    int finite = 0;
    for (size_t p = 0; p < passUnits.size(); p++) {
        const BaseUnitData* d = passUnits[p].data;
        if (!d) continue;
        const Vector3 q = d->position;
        // A NaN or infinite coordinate has no cell. Such units are kept aside and paired with all
        // the others, because a NaN distance makes both > tests in CheckCoTrungKo false and so
        // counts as an overlap.
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
            oddUnits.push_back(static_cast<int>(p));
            continue;
        }
        minX = finite ? std::min(minX, q.x) : q.x;
        maxX = finite ? std::max(maxX, q.x) : q.x;
        minY = finite ? std::min(minY, q.y) : q.y;
        maxY = finite ? std::max(maxY, q.y) : q.y;
        finite++;
    }
    const float ex = maxX - minX;
    const float ey = maxY - minY;
    // 100 units over 20 by 10 give sqrt(200 / 400), about 0.71 a cell; 400 units over 5 by 5 give
    // 0.125, which the next line raises to 0.25. That line also widens the cells of a long thin
    // crowd: a length of 1000 needs about 0.49 to stay near 2048 cells.
    cellSize = std::sqrt(std::max(ex * ey, kMinCellSize * kMinCellSize) /
                         (kCellsPerUnit * static_cast<float>(std::max(finite, 1))));
    cellSize = std::max({cellSize, kMinCellSize, ex / kMaxCellsPerSide, ey / kMaxCellsPerSide});
    originX = minX;
    originY = minY;
    gridWidth = finite ? static_cast<int>(std::floor((static_cast<double>(maxX) - minX) / cellSize)) + 1 : 0;
    gridHeight = finite ? static_cast<int>(std::floor((static_cast<double>(maxY) - minY) / cellSize)) + 1 : 0;
    // One entry more than there are cells, so that cell c owns the entries from cellStart[c] up to
    // cellStart[c + 1]. Counting into c + 1 makes the running sum below give the starts: counts of
    // 2, 0 and 1 become 0, 2, 2, 3.
    cellStart.assign(static_cast<size_t>(gridWidth) * static_cast<size_t>(gridHeight) + 1, 0);
    for (size_t p = 0; p < passUnits.size(); p++) {
        const BaseUnitData* d = passUnits[p].data;
        if (!d || !std::isfinite(d->position.x) || !std::isfinite(d->position.y)) continue;
        cellOf[p] = CellRow(d->position.y) * gridWidth + CellColumn(d->position.x);
        cellStart[static_cast<size_t>(cellOf[p]) + 1]++;
    }
    for (size_t c = 1; c < cellStart.size(); c++) cellStart[c] += cellStart[c - 1];
    // Counting sort: the units of a cell stay in list order.
    cellEntries.assign(static_cast<size_t>(finite), 0);
    // A separate cursor per cell, since CollectPartners still needs cellStart unchanged.
    cellFill.assign(cellStart.begin(), cellStart.end() - 1);
    for (size_t p = 0; p < passUnits.size(); p++) {
        if (cellOf[p] >= 0)
            cellEntries[static_cast<size_t>(cellFill[static_cast<size_t>(cellOf[p])]++)] = static_cast<int>(p);
    }
}

int SystemKoTrungUnit::CellColumn(float x) const {
    const double c = std::floor((static_cast<double>(x) - originX) / cellSize);
    return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(gridWidth - 1)));
}

int SystemKoTrungUnit::CellRow(float y) const {
    const double c = std::floor((static_cast<double>(y) - originY) / cellSize);
    return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(gridHeight - 1)));
}

// Gathers only later slots, so each pair is tested once, from its earlier unit.
void SystemKoTrungUnit::CollectPartners(int i) {
    partners.clear();
    const size_t pi = static_cast<size_t>(i);
    if (cellOf[pi] < 0) {
        for (size_t j = pi + 1; j < passUnits.size(); j++) {
            if (passUnits[j].data) partners.push_back(static_cast<int>(j));
        }
        return;
    }
    const int cx = cellOf[pi] % gridWidth;
    const int cy = cellOf[pi] / gridWidth;
    for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, gridHeight - 1); y++) {
        for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, gridWidth - 1); x++) {
            const size_t c = static_cast<size_t>(y * gridWidth + x);
            for (int e = cellStart[c]; e < cellStart[c + 1]; e++) {
                const int j = cellEntries[static_cast<size_t>(e)];
                if (j > i) partners.push_back(j);
            }
        }
    }
    for (int j : oddUnits) {
        if (j > i) partners.push_back(j);
    }
    // Cells deliver slots out of list order, and grouping depends on the order of the pairs.
    std::sort(partners.begin(), partners.end());
}

const SystemKoTrungUnit::UnitRef* SystemKoTrungUnit::Find(int key) const {
    if (key < 0 || static_cast<size_t>(key) >= indexOfKey.size() || indexOfKey[static_cast<size_t>(key)] == 0) {
        return nullptr;
    }
    return &passUnits[static_cast<size_t>(indexOfKey[static_cast<size_t>(key)] - 1)];
}

bool SystemKoTrungUnit::FirstGroupHolds(int key) const {
    return key >= 0 && static_cast<size_t>(key) < inFirstGroup.size() && inFirstGroup[static_cast<size_t>(key)];
}

void SystemKoTrungUnit::MarkFirstGroup(int key) {
    if (key >= 0 && static_cast<size_t>(key) < inFirstGroup.size()) inFirstGroup[static_cast<size_t>(key)] = 1;
}

void SystemKoTrungUnit::AddToFirstGroup(int key) {
    listGroupTrung.front().push_back(key);
    MarkFirstGroup(key);
}

// Old groups go to the pool with their memory, where GetNewGroup picks them up again.
void SystemKoTrungUnit::CleartListTrung() {
    for (size_t g = listGroupTrung.size(); g-- > 0;) listPoolGroup.push_back(std::move(listGroupTrung[g]));
    listGroupTrung.clear();
    std::fill(inFirstGroup.begin(), inFirstGroup.end(), 0);
}

// A pair touching the first group joins it; another pair opens a new group, even if a later group
// holds one of its units. Pairs (1,2), (2,3), (4,5), (5,6) give {1,2,3}, {4,5}, {5,6}, and KoTrung
// then moves unit 5 twice. Both distance limits are inclusive.
void SystemKoTrungUnit::CheckCoTrungKo(BaseUnitData& trTruoc, BaseUnitData& trSau) {
    if (IsRider(trTruoc) || IsRider(trSau)) return;
    kcX = std::fabs(trTruoc.position.x - trSau.position.x);
    if (kcX > kcXTrung) return;
    kcY = std::fabs(trTruoc.position.y - trSau.position.y);
    if (kcY > kcyTrung) return;
    const int a = trTruoc.keyDicMain;
    const int b = trSau.keyDicMain;
    // Only the first group is consulted.
    if (!listGroupTrung.empty()) {
        if (FirstGroupHolds(a)) {
            if (!FirstGroupHolds(b)) AddToFirstGroup(b);
            return;
        }
        if (FirstGroupHolds(b)) {
            AddToFirstGroup(a);
            return;
        }
    }
    const bool isFirst = listGroupTrung.empty();
    std::vector<int> group = GetNewGroup();
    group.push_back(a);
    group.push_back(b);
    listGroupTrung.push_back(std::move(group));
    if (isFirst) {
        MarkFirstGroup(a);
        MarkFirstGroup(b);
    }
}

std::vector<int> SystemKoTrungUnit::GetNewGroup() {
    if (listPoolGroup.empty()) return {};
    std::vector<int> group = std::move(listPoolGroup.back());
    listPoolGroup.pop_back();
    group.clear();
    return group;
}

// Later groups start from positions the earlier ones may already have changed.
void SystemKoTrungUnit::XuLyKhongTrung() {
    for (std::vector<int>& group : listGroupTrung) KoTrung(group);
}

int SystemKoTrungUnit::SortByPosY(int tr1, int tr2) const {
    const UnitRef* a = Find(tr1);
    const UnitRef* b = Find(tr2);
    const float ya = a ? a->data->position.y : 0.0f;
    const float yb = b ? b->data->position.y : 0.0f;
    return ya < yb ? -1 : (yb < ya ? 1 : 0);
}

// Slots up to mid go down, the rest up. Five units sorted by y have mid 2 and move by -3, -2, -1,
// +1 and +2 steps. A pair is left unsorted with mid 0, so its first unit goes down one step and
// its second up one.
void SystemKoTrungUnit::KoTrung(std::vector<int>& group) {
    const int count = static_cast<int>(group.size());
    int mid = 0;
    if (count > 2) {
        // Stable, so units at equal height keep the order in which they were grouped.
        std::stable_sort(group.begin(), group.end(), [this](int a, int b) { return SortByPosY(a, b) < 0; });
        mid = count / 2;
    }
    for (int i = 0; i < count; i++) {
        const UnitRef* u = Find(group[static_cast<size_t>(i)]);
        if (!u) continue;
        Vector3& pos = u->data->position;
        // Used only when y is cut off at the map's edge: height can no longer separate the unit
        // there, so it shifts in x, to a side chosen by its facing.
        const float nudge = u->data->facingRight ? -kcXTrungStep : kcXTrungStep;
        float x = pos.x;
        float y;
        if (i > mid) {
            y = pos.y + static_cast<float>(i - mid) * kcYTrungStep;
            if (y > ConfigGP::yMaxOutMap) {
                y = ConfigGP::yMaxOutMap;
                x = pos.x + nudge;
            }
        } else {
            y = pos.y + static_cast<float>(i - mid - 1) * kcYTrungStep;
            if (y < ConfigGP::yMinOutMap) {
                y = ConfigGP::yMinOutMap;
                x = pos.x + nudge;
            }
        }
        pos = Vector3{x, y, pos.z};
        // Called after the new position is stored, so whatever it runs finds the moved unit.
        u->trigger->triggerUpdatePos();
    }
}

}  // namespace harrow
