// An append-only log of one JSON object a line in the data folder, which the stand-in services write so that a
// developer can read what the game told them. Each stand-in owns one. Safe to call from any thread.
//
// A line goes out in a single write on a file opened for appending, so a crash can tear only the line being
// written. A torn tail left by an earlier crash is closed with a line break before the next line, so that it never
// runs into a new line; readers skip the torn line.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/text/json.h"

namespace harrow {

class JsonLinesFile {
public:
    // A bare file name, resolved in DataFolder() at each append (tests move the data folder).
    explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}

    // False, with a logged error naming the file, when the line cannot be written.
    bool Append(const JsonValue& object);
    std::string Path() const;

    // Every line that is a JSON object, in order; `skipped` counts the others (torn or foreign lines).
    static std::vector<JsonValue> ReadAll(const std::string& path, int* skipped = nullptr);

private:
    bool Write(const std::string& path, std::string line);

    std::mutex mutex_;
    std::string fileName_;
};

// Now in UTC, "2027-01-04T09:00:00.000Z", for the lines' "time" member.
std::string UtcTimeText();

}  // namespace harrow
