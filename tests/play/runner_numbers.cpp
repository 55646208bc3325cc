// The playtest commands that read the text at one object path: `remember "PATH"` keeps the number that the text
// at PATH shows, and `expect-change "PATH" N` holds it to have changed by exactly N since (N a number, or another
// remembered path), so that a script asserts what a claim or a purchase gives rather than the totals one
// player's path happened to reach; `expect-at "PATH" "TEXT"` holds that text to be TEXT, where the same words
// also stand elsewhere on screen (a popup over the card it speaks of).
#include <cctype>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "tests/play/runner.h"

namespace harrow {
namespace {

// Whether the object's path ends in `path` ("Gold/Value" names a Value under a Gold).
bool PathEndsWith(const Transform& t, std::string_view path) {
    const Transform* at = &t;
    while (!path.empty()) {
        if (!at) return false;
        size_t slash = path.rfind('/');
        std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (at->Owner().Name() != name) return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
        at = at->Parent();
    }
    return true;
}

void CollectTexts(const Transform& t, std::string_view path, std::vector<Text*>& found) {
    if (!t.Owner().ActiveInHierarchy()) return;
    if (Text* text = t.Owner().GetComponent<Text>(); text && text->Enabled() && PathEndsWith(t, path))
        found.push_back(text);
    for (const Transform* child : t.Children()) CollectTexts(*child, path, found);
}

// The first whole number a text shows ("46/50" shows 46, "x3" shows 3); false when it shows none.
bool FirstWholeNumber(const std::string& text, int64_t& out) {
    for (size_t i = 0; i < text.size(); i++) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        bool negative = i > 0 && text[i - 1] == '-';
        int64_t value = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); i++)
            value = value * 10 + (text[i] - '0');
        out = negative ? -value : value;
        return true;
    }
    return false;
}

// The one active text at `path`; none with `error` when no text or several are there.
Text* OneTextAt(const std::string& path, std::string& error) {
    std::vector<Text*> found;
    for (Scene* scene : {&Scenes::Active(), &Scenes::Persistent()})
        for (const Transform* root : scene->Roots()) CollectTexts(*root, path, found);
    if (found.size() == 1) return found[0];
    error = found.empty() ? "no shown text at \"" + path + "\""
                          : std::to_string(found.size()) + " shown texts at \"" + path + "\": give more of the path";
    return nullptr;
}

// The number the one active text at `path` shows; false with `error` when there is no such one text, or it
// shows no number.
bool NumberAt(const std::string& path, int64_t& out, std::string& error) {
    Text* found = OneTextAt(path, error);
    if (!found) return false;
    const std::string& text = found->PlainText();
    if (!FirstWholeNumber(text, out)) {
        error = "\"" + path + "\" shows \"" + text + "\", no number";
        return false;
    }
    return true;
}

// The form the commands that hold a path's text to a value share, "PATH VALUE [SECONDS]": false with `usage` as
// the error when the line has another.
bool PathValueAndSeconds(const ScriptLine& line, const char* usage, float& seconds, std::string& error) {
    const size_t n = line.words.size();
    if (n == 2 || (n == 3 && ScriptNumber(line.words[2], seconds))) return true;
    error = usage;
    return false;
}

}  // namespace

bool PlaytestRunner::Remember(const ScriptLine& line, std::string& error) {
    if (line.words.size() != 1) {
        error = "remember takes \"PATH\"";
        return false;
    }
    int64_t value = 0;
    if (!NumberAt(line.words[0], value, error)) return false;
    remembered_[line.words[0]] = value;
    return true;
}

bool PlaytestRunner::ExpectChange(const ScriptLine& line, std::string& error) {
    float seconds = 0.0f;
    if (!PathValueAndSeconds(line, "expect-change takes \"PATH\" CHANGE [SECONDS]", seconds, error)) return false;
    // The change is a number, or the number remembered at another path (the reward a popup's tile showed).
    float number = 0.0f;
    int64_t change = 0;
    if (ScriptNumber(line.words[1], number)) {
        change = static_cast<int64_t>(number);
    } else if (auto other = remembered_.find(line.words[1]); other != remembered_.end()) {
        change = other->second;
    } else {
        error = "\"" + line.words[1] + "\" is neither a number nor remembered";
        return false;
    }
    const std::string& path = line.words[0];
    auto before = remembered_.find(path);
    if (before == remembered_.end()) {
        error = "\"" + path + "\" was not remembered";
        return false;
    }
    const int64_t wanted = before->second + change;
    int64_t now = 0;
    for (float waited = 0.0f;; waited += kFrame) {
        if (!NumberAt(path, now, error)) return false;
        if (now == wanted) return true;
        if (waited >= seconds) break;
        Frame();
    }
    error = "\"" + path + "\" shows " + std::to_string(now) + ", not " + std::to_string(before->second) +
            (change < 0 ? " - " : " + ") + std::to_string(change < 0 ? -change : change);
    return false;
}

bool PlaytestRunner::ExpectAt(const ScriptLine& line, std::string& error) {
    float seconds = 0.0f;
    if (!PathValueAndSeconds(line, "expect-at takes \"PATH\" \"TEXT\" [SECONDS]", seconds, error)) return false;
    const std::string& path = line.words[0];
    const std::string& wanted = line.words[1];
    for (float waited = 0.0f;; waited += kFrame) {
        Text* text = OneTextAt(path, error);
        if (!text) return false;
        if (text->PlainText() == wanted) return true;
        if (waited >= seconds) {
            error = "\"" + path + "\" shows \"" + text->PlainText() + "\", not \"" + wanted + "\"";
            return false;
        }
        Frame();
    }
}

}  // namespace harrow
