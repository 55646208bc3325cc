// Makes the framework core's data assets known to the resource loader. The app calls it once at start, before
// the first asset is read.
#pragma once

namespace harrow {

void RegisterFrameworkCoreTypes();

}  // namespace harrow
