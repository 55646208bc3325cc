// What the engine knows of a component class: its name in scene files, how to make one, how to read, write and
// copy its fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/fields.h"

namespace harrow {

class Component;

enum ComponentCallback : uint32_t {
    kCallUpdate = 1u << 0,
    kCallFixedStep = 1u << 1,
    kCallLateUpdate = 1u << 2,
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<Component> (*create)() = nullptr;
    void (*read)(Component&, FieldReader&) = nullptr;
    void (*write)(Component&, FieldWriter&) = nullptr;
    void (*copy)(Component& dst, const Component& src) = nullptr;
    void (*remap)(Component&, RefRemapper&) = nullptr;
    // The declared field names, for telling a misspelt key in a scene file from a real one.
    const std::vector<std::string>& (*fieldNames)() = nullptr;

    template <class T>
    static const ComponentType& Of();

    // By the name given to RegisterComponent; nullptr when unknown.
    static const ComponentType* Find(std::string_view name);
    // The registration of a class (the first by name when it has several); nullptr when it has none.
    static const ComponentType* FindByType(std::type_index type);
    static void Register(const ComponentType& type);
};

}  // namespace harrow
