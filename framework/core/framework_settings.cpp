/*
 * Holds the one process-wide settings object, created on first use.
 */
#include "framework/core/framework_settings.h"

namespace harrow {

FrameworkSettings& FrameworkSettings::Get() {
    static FrameworkSettings settings;
    return settings;
}

}  // namespace harrow
