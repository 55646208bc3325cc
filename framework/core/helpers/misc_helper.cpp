/*
 * Splits text around its first number, joins and reverses strings, and reports heap and screen
 * figures to the logs. SeparateStringAndNum tries each position from the left with NumberAt, which
 * measures a number by runs of digits found by Digits. LogMemoryUsages builds the heap report as
 * text, and CollectGC takes that text twice, around the trim, to show its effect.
 */
#include "framework/core/helpers/misc_helper.h"

#include <malloc.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/input/input.h"
#include "engine/math/rect.h"
#include "framework/core/debug.h"

namespace harrow {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns the index just past the run of digits at `at`; a result equal to `at` means there was no
// digit, and NumberAt tests for that.
size_t Digits(std::string_view t, size_t at) {
    while (at < t.size() && IsDigit(t[at])) at++;
    return at;
}

// The length of the number "[-+]?[0-9]*\.?[0-9]+([eE][-+]?[0-9]+)?" that starts at `at`, or 0.
size_t NumberAt(std::string_view t, size_t at) {
    size_t i = at < t.size() && (t[at] == '-' || t[at] == '+') ? at + 1 : at;
    size_t whole = Digits(t, i);
    size_t end = whole;
    // The point counts only with a digit after it: "1.5K" ends after 3 characters, "1." after 1,
    // and ".5" is accepted without a whole part.
    if (whole < t.size() && t[whole] == '.' && Digits(t, whole + 1) > whole + 1) {
        end = Digits(t, whole + 1);
    } else if (whole == i) {
        return 0;
    }
    if (end < t.size() && (t[end] == 'e' || t[end] == 'E')) {
        size_t e = end + 1 < t.size() && (t[end + 1] == '-' || t[end + 1] == '+') ? end + 2 : end + 1;
        // An exponent mark without digits is left outside the number, so "2E" gives length 1 and
        // "2E+3" gives 4.
        if (Digits(t, e) > e) end = Digits(t, e);
    }
    return end - at;
}

}  // namespace

void MiscHelper::SeparateStringAndNum(std::string_view text, std::string& numberPart, std::string& stringPart) {
    numberPart.clear();
    // The scan stops at the first match. A sign comes before its digits, so it is met first and
    // "x-5" gives "-5", not "5".
    for (size_t at = 0; at < text.size() && numberPart.empty(); at++) {
        if (size_t length = NumberAt(text, at)) numberPart = std::string(text.substr(at, length));
    }
    stringPart = numberPart.empty() ? std::string(text) : Replace(text, numberPart, "");
}

std::string MiscHelper::JoinString(std::string_view separator, const std::vector<std::string>& parts) {
    std::vector<std::string> kept;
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
    // Memory-mapped blocks (hblkhd) are counted in neither arena nor uordblks, so they are added
    // to both totals. The division rounds down: anything below 1 MiB shows as 0mb.
    std::string report = "\nTotal reserved: " + std::to_string((info.arena + info.hblkhd) / kMiB) + "mb" +
                         "\nAllocated: " + std::to_string((info.uordblks + info.hblkhd) / kMiB) + "mb" +
                         "\nReserved unused: " + std::to_string(info.fordblks / kMiB) + "mb" +
                         "\nManaged used: 0mb\nManaged heap: 0mb";
    if (printLog) Log::Message(report);
    return report;
}

void MiscHelper::CollectGC() {
    // Passing false keeps the report from being logged on its own, so it appears once, under its
    // heading.
    Log::Message("BEFORE\n" + LogMemoryUsages(false));
    malloc_trim(0);
    Log::Message("AFTER\n" + LogMemoryUsages(false));
}

void MiscHelper::LogScreenSafeArea() {
    const float width = static_cast<float>(Input::ScreenWidth());
    const float height = static_cast<float>(Input::ScreenHeight());
    const Rect safe{0.0f, 0.0f, width, height};
    // Adding 0 turns a negative zero into the zero it means.
    Debug::Log(Format("Screen size: (width:{0}, height:{1})", Input::ScreenWidth(), Input::ScreenHeight()) +
               Format("\nSafe area: (x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", safe.x, safe.y, safe.width,
                      safe.height) +
               Format("\nOffset Top: (width:{0}, height:{1})", (width - safe.width - safe.x) * 0.5f + 0.0f,
                      (height - safe.height - safe.y) * 0.5f + 0.0f) +
               Format("\nOffset Bottom: (width:{0}, height:{1})", safe.x * -0.5f + 0.0f, safe.y * -0.5f + 0.0f));
}

}  // namespace harrow
