/*
 * Scans the gun table in order and hands rows out by value, so changing a result leaves the table
 * untouched.
 */
#include "game/config/info/info_gun.h"

namespace harrow {

InfoGun AllInfoGuns::GetInfo(int id) const {
    for (const InfoGun& gun : arrInfoGuns) {
        if (gun.id == id) return gun;
    }
    return InfoGun::defaultNew();
}

}  // namespace harrow
