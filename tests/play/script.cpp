/*
 * Turns script text into ScriptLines. ParseScript cuts the source at newlines and hands each line
 * to SplitWords, which peels off the words and makes the first one the command. Blank and comment
 * lines are counted but not stored, so a stored number still matches the line in the source.
 */
#include "tests/play/script.h"

namespace harrow {
namespace {

bool SplitWords(std::string_view line, ScriptLine& out) {
    size_t i = 0;
    std::vector<std::string> words;
    std::vector<bool> quoted;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
        // A # opens a comment where a word would begin; inside quotes or within a bare word, as in
        // a#b, it is an ordinary character.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            i++;
            bool closed = false;
            while (i < line.size()) {
                // Within quotes a backslash adds the next character as it stands, so \" puts a
                // quote in the word and \n gives a plain n.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    word += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    i++;
                    break;
                }
                word += line[i++];
            }
            if (!closed) return false;
            quoted.push_back(true);
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
            quoted.push_back(false);
        }
        words.push_back(std::move(word));
    }
    if (!words.empty()) {
        out.command = words.front();
        out.words.assign(words.begin() + 1, words.end());
        // Both lists drop the command's entry, so quoted[i] keeps describing words[i].
        out.quoted.assign(quoted.begin() + 1, quoted.end());
    }
    return true;
}

}  // namespace

bool ParseScript(std::string_view source, std::vector<ScriptLine>& lines, std::string& error) {
    int number = 0;
    size_t start = 0;
    while (start <= source.size()) {
        size_t end = source.find('\n', start);
        std::string_view line = source.substr(start, end == std::string_view::npos ? source.npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        number++;
        ScriptLine parsed;
        parsed.number = number;
        parsed.text = std::string(line);
        if (!SplitWords(line, parsed)) {
            error = "line " + std::to_string(number) + ": unclosed quote: " + parsed.text;
            return false;
        }
        if (!parsed.command.empty()) lines.push_back(std::move(parsed));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

}  // namespace harrow
