#include "engine/ui/ui_operations.h"

#include "engine/core/text/text.h"

namespace harrow {

void InvokeWithValue(const OperationList& list, const std::string& value, const std::string& fraction) {
    // A copy: a call may rebuild the control that owns the list.
    std::vector<OperationCall> calls = list.calls;
    for (const OperationCall& call : calls) {
        Component* target = call.target.TryGet();
        if (!target) continue;
        std::string argument = Replace(Replace(call.argument, "{0}", value), "{1}", fraction);
        InvokeOperation(*target, call.operation, argument);
    }
}

}  // namespace harrow
