// Death-debris records: for each unit id, the pieces a dying unit throws (one random piece at death, every
// piece when it is blown apart). Read from the designer assets "Datas/ItemDieInfo/itemDie" and
// "Datas/ItemDieInfo/PartDieExplosion" by the battle context, which owns them for the battle.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/render/images/sprite.h"

namespace harrow {

struct InfoDieItem {
    FIELDS(icon, hasShadow)

    Ref<Sprite> icon;
    bool hasShadow = false;
};

struct InfoItemDieData {
    FIELDS(id, arrInfoItem)

    // The unit id.
    int id = 0;
    std::vector<InfoDieItem> arrInfoItem;
};

class AllInfoItemDie {
public:
    FIELDS(arrInfoItemUnit)

    // The first record of that unit id; none when there is no such record.
    const InfoItemDieData* GetInfoItemDie(int idUnit) const;

    std::vector<InfoItemDieData> arrInfoItemUnit;
};

// The designer asset.
class InfoItemDieScriptable : public Object {
public:
    FIELDS(allInfoItemDie)

    AllInfoItemDie allInfoItemDie;
};

}  // namespace harrow
