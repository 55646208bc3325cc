/*
 * Maps operation names to functions in one table where several types may share a name, and calls
 * them on components. Find picks the registration that suits the target, and InvokeOperation runs
 * it under SceneRuntime::Guard. SendOperation and OperationList::Invoke both go through
 * InvokeOperation, one for the components of an object and the other for calls written in data.
 * The parsers at the end turn argument texts into values for the typed operations.
 */
#include "engine/scene/operations.h"

#include <charconv>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_runtime.h"

namespace harrow {
namespace {

struct Registered {
    std::string typeName;
    ObjectMatcher matches;
    OperationFn fn;
};

std::multimap<std::string, Registered, std::less<>>& Table() {
    static std::multimap<std::string, Registered, std::less<>> table;
    return table;
}

// The registration for the target's own type name first, then any base type's.
const Registered* Find(const Component& target, std::string_view name) {
    auto [begin, end] = Table().equal_range(name);
    const Registered* base = nullptr;
    for (auto it = begin; it != end; ++it) {
        if (it->second.typeName == target.Type().name) return &it->second;
        // Entries with equal names keep the order they were registered in, so among several
        // matching base types the earliest wins. The loop goes on because an exact type name may
        // still follow.
        if (!base && it->second.matches(&target)) base = &it->second;
    }
    return base;
}

}  // namespace

void RegisterOperation(std::string_view typeName, std::string_view name, ObjectMatcher matches, OperationFn fn) {
    Table().emplace(std::string(name), Registered{std::string(typeName), matches, std::move(fn)});
}

bool HasOperation(const Component& target, std::string_view name) {
    return Find(target, name) != nullptr;
}

std::vector<std::string> OperationNames(const Component& target) {
    std::vector<std::string> names;
    for (const auto& [name, op] : Table()) {
        // The table is sorted by name, so equal names are neighbours and comparing with the last
        // one added is enough to list each once.
        if ((names.empty() || names.back() != name) && op.matches(&target)) names.push_back(name);
    }
    return names;
}

std::vector<std::string> OperationNames(std::string_view typeName) {
    std::vector<std::string> names;
    for (const auto& [name, op] : Table()) {
        if (op.typeName == typeName && (names.empty() || names.back() != name)) names.push_back(name);
    }
    return names;
}

bool InvokeOperation(Component& target, std::string_view name, const std::string& argument) {
    const Registered* op = Find(target, name);
    if (!op) {
        Log::Error("\"" + target.Type().name + "\" on " + target.Owner().Name() + " has no operation \"" +
                   std::string(name) + "\"");
        return false;
    }
    bool ok = true;
    SceneRuntime::Guard(target, "operation", [&] {
        try {
            op->fn(target, argument);
        } catch (const std::invalid_argument& e) {
            // This is how a typed operation reports a bad argument; an invalid_argument thrown by
            // the operation's own code ends here too. Other exceptions go on to Guard with `ok`
            // still true.
            Log::Error(e.what());
            ok = false;
        }
    });
    return ok;
}

bool SendOperation(SceneObject& object, std::string_view name, const std::string& argument) {
    // Handles are gathered before the first call because an operation may change the object's
    // components or destroy some. Each is resolved again just before its turn.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.Components()) {
        if (Find(*c, name)) targets.emplace_back(c.get());
    }
    for (const Ref<Component>& c : targets) {
        if (Component* live = c.TryGet()) InvokeOperation(*live, name, argument);
    }
    // Tells whether a component had the operation, not whether the calls succeeded.
    return !targets.empty();
}

void OperationList::Invoke() const {
    // A copy: a call may change the list it came from.
    std::vector<OperationCall> snapshot = calls;
    for (const OperationCall& call : snapshot) {
        // The result is ignored, so a failed call does not stop the ones after it.
        if (Component* target = call.target.TryGet()) InvokeOperation(*target, call.operation, call.argument);
    }
}

bool ParseOperationArgument(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12px" stops at the "p" and fails, though `out` already
    // holds 12. Empty text, a leading space or plus sign, and a number too large for int fail as
    // well.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseOperationArgument(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Same rule as for int, so "1.5" passes and "1.5f" does not.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseOperationArgument(const std::string& text, bool& out) {
    if (text == "true" || text == "True" || text == "1") {
        out = true;
        return true;
    }
    // Empty text counts as false here, while the number parsers reject it. Other spellings, such
    // as "TRUE", fail and leave `out` untouched.
    if (text == "false" || text == "False" || text == "0" || text.empty()) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace harrow
