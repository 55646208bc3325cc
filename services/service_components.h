// Makes the services' components known to scene files.
#pragma once

namespace harrow {

void RegisterServiceComponents();

}  // namespace harrow
