// Makes the battle units' components and the unit-definition asset known to scene files and the resource
// loader; called once at start-up.
#pragma once

namespace harrow {

void RegisterUnitTypes();

}  // namespace harrow
