// The engine's log: messages, warnings, errors and exception entries, each handed to the listeners and to the
// console. The loop writes an exception entry for every exception that escapes a callback and carries on.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace harrow {

enum class LogType { Message, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Message;
    std::string message;
    // Where it happened: for an exception, the callback that threw.
    std::string trace;
};

class Log {
public:
    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(const std::exception& e, std::string_view where);
    static void Write(LogType type, std::string_view text, std::string_view trace = {});

    // Raised for every entry, on the thread that wrote it (the main thread, except for service callbacks).
    static Event<const LogEntry&>& Listeners();

    // Counts since start, or since ResetCounts; playtest fails on any exception.
    static int Count(LogType type);
    static void ResetCounts();

    // Console echo; tests turn it off to keep their output short.
    static void SetConsole(bool on);
    static bool Console();
};

const char* LogTypeName(LogType type);

}  // namespace harrow
