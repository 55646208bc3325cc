// Calls of a control's operation list with the control's new value: "{0}" in an argument becomes the value's
// text and "{1}" its fraction of the control's range, so data can show a slider's value in a label.
#pragma once

#include <string>

#include "engine/scene/operations.h"

namespace harrow {

void InvokeWithValue(const OperationList& list, const std::string& value, const std::string& fraction = {});

}  // namespace harrow
