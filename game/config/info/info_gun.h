// Gun rows and the gun table, read by the battle from the designer asset "Datas/DataInfoGuns/InfoGuns" once a
// battle. Value records: each unit copies the row of every gun it carries and counts its own magazine down.
// Owned by the battle configuration.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace harrow {

struct InfoGun {
    FIELDS(id, typeGun, clipSize, bulletReload, indexBullet, atk, speedAtk, luck, critDmg, timeReload, shakeDuration,
           shakeAmount, kcAutoFindX, kcAutoFindY, accuracy, amountBulletFire, speedBullet, distanceBulletFire)

    InfoGun() = default;
    InfoGun(const InfoGun& info) = default;
    InfoGun& operator=(const InfoGun& info) = default;

    // A copy of the all-zero row.
    static InfoGun defaultNew() { return InfoGun{}; }

    int id = 0;
    // A TypeManager gun id: the firing pattern, not the row key.
    int typeGun = 0;
    int clipSize = 0;
    // Rounds added by one reload step; reloading stops at clipSize.
    int bulletReload = 0;
    // Rounds in the magazine; the table holds the count a gun starts with.
    int indexBullet = 0;
    int atk = 0;
    float speedAtk = 0.0f;
    int luck = 0;
    float critDmg = 0.0f;
    // Seconds.
    float timeReload = 0.0f;
    float shakeDuration = 0.0f;
    float shakeAmount = 0.0f;
    // Half width and height of the auto-aim box.
    float kcAutoFindX = 0.0f;
    float kcAutoFindY = 0.0f;
    // Shots are tilted by a uniform draw in [-accuracy, accuracy]; 0 fires straight.
    float accuracy = 0.0f;
    int amountBulletFire = 0;
    float speedBullet = 0.0f;
    float distanceBulletFire = 0.0f;
};

struct AllInfoGuns {
    FIELDS(arrInfoGuns)

    // A copy of the first row with that id; the all-zero row when none.
    InfoGun GetInfo(int id) const;

    std::vector<InfoGun> arrInfoGuns;
};

// The designer asset that holds the gun table.
class SetInfoGunScriptable : public Object {
public:
    FIELDS(allInfoGun)

    AllInfoGuns allInfoGun;
};

}  // namespace harrow
