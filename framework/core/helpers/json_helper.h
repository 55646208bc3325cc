// Lists stored as bare JSON arrays: the saved game's entry list, the analytics queue and every definition table.
// The record serialiser reads and writes records only, so a list goes in and out wrapped in a one-field record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text/json.h"
#include "framework/core/debug.h"

namespace harrow {

class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        FIELDS(array)
        std::vector<T> array;
    };
    template <class T>
    struct ListWrapper {
        FIELDS(list)
        std::vector<T> list;
    };

    // The list of a bare array text; none (and the element type's name logged) for text that does not read.
    // The reason goes to `error` too, for callers that report it themselves.
    template <class T>
    static std::optional<std::vector<T>> GetJsonList(std::string_view json, std::string* error = nullptr) {
        ListWrapper<T> wrapper;
        if (!Read("{\"list\":" + std::string(json) + "}", wrapper, typeid(T), error)) return std::nullopt;
        return std::move(wrapper.list);
    }
    template <class T>
    static std::optional<std::vector<T>> GetJsonArray(std::string_view json, std::string* error = nullptr) {
        Wrapper<T> wrapper;
        if (!Read("{\"array\":" + std::string(json) + "}", wrapper, typeid(T), error)) return std::nullopt;
        return std::move(wrapper.array);
    }

    // Compact bare array text: the wrapper's text without {"list": and the closing brace.
    template <class T>
    static std::string ListToJson(const std::vector<T>& list) {
        ListWrapper<T> wrapper{list};
        std::string text = JsonWrite(wrapper);
        return text.substr(8, text.size() - 9);
    }
    template <class T>
    static std::string ArrayToJson(const std::vector<T>& array) {
        Wrapper<T> wrapper{array};
        std::string text = JsonWrite(wrapper);
        return text.substr(9, text.size() - 10);
    }

private:
    template <class W>
    static bool Read(const std::string& text, W& wrapper, const std::type_info& element, std::string* reason) {
        JsonError error;
        if (JsonRead(text, wrapper, &error)) return true;
        if (reason) *reason = error.ToString();
        Debug::LogError(Debug::TypeName(element) + ": " + error.ToString());
        return false;
    }
};

// Lookups with a default on nodes of free-form JSON; a null node, a missing key or a value of another type
// gives the default.
class JSONNodeExt {
public:
    static std::string GetString(const JsonValue* node, std::string_view key, std::string_view defaultValue = {});
    static bool GetBoolean(const JsonValue* node, std::string_view key, bool defaultValue = false);
    static int GetInt(const JsonValue* node, std::string_view key, int defaultValue = 0);
    static float GetFloat(const JsonValue* node, std::string_view key, float defaultValue = 0.0f);
};

}  // namespace harrow
