// Reading and writing the battle's record files (stages, worlds, path grids): a text resource or a desktop file
// holding one record as compact JSON. Failures are logged with the file and the place and give no record, which
// every caller tests. Used by the battle configuration only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text/json.h"

namespace harrow {

template <class T>
std::shared_ptr<T> ReadRecordText(std::string_view text, std::string_view sourceName) {
    auto record = std::make_shared<T>();
    JsonError error;
    if (!JsonRead(text, *record, &error, sourceName)) {
        Log::Error("Could not read " + error.ToString());
        return nullptr;
    }
    return record;
}

// The resource loader has already logged a missing file.
template <class T>
std::shared_ptr<T> ReadRecordResource(std::string_view path) {
    Ref<TextAsset> text = Resources::LoadText(path);
    if (!text) return nullptr;
    return ReadRecordText<T>(text->Text(), path);
}

template <class T>
std::string RecordFileText(const T& record) {
    return JsonWrite(record) + "\n";
}

}  // namespace harrow
