// Text and diagnostics helpers, the deep copy of records, and text-buffer clearing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace harrow {

class MiscHelper {
public:
    // The first number in the text, and the text with every occurrence of it removed; with no number the number
    // part is empty and the text is left whole.
    static void SeparateStringAndNum(std::string_view text, std::string& numberPart, std::string& stringPart);
    static std::string JoinString(std::string_view separator, const std::vector<std::string>& parts);
    static void Reverse(std::string& builder);
    // The heap's figures in MiB: reserved, in use, reserved but free; this program has no managed heap, so the
    // last two lines are 0. Logged to the engine's log when printLog.
    static std::string LogMemoryUsages(bool printLog);
    // Logs the figures, returns freed memory to the system, logs them again.
    static void CollectGC();
    // Logs (gated) the screen size, the safe area and the offsets of its edges from the screen's; on this
    // platform the safe area is the whole screen.
    static void LogScreenSafeArea();
};

class ObjectCopier {
public:
    // A deep copy through the record's field list; records without one are refused when compiled.
    template <class T>
    static T Clone(const T& source) {
        static_assert(HasFields<T>, "The type must be serializable.");
        T copy;
        CopyValue(copy, source);
        return copy;
    }
};

class StringBuilderExtension {
public:
    static std::string& Clear(std::string& builder) {
        builder.clear();
        builder.shrink_to_fit();
        return builder;
    }
};

}  // namespace harrow
