// The framework's logger: the engine's log, silent unless the developer settings switch logging on ("gated").
// The framework's own classes report through it; most game code writes to the engine's log directly. Adds
// coloured and formatted forms, and two writers of debug files to the folder that stands for "D:".
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/text/json.h"
#include "engine/core/text/text.h"
#include "engine/math/color.h"

namespace harrow {

class Debug {
public:
    static bool Enabled();

    static void Log(std::string_view message);
    static void Log(std::string_view message, Color color);
    static void Log(std::string_view title, std::string_view message, Color color);
    static void LogError(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogException(const std::exception& e);

    // The record's type name in colour, then its compact JSON; nothing for a null record or the text "{}".
    template <class T>
    static void LogJson(const T* record, Color color = {0, 0, 0, 0}) {
        if (!Enabled() || !record) return;
        std::string json = JsonWrite(*record);
        if (json == "{}") return;
        Log(ColorTag(TypeName(typeid(T), true), color) + json);
    }

    // additionalText + "[a, b, null]"; a null item (an empty pointer) is written "null".
    template <class T>
    static void LogArray(const std::vector<T>& items, std::string_view additionalText) {
        if (!Enabled()) return;
        std::string text(additionalText);
        text += "[";
        for (size_t i = 0; i < items.size(); i++) text += (i ? ", " : "") + ItemText(items[i]);
        Log(text + "]");
    }

    // message + "{a| b| }"; nothing at all for an empty message.
    template <class T>
    static void LogList(const std::vector<T>& items, std::string_view message) {
        if (!Enabled() || message.empty()) return;
        std::string text(message);
        text += "{";
        for (const T& item : items) text += ItemText(item) + "| ";
        Log(text + "}");
    }

    // additionalText + "[key: value]" a pair, in the map's order.
    template <class Map>
    static void LogDictionary(const Map& map, std::string_view additionalText) {
        if (!Enabled()) return;
        std::string text(additionalText);
        for (const auto& [key, value] : map) text += "[" + ItemText(key) + ": " + ItemText(value) + "]";
        Log(text);
    }

    // "0 is NOT NULL, 1 is NULL" for the arguments in order; each a pointer or a Ref.
    template <class... Args>
    static void LogNull(const Args&... args) {
        if (!Enabled()) return;
        std::vector<bool> present{static_cast<bool>(args)...};
        std::string text;
        for (size_t i = 0; i < present.size(); i++) {
            text += (i ? ", " : "") + std::to_string(i) + " is " + (present[i] ? "NOT " : "") + "NULL";
        }
        Log(text);
    }

    // The game never runs inside the designers' editor, so this writes nothing; it keeps callers building.
    static void LogToFile(std::string_view context, std::string_view fileName, bool deleteAfterQuit);

    // Writes the record's JSON to the debug file "D:\<fileName>.txt", replacing it; not gated.
    template <class T>
    static bool WriteJsonObject(const T& record, std::string_view fileName) {
        return WriteFile(JsonWrite(record), fileName);
    }
    static bool WriteFile(std::string_view content, std::string_view fileName);

    // Read the settings and do nothing else.
    static void LogNewtonJson(std::string_view message, Color color);
    static void Assert(bool condition, std::string_view message);

    // "<color="#RRGGBBAA">text</color>"; the default colour (0, 0, 0, 0) becomes the engine's yellow.
    static std::string ColorTag(std::string_view text, Color color);
    // The short name ("Int32", "Sprite") or the namespace-qualified one of a type.
    static std::string TypeName(const std::type_info& type, bool full = false);

private:
    template <class T>
    static std::string ItemText(const T& v) {
        if constexpr (requires {
                          static_cast<bool>(v);
                          v.get();
                      }) {
            return v ? ItemText(*v) : std::string("null");
        } else if constexpr (std::is_pointer_v<T>) {
            return v ? ItemText(*v) : std::string("null");
        } else if constexpr (std::is_same_v<T, bool>) {
            return BoolText(v);
        } else if constexpr (std::is_same_v<T, float>) {
            return FloatG7(v);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(v);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(v));
        } else {
            return JsonWrite(v);
        }
    }
};

}  // namespace harrow
