/*
 * Splits text around its first number with a regular expression, joins and reverses strings, and
 * reports the allocator's figures before and after a trim.
 */
#include "framework/core/misc_helper.h"

#include <malloc.h>

#include <algorithm>
#include <regex>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace harrow {

void MiscHelper::SeparateStringAndNum(std::string_view text, std::string& numberPart, std::string& stringPart) {
    // Static, so the costly pattern compilation happens once, on the first call. For "12" the
    // leading [0-9]* gives back the last digit, which [0-9]+ requires.
    static const std::regex kNumber(R"([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)");
    // The match holds iterators into the searched string, so the copy must outlive it; match.str()
    // then takes the text out.
    std::string whole(text);
    std::smatch match;
    numberPart = std::regex_search(whole, match, kNumber) ? match.str() : std::string();
    stringPart = numberPart.empty() ? whole : Replace(whole, numberPart, "");
}

std::string MiscHelper::JoinString(std::string_view separator, const std::vector<std::string>& parts) {
    std::vector<std::string> kept;
    // Empty parts are dropped first, so no doubled, leading or trailing separators arise from
    // them.
    for (const std::string& p : parts) {
        if (!p.empty()) kept.push_back(p);
    }
    return Join(separator, kept);
}

void MiscHelper::Reverse(std::string& builder) {
    std::reverse(builder.begin(), builder.end());
}

std::string MiscHelper::LogMemoryUsages(bool printLog) {
    struct mallinfo2 info = mallinfo2();
    constexpr size_t kMiB = 1048576;
    std::string report = "\nTotal reserved: " + std::to_string((info.arena + info.hblkhd) / kMiB) + "mb" +
                         "\nAllocated: " + std::to_string((info.uordblks + info.hblkhd) / kMiB) + "mb" +
                         "\nReserved unused: " + std::to_string(info.fordblks / kMiB) + "mb" +
                         "\nManaged used: 0mb\nManaged heap: 0mb";
    if (printLog) Log::Message(report);
    return report;
}

void MiscHelper::CollectGC() {
    Log::Message("BEFORE\n" + LogMemoryUsages(false));
    malloc_trim(0);
    Log::Message("AFTER\n" + LogMemoryUsages(false));
}

}  // namespace harrow
