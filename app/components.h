// The list of every component and data-asset type that scene files may name.
#pragma once

namespace harrow {

void RegisterAllTypes();

}  // namespace harrow
