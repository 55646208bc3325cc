// Named operations of components, so that data can call code: a button's press in a scene file, an animation
// clip's event, an object switched on by a control. A type registers each operation once:
//
//     RegisterOperation<ShopPanel>("ShopPanel", "Open", &ShopPanel::Open);
//     RegisterOperation<Bar>("Bar", "SetLevel", &Bar::SetLevel);    // one int, float, bool or string argument
//
// and data names them as {"target": "Canvas/Shop:ShopPanel", "operation": "Open", "argument": ""}.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace harrow {

class SceneObject;

using OperationFn = std::function<void(Component&, const std::string& argument)>;

// `typeName` is the name the type is registered under for scene files.
void RegisterOperation(std::string_view typeName, std::string_view name, ObjectMatcher matches, OperationFn fn);

template <class T>
void RegisterOperation(std::string_view typeName, std::string_view name, void (T::*method)()) {
    RegisterOperation(
        typeName, name, [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; },
        [method](Component& c, const std::string&) { (static_cast<T&>(c).*method)(); });
}
template <class T>
void RegisterOperation(std::string_view typeName, std::string_view name, void (T::*method)(int));
template <class T>
void RegisterOperation(std::string_view typeName, std::string_view name, void (T::*method)(float));
template <class T>
void RegisterOperation(std::string_view typeName, std::string_view name, void (T::*method)(bool));
template <class T>
void RegisterOperation(std::string_view typeName, std::string_view name, void (T::*method)(const std::string&));

// Calls the operation on `target`; false (logged) when its type has none of that name or the argument is bad.
bool InvokeOperation(Component& target, std::string_view name, const std::string& argument = {});
// Calls the operation on every component of the object that has it; false when none has.
bool SendOperation(SceneObject& object, std::string_view name, const std::string& argument = {});
bool HasOperation(const Component& target, std::string_view name);
// The names of the operations the target can be called with (its own and its base types'), by name, once each.
std::vector<std::string> OperationNames(const Component& target);
// The names registered under one type name, by name.
std::vector<std::string> OperationNames(std::string_view typeName);

// One call written in data.
struct OperationCall {
    FIELDS(target, operation, argument)
    Ref<Component> target;
    std::string operation;
    std::string argument;
};

// The calls a control makes when it fires, in order; a gone target is skipped.
struct OperationList {
    FIELDS(calls)
    std::vector<OperationCall> calls;
    void Invoke() const;
    bool Empty() const { return calls.empty(); }
};

// Argument texts are parsed strictly; a bad one is logged and the call skipped.
bool ParseOperationArgument(const std::string& text, int& out);
bool ParseOperationArgument(const std::string& text, float& out);
bool ParseOperationArgument(const std::string& text, bool& out);

template <class T, class A>
void RegisterTypedOperation(std::string_view typeName, std::string_view name, void (T::*method)(A)) {
    RegisterOperation(
        typeName, name, [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; },
        [method, n = std::string(name)](Component& c, const std::string& argument) {
            std::decay_t<A> value{};
            if constexpr (std::is_same_v<std::decay_t<A>, std::string>) {
                value = argument;
            } else if (!ParseOperationArgument(argument, value)) {
                throw std::invalid_argument("operation " + n + ": bad argument \"" + argument + "\"");
            }
            (static_cast<T&>(c).*method)(value);
        });
}

template <class T>
void RegisterOperation(std::string_view typeName, std::string_view name, void (T::*method)(int)) {
    RegisterTypedOperation(typeName, name, method);
}
template <class T>
void RegisterOperation(std::string_view typeName, std::string_view name, void (T::*method)(float)) {
    RegisterTypedOperation(typeName, name, method);
}
template <class T>
void RegisterOperation(std::string_view typeName, std::string_view name, void (T::*method)(bool)) {
    RegisterTypedOperation(typeName, name, method);
}
template <class T>
void RegisterOperation(std::string_view typeName, std::string_view name, void (T::*method)(const std::string&)) {
    RegisterTypedOperation(typeName, name, method);
}

}  // namespace harrow
