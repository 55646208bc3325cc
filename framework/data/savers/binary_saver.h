// The file store that DataSaverContainer can use instead of the preference store: one file a saver
// id in the data folder, "<id>.sav", holding one wrapper record with the saved text. Static use only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace harrow {

class BinarySaver {
public:
    static inline const std::string EXTENSION = ".sav";

    struct DataWrap {
        FIELDS(text)
        std::string text;
    };

    // A name that is not one plain file name (a separator, "..", a NUL) is refused; false, logged.
    static bool SaveBinary(std::string_view text, const std::string& name);
    // The empty text when the file does not exist or cannot be read; a file that does not read as a wrapper
    // record is moved aside (logged), so that the next save does not replace it.
    static std::string LoadBinary(const std::string& name);
    static void DeleteFile(const std::string& name);
    static bool IsSafeName(std::string_view name);
};

}  // namespace harrow
