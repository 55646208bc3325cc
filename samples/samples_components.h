// Makes the sample scenes' components and their operations known to scene files.
#pragma once

namespace harrow {

void RegisterSampleComponents();

}  // namespace harrow
