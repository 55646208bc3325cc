// Connects the meta-game's facades to the platform services, which stand above it.
#pragma once

namespace harrow {

void ConnectMetaServices();

}  // namespace harrow
