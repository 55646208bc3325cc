// The links between two units (a mount and its rider): one value record per link and the per-unit list. Both
// ends hold a link to the other; the mount state is mirrored in their BaseUnitData. Owned by the battle units;
// main thread only.
#pragma once

#include <memory>
#include <vector>

namespace harrow {

struct LinkUnitData {
    void UpdateMe(float deltaTime) { countTimeLink += deltaTime; }

    // TypeManager TYPE_LINK_UNIT_.
    int typeLink = 0;
    // TypeManager TYPE_LINK_POS_: the unit's place in the link.
    int typePosLink = 0;
    // Seconds.
    float timeLink = 0.0f;
    float countTimeLink = 0.0f;
    // Registry key of the other unit.
    int keyDicUnitLink = 0;
};

class UnitAllLinkUnitData {
public:
    // Index of the first link of that type; -1 when none.
    int GetIndexListLinkUnit(int typeLink) const {
        if (!linkUnitDatas) return -1;
        for (size_t i = 0; i < linkUnitDatas->size(); ++i) {
            if ((*linkUnitDatas)[i].typeLink == typeLink) return static_cast<int>(i);
        }
        return -1;
    }
    void AddLinkUnit(int typeLink, int posLink, float timeLink, int keyDicUnitLink) {
        if (!linkUnitDatas) linkUnitDatas = std::make_unique<std::vector<LinkUnitData>>();
        linkUnitDatas->push_back(LinkUnitData{typeLink, posLink, timeLink, 0.0f, keyDicUnitLink});
    }
    // Removes the last link of that type, if any.
    void RemoveLinkUnit(int typeLink) {
        if (!linkUnitDatas) return;
        for (size_t i = linkUnitDatas->size(); i-- > 0;) {
            if ((*linkUnitDatas)[i].typeLink == typeLink) {
                linkUnitDatas->erase(linkUnitDatas->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void UpdateMe(float deltaTime) {
        if (!linkUnitDatas) return;
        for (LinkUnitData& link : *linkUnitDatas) link.UpdateMe(deltaTime);
    }

    // Made on the first link.
    std::unique_ptr<std::vector<LinkUnitData>> linkUnitDatas;
};

}  // namespace harrow
