// Overlap removal: pairs found in (i, j) order through a grid, groups spread apart in y.
#include "game/units/system_ko_trung_unit.h"

#include <algorithm>
#include <cmath>

#include "game/battle/main_game_play.h"
#include "game/config/config_gp.h"
#include "game/units/base_unit.h"
#include "game/units/motition_data.h"
#include "game/units/trigger_method_base_unit_data.h"

namespace harrow {

namespace {

// Wider than the 0.2 overlap distance, so every overlapping pair lies in neighbouring cells even after rounding.
constexpr double kCellsPerUnit = 4.0;
// Leaves room for the neighbour offsets of -1 and +1 without overflowing an int.
constexpr double kCellLimit = 1 << 30;

// Floor rather than truncation keeps cells equally wide across zero: 0.3 falls in cell 1, -0.1 in
// cell -1. The clamp comes before the cast because converting a double outside the int range is
// undefined.
int CellOf(float v) {
    const double c = std::floor(static_cast<double>(v) * kCellsPerUnit);
    return static_cast<int>(std::clamp(c, -kCellLimit, kCellLimit));
}

// Packs both cell numbers into one sortable key. Going through uint32 first stops a negative cy
// from spreading its sign bits over the half that holds cx.
std::uint64_t CellKey(int cx, int cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) | static_cast<std::uint32_t>(cy);
}

bool IsRider(const BaseUnitData& d) {
    return d.linkedMount && d.isOnMount;
}

}  // namespace

void SystemKoTrungUnit::UpdateCheckKoTrung(const std::vector<int>& listCheck) {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    std::vector<UnitRef> units;
    units.reserve(listCheck.size());
    for (int key : listCheck) {
        BaseUnit* unit = battle ? battle->GetUnitDic(key) : nullptr;
        if (unit) {
            units.push_back({&unit->baseUnitData, &unit->motitionData, &unit->triggerMethodBaseUnitData});
        } else {
            // An empty entry holds the place of a missing unit, so positions in this list still
            // match those in listCheck.
            units.push_back({});
        }
    }
    UpdateCheckKoTrung(units, battle ? battle->isGianUnitDone : true);
}

// Until isGianUnitDone is set, each unit with data, trigger and a key of at least 1 takes part;
// afterwards only those with an active move do. Later steps use the trigger and the key without
// testing them again.
bool SystemKoTrungUnit::TakesPart(const UnitRef& unit, bool isGianUnitDone) const {
    if (!unit.data || !unit.trigger || unit.data->keyDicMain < 1) return false;
    return !isGianUnitDone || (unit.motion && unit.motion->isActiveMoveTo);
}

// Filters the units, indexes them by key, finds overlapping pairs through the grid and only then
// moves anything. Grouping therefore sees the positions from the start of the pass, whatever the
// order of the pairs.
void SystemKoTrungUnit::UpdateCheckKoTrung(const std::vector<UnitRef>& units, bool isGianUnitDone) {
    CleartListTrung();
    passUnits.clear();
    int maxKey = 0;
    for (const UnitRef& u : units) {
        // A unit that does not take part is left out of every pair.
        passUnits.push_back(TakesPart(u, isGianUnitDone) ? u : UnitRef{});
        if (passUnits.back().data) maxKey = std::max(maxKey, u.data->keyDicMain);
    }
    // Sized by the largest key so that a key can be used directly as an index. Entries hold the
    // list position plus one, which leaves 0 to mean no unit.
    indexOfKey.assign(static_cast<size_t>(maxKey) + 1, 0);
    inFirstGroup.assign(static_cast<size_t>(maxKey) + 1, 0);
    // Walking backwards lets the earliest entry win when a key occurs twice: at positions 2 and 5,
    // the 5 is written first and then replaced by 2.
    for (size_t p = passUnits.size(); p-- > 0;) {
        if (passUnits[p].data) indexOfKey[static_cast<size_t>(passUnits[p].data->keyDicMain)] = static_cast<int>(p) + 1;
    }
    BuildGrid();
    const int count = static_cast<int>(passUnits.size());
    for (int i = 0; i + 1 < count; i++) {
        if (!passUnits[static_cast<size_t>(i)].data) continue;
        CollectPartners(i);
        // Partners come in ascending order, and the order matters: which pair is met first decides
        // which group becomes the first one.
        for (int j : partners) {
            CheckCoTrungKo(*passUnits[static_cast<size_t>(i)].data, *passUnits[static_cast<size_t>(j)].data);
        }
    }
    XuLyKhongTrung();
}

void SystemKoTrungUnit::BuildGrid() {
    cells.clear();
    oddUnits.clear();
    cellOf.assign(passUnits.size(), 0);
    for (size_t p = 0; p < passUnits.size(); p++) {
        const BaseUnitData* d = passUnits[p].data;
        if (!d) continue;
        // A NaN or infinite coordinate has no cell. Comparisons with NaN are false, so the
        // distance tests would not reject such a unit; it is kept aside and paired with all
        // others.
        if (!std::isfinite(d->position.x) || !std::isfinite(d->position.y)) {
            oddUnits.push_back(static_cast<int>(p));
            continue;
        }
        cellOf[p] = CellKey(CellOf(d->position.x), CellOf(d->position.y));
        cells.emplace_back(cellOf[p], static_cast<int>(p));
    }
    // Sorted by cell and then by list position, which CollectPartners needs for its binary search.
    std::sort(cells.begin(), cells.end());
}

// Returns only partners after i in the list, so a pair is met once and a unit is not paired with
// itself.
void SystemKoTrungUnit::CollectPartners(int i) {
    partners.clear();
    const size_t pi = static_cast<size_t>(i);
    const BaseUnitData& a = *passUnits[pi].data;
    const bool odd = !std::isfinite(a.position.x) || !std::isfinite(a.position.y);
    if (odd) {
        for (size_t j = pi + 1; j < passUnits.size(); j++) {
            if (passUnits[j].data) partners.push_back(static_cast<int>(j));
        }
        return;
    }
    const int cx = CellOf(a.position.x);
    const int cy = CellOf(a.position.y);
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            const std::uint64_t key = CellKey(cx + dx, cy + dy);
            // Searching for i + 1 within the cell skips the earlier entries at once: for i = 4 and
            // a cell holding 2, 4 and 7, the walk starts at 7.
            auto it = std::lower_bound(cells.begin(), cells.end(), std::make_pair(key, i + 1));
            for (; it != cells.end() && it->first == key; ++it) partners.push_back(it->second);
        }
    }
    for (int j : oddUnits) {
        if (j > i) partners.push_back(j);
    }
    // Cells are visited by place, not by list position; sorting restores the order of a plain
    // double loop over the units.
    std::sort(partners.begin(), partners.end());
}

// The pointer leads into passUnits and is good only until the next pass refills it.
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

void SystemKoTrungUnit::CleartListTrung() {
    // Groups go to the pool so their memory is reused. Pushing them in reverse puts the former
    // first group on top, where GetNewGroup takes from.
    for (size_t g = listGroupTrung.size(); g-- > 0;) listPoolGroup.push_back(std::move(listGroupTrung[g]));
    listGroupTrung.clear();
    std::fill(inFirstGroup.begin(), inFirstGroup.end(), 0);
}

// Pairs with a rider are skipped. A pair touching the first group joins it, and any other pair
// opens a group of its own. With pairs (1,2), (3,4), (3,5) the groups are {1,2}, {3,4} and {3,5},
// so key 3 is then moved once for each of its two groups.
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
    // Has to be read before the push below; the marks belong to the first group alone.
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

void SystemKoTrungUnit::XuLyKhongTrung() {
    // Groups run in the order they were made, so a later one works on positions an earlier one has
    // already changed.
    for (std::vector<int>& group : listGroupTrung) KoTrung(group);
}

int SystemKoTrungUnit::SortByPosY(int tr1, int tr2) const {
    const UnitRef* a = Find(tr1);
    const UnitRef* b = Find(tr2);
    // A key that is not found sorts as if it stood at y 0.
    const float ya = a ? a->data->position.y : 0.0f;
    const float yb = b ? b->data->position.y : 0.0f;
    return ya < yb ? -1 : (yb < ya ? 1 : 0);
}

// Each member is shifted by whole steps around mid, and none gets a shift of zero. Two units move
// by -1 and +1, three by -2, -1 and +1, four by -3, -2, -1 and +1. A pair is left unsorted, so its
// order of joining decides the direction.
void SystemKoTrungUnit::KoTrung(std::vector<int>& group) {
    const int count = static_cast<int>(group.size());
    int mid = 0;
    if (count > 2) {
        // The stable sort keeps units of equal y in the order they joined.
        std::stable_sort(group.begin(), group.end(), [this](int a, int b) { return SortByPosY(a, b) < 0; });
        mid = count / 2;
    }
    for (int i = 0; i < count; i++) {
        const UnitRef* u = Find(group[static_cast<size_t>(i)]);
        if (!u) continue;
        Vector3& pos = u->data->position;
        const float nudge = u->data->facingRight ? -kcXTrungStep : kcXTrungStep;
        float x = pos.x;
        float y;
        if (i > mid) {
            y = pos.y + static_cast<float>(i - mid) * kcYTrungStep;
            // At the map's edge y is pinned, which could put several units on one line; the
            // sideways step, taken against the facing, shifts x instead. The lower edge is handled
            // alike.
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
        // Called after the new position is stored, so whatever it runs can read the final place.
        u->trigger->triggerUpdatePos();
    }
}

}  // namespace harrow
