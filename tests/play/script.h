// A playtest script: one command a line, words separated by blanks, "quoted text" as one word, # comments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace harrow {

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> words;  // after the command
    std::vector<bool> quoted;        // whether each word was written in quotes
    std::string text;                // the line as written, for messages
};

// Splits `source` into lines; false with `error` naming the line for an unclosed quote.
bool ParseScript(std::string_view source, std::vector<ScriptLine>& lines, std::string& error);

}  // namespace harrow
