// AttributesCollection<T>: the base of definition records that carry a list of attributes under the key
// "Attributes" (T is AttributeParse or derived). AttributesContainer<T>: the same lookups over attributes built
// in code (T is BaseAttribute or derived). Lookups take the first attribute with an id; AssembleAtts adds up all.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/text/text.h"
#include "framework/data/attributes/attribute_parse.h"
#include "framework/data/attributes/base_attribute.h"

namespace harrow {

// Answers lookups by id over a list of attributes, held by value in AttributesCollection and by
// shared pointer in AttributesContainer. The value getters find the attribute first and use the
// default only when the id is missing; an attribute that is still locked gives 0, not the default.
// Getters without a level read the raw base value and ignore unlock and growth, while those with a
// level go through the attribute's own GetValue family. The container skips null entries in its
// searches, logs and sums.
template <class T>
class AttributesCollection {
public:
    FIELDS(Attributes)

    AttributesCollection() = default;

    // The pointer leads into Attributes, so adding or removing entries can leave it dangling.
    const T* GetAtt(int id) const {
        for (const T& a : Attributes) {
            if (a.id == id) return &a;
        }
        return nullptr;
    }
    // A second argument here is the default, not a level: GetAttValue(7, 5) gives the raw value of
    // 7, or 5 when it is missing. Scaling by level needs all three arguments.
    float GetAttValue(int id, float defaultValue = 0.0f) const {
        const T* a = GetAtt(id);
        return a ? a->value : defaultValue;
    }
    float GetAttValue(int id, int level, float defaultValue) const {
        const T* a = GetAtt(id);
        return a ? a->GetValue(level) : defaultValue;
    }
    int GetAttIntValue(int id, int defaultValue = 0) const {
        const T* a = GetAtt(id);
        // Rounds the raw value, a half going to the even neighbour, so 2.5 gives 2.
        return a ? AttributeRoundToInt(a->value) : defaultValue;
    }
    int GetAttIntValue(int id, int level, int defaultValue) const {
        const T* a = GetAtt(id);
        return a ? a->GetIntValue(level) : defaultValue;
    }
    bool GetAttBoolValue(int id, bool defaultValue = false) const {
        const T* a = GetAtt(id);
        return a ? a->value >= 1.0f : defaultValue;
    }
    bool GetAttBoolValue(int id, int level, bool defaultValue) const {
        const T* a = GetAtt(id);
        return a ? a->GetBoolValue(level) : defaultValue;
    }
    std::string LogValues() const {
        std::vector<std::string> parts;
        for (const T& a : Attributes) parts.push_back(Format("Id:{0}, Value:{1}", a.id, FloatG7(a.value)));
        return Join("/", parts);
    }
    // A new map entry starts at 0, so two attributes with id 7 worth 3 and 4 at this level give 7
    // for that id. Locked attributes still put their id in the map, with 0.
    std::map<int, float> AssembleAtts(int level) const {
        std::map<int, float> sums;
        for (const T& a : Attributes) sums[a.id] += a.GetValue(level);
        return sums;
    }

    std::vector<T> Attributes;
};

template <class T>
class AttributesContainer {
public:
    using Ptr = std::shared_ptr<T>;

    AttributesContainer() = default;

    int Count() const { return static_cast<int>(attributes.size()); }
    // Null pointers are accepted and counted by Count, which keeps positions for GetAttByIndex in
    // step with the order of adding.
    void Add(Ptr attribute) { attributes.push_back(std::move(attribute)); }
    void Add(const std::vector<Ptr>& list) { attributes.insert(attributes.end(), list.begin(), list.end()); }
    Ptr GetAttById(int id) const {
        for (const Ptr& a : attributes) {
            if (a && a->id() == id) return a;
        }
        return nullptr;
    }
    Ptr GetAttByIndex(int index) const {
        if (index < 0 || index >= Count()) return nullptr;
        // May itself be null when a null was added, so a valid index does not guarantee an
        // attribute.
        return attributes[static_cast<size_t>(index)];
    }
    // Unlike in the collection, the second argument is the level here: GetAttValue(7, 5) scales to
    // level 5. The integer and boolean getters still take a lone second argument as the default.
    float GetAttValue(int id, int level = 1, float defaultValue = 0.0f) const {
        Ptr a = GetAttById(id);
        return a ? a->GetValue(level) : defaultValue;
    }
    int GetAttIntValue(int id, int defaultValue = 0) const {
        Ptr a = GetAttById(id);
        return a ? AttributeRoundToInt(a->value()) : defaultValue;
    }
    int GetAttIntValue(int id, int level, int defaultValue) const {
        Ptr a = GetAttById(id);
        return a ? a->GetIntValue(level) : defaultValue;
    }
    bool GetAttBoolValue(int id, bool defaultValue = false) const {
        Ptr a = GetAttById(id);
        return a ? a->value() >= 1.0f : defaultValue;
    }
    bool GetAttBoolValue(int id, int level, bool defaultValue) const {
        Ptr a = GetAttById(id);
        return a ? a->GetBoolValue(level) : defaultValue;
    }
    std::string LogValues() const {
        std::vector<std::string> parts;
        for (const Ptr& a : attributes) {
            if (a) parts.push_back(Format("Id:{0}, Value:{1}", a->id(), FloatG7(a->value())));
        }
        return Join("/", parts);
    }
    std::map<int, float> AssembleAtts(int level) const {
        std::map<int, float> sums;
        for (const Ptr& a : attributes) {
            if (a) sums[a->id()] += a->GetValue(level);
        }
        return sums;
    }

    std::vector<Ptr> attributes;
};

}  // namespace harrow
