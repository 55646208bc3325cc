/*
 * Passes messages to the engine's log when the developer setting allows it, and builds the colour
 * tags and type names that go into them. The setting is asked for on each call, and the loggers
 * here put coloured text together only after that check. WriteFile stands apart: it works with
 * logging off and reports its failures straight to the engine's log.
 */
#include "framework/core/debug.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/core/dev_setting.h"

namespace harrow {
namespace {

// The engine's yellow, used for the default colour argument.
constexpr Color kDefaultYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

std::string HexByte(float channel) {
    // Clamping keeps the byte within two hex digits. A channel of 0.5 gives 127.5, which rounds to
    // 128 and so to "80".
    float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    int byte = static_cast<int>(std::lround(clamped * 255.0f));
    const char* digits = "0123456789ABCDEF";
    return {digits[byte >> 4], digits[byte & 15]};
}

}  // namespace

bool Debug::Enabled() {
    return DevSetting::Instance().enableLog();
}

void Debug::Log(std::string_view message) {
    if (Enabled()) harrow::Log::Message(message);
}

void Debug::Log(std::string_view message, Color color) {
    if (Enabled()) harrow::Log::Message(ColorTag(message, color));
}

void Debug::Log(std::string_view title, std::string_view message, Color color) {
    if (!Enabled()) return;
    harrow::Log::Message("<b>" + ColorTag(title, color) + "</b> " + std::string(message));
}

void Debug::LogError(std::string_view message) {
    if (Enabled()) harrow::Log::Error(message);
}

void Debug::LogWarning(std::string_view message) {
    if (Enabled()) harrow::Log::Warning(message);
}

void Debug::LogException(const std::exception& e) {
    if (Enabled()) harrow::Log::Exception(e, "framework");
}

void Debug::LogToFile(std::string_view, std::string_view, bool) {
    Enabled();
}

bool Debug::WriteFile(std::string_view content, std::string_view fileName) {
    std::string error;
    std::string path = DrivePath("D:\\" + std::string(fileName) + ".txt", &error);
    if (path.empty()) {
        harrow::Log::Error("debug file " + std::string(fileName) + ": " + error);
        return false;
    }
    // The folder is everything before the last slash; it is made first so that the write has
    // somewhere to go.
    std::string folder = path.substr(0, path.find_last_of('/'));
    if (!MakeFolders(folder, &error) || !WriteFileAtomically(path, content, error)) {
        harrow::Log::Error("debug file " + path + ": " + error);
        return false;
    }
    return true;
}

void Debug::LogNewtonJson(std::string_view, Color) {
    Enabled();
}

void Debug::Assert(bool, std::string_view) {
    Enabled();
}

std::string Debug::ColorTag(std::string_view text, Color color) {
    // All zeros means "no colour given", so transparent black cannot be asked for. The default
    // comes out as FFEB04FF, while opaque black (0, 0, 0, 1) stays 000000FF.
    if (color == Color{0, 0, 0, 0}) color = kDefaultYellow;
    std::string hex = HexByte(color.r) + HexByte(color.g) + HexByte(color.b) + HexByte(color.a);
    return "<color=\"#" + hex + "\">" + std::string(text) + "</color>";
}

std::string Debug::TypeName(const std::type_info& type, bool full) {
    static const std::pair<const std::type_info*, const char*> kBuiltIn[] = {
        {&typeid(int), "Int32"},      {&typeid(int64_t), "Int64"}, {&typeid(float), "Single"},
        {&typeid(double), "Double"},  {&typeid(bool), "Boolean"},  {&typeid(std::string), "String"},
        {&typeid(uint32_t), "UInt32"}};
    for (const auto& [info, name] : kBuiltIn) {
        // Checked before demangling, which would call an int "int"; here it is "Int32", or
        // "System.Int32" in full.
        if (*info == type) return full ? std::string("System.") + name : name;
    }
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw name from type_info is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (full) return name;
    // Keeps what follows the last "::", so harrow::Sprite becomes Sprite; an unqualified name is
    // returned whole.
    size_t cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace harrow
