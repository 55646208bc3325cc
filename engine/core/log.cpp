/*
 * Funnels every log entry through Write, which counts it by type, echoes it to the console if
 * enabled, then raises it to the listeners. One lock spans all three steps, so entries from
 * different threads reach the listeners one at a time. Counts and the console flag are atomics,
 * read and set without that lock.
 */
#include "engine/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace harrow {
namespace {

// Indexed by LogType's numeric value, so a fifth type needs a larger array.
std::array<std::atomic<int>, 4> counts{};
std::atomic<bool> console{true};
// Recursive because listeners run with it held: one that logs re-enters Write on the same thread,
// where a plain mutex would deadlock.
std::recursive_mutex writeMutex;

Event<const LogEntry&>& ListenerEvent() {
    static Event<const LogEntry&> listeners;
    return listeners;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Message:
            return "message";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Exception:
            return "exception";
    }
    return "message";
}

void Log::Message(std::string_view text) {
    Write(LogType::Message, text);
}
void Log::Warning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogType::Error, text);
}

void Log::Exception(const std::exception& e, std::string_view where) {
    Write(LogType::Exception, e.what(), where);
}

void Log::Write(LogType type, std::string_view text, std::string_view trace) {
    std::lock_guard lock(writeMutex);
    counts[static_cast<size_t>(type)]++;
    if (console) {
        FILE* out = type == LogType::Message ? stdout : stderr;
        if (trace.empty()) {
            // A string_view need not end in a null, so the precision bounds the read.
            std::fprintf(out, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(text.size()), text.data());
        } else {
            std::fprintf(out, "[%s] %.*s (in %.*s)\n", LogTypeName(type), static_cast<int>(text.size()), text.data(),
                         static_cast<int>(trace.size()), trace.data());
        }
    }
    LogEntry entry{type, std::string(text), std::string(trace)};
    // A listener that throws must not take the log down with it.
    try {
        ListenerEvent().Raise(entry);
    } catch (const std::exception& e) {
        // Printed directly, since Write would raise the same listener again.
        std::fprintf(stderr, "[error] log listener threw: %s\n", e.what());
    }
}

Event<const LogEntry&>& Log::Listeners() {
    return ListenerEvent();
}

int Log::Count(LogType type) {
    return counts[static_cast<size_t>(type)];
}

void Log::ResetCounts() {
    for (auto& c : counts) c = 0;
}

void Log::SetConsole(bool on) {
    console = on;
}
bool Log::Console() {
    return console;
}

}  // namespace harrow
