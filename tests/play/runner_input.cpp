// The playtest commands that touch the game: taps, drags, the wheel, typing, the back key and the monkey, all
// through the input queue as a player's hand would.
#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "tests/play/monkey.h"
#include "tests/play/runner.h"

namespace harrow {
namespace {

Vector2 Center(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The centre of the first visible item that shows the label or has it as its name.
bool LabelCenter(const std::string& label, Vector2& at) {
    for (const VisibleItem& item : Graphics::CollectVisible()) {
        if (item.text != label && item.name != label) continue;
        at = Center(item.rect);
        return true;
    }
    return false;
}

}  // namespace

const VisibleItem* PlaytestRunner::TopControlAt(const std::vector<VisibleItem>& items, Vector2 p) const {
    // Later items are drawn later, so they lie on top. Texts are skipped: a label takes no press, and the label
    // of the control underneath would otherwise hide the one that covers it.
    const VisibleItem* top = nullptr;
    for (const VisibleItem& item : items) {
        if (!item.control) continue;
        if (p.x >= item.rect.x && p.x <= item.rect.XMax() && p.y >= item.rect.y && p.y <= item.rect.YMax()) {
            top = &item;
        }
    }
    return top;
}

void PlaytestRunner::PressAt(Vector2 reference) {
    Vector2 screen = Input::ReferenceToScreen(reference);
    InputQueue::Push(InputEvent::Move(screen));
    InputQueue::Push(InputEvent::Press(0, screen));
    Frame();
    InputQueue::Push(InputEvent::Release(0, screen));
    Frame();
}

void PlaytestRunner::Back() {
    InputQueue::Push(InputEvent::KeyPress(Key::Escape));
    Frame();
    InputQueue::Push(InputEvent::KeyRelease(Key::Escape));
    Frame();
}

bool PlaytestRunner::Tap(const ScriptLine& line, std::string& error) {
    float x = 0;
    float y = 0;
    if (line.words.size() == 2 && ScriptNumber(line.words[0], x) && ScriptNumber(line.words[1], y)) {
        PressAt({x, y});
        return true;
    }
    const bool near = line.words.size() == 3 && line.words[1] == "near";
    if (line.words.size() != 1 && !near) {
        error = "tap takes \"LABEL\", \"LABEL\" near \"TEXT\" or X Y";
        return false;
    }
    const std::string& label = line.words[0];
    std::vector<VisibleItem> items = Graphics::CollectVisible();
    Vector2 beside;
    if (near && !LabelCenter(line.words[2], beside)) {
        error = "no visible text \"" + line.words[2] + "\"";
        return false;
    }
    // Of the uncovered controls with the label, the first, or the one nearest the text: a row's own button in a
    // list. A control under a popup is not there for a player's finger.
    const VisibleItem* chosen = nullptr;
    const VisibleItem* covering = nullptr;
    for (const VisibleItem& item : items) {
        if (!item.control || (item.text != label && item.name != label)) continue;
        const VisibleItem* top = TopControlAt(items, Center(item.rect));
        if (top && top != &item) {
            if (!covering) covering = top;
            continue;
        }
        if (!chosen || (near && Distance(Center(item.rect), beside) < Distance(Center(chosen->rect), beside)))
            chosen = &item;
        if (!near) break;
    }
    if (chosen) {
        PressAt(Center(chosen->rect));
        return true;
    }
    if (covering) {
        error =
            "\"" + label + "\" is covered by \"" + (covering->text.empty() ? covering->name : covering->text) + "\"";
        return false;
    }
    error = "no visible control \"" + label + "\"";
    return false;
}

bool PlaytestRunner::Drag(const ScriptLine& line, std::string& error) {
    float v[5] = {};
    // "LABEL" DX DY SECONDS starts on whatever shows that text, so the drag holds at any screen shape.
    const bool fromLabel = line.words.size() == 4 && line.quoted[0];
    if (line.words.size() != 5 && !fromLabel) {
        error = "drag takes X1 Y1 X2 Y2 SECONDS or \"LABEL\" DX DY SECONDS";
        return false;
    }
    const size_t first = fromLabel ? 1 : 0;
    for (size_t i = first; i < line.words.size(); i++) {
        if (!ScriptNumber(line.words[i], v[i + (fromLabel ? 1 : 0)])) {
            error = "drag: \"" + line.words[i] + "\" is not a number";
            return false;
        }
    }
    Vector2 from{v[0], v[1]};
    Vector2 to{v[2], v[3]};
    if (fromLabel) {
        if (!LabelCenter(line.words[0], from)) {
            error = "drag: nothing visible shows \"" + line.words[0] + "\"";
            return false;
        }
        to = {from.x + v[2], from.y + v[3]};
    }
    Glide(from, to, v[4]);
    return true;
}

void PlaytestRunner::Glide(Vector2 from, Vector2 to, float seconds) {
    int steps = std::max(1, static_cast<int>(seconds / kFrame));
    InputQueue::Push(InputEvent::Move(Input::ReferenceToScreen(from)));
    InputQueue::Push(InputEvent::Press(0, Input::ReferenceToScreen(from)));
    Frame();
    for (int i = 1; i <= steps; i++) {
        InputQueue::Push(
            InputEvent::Move(Input::ReferenceToScreen(Vector2::Lerp(from, to, static_cast<float>(i) / steps))));
        Frame();
    }
    InputQueue::Push(InputEvent::Release(0, Input::ReferenceToScreen(to)));
    Frame();
}

bool PlaytestRunner::Wheel(const ScriptLine& line, std::string& error) {
    float n = 0.0f;
    if (line.words.size() != 1 || !ScriptNumber(line.words[0], n)) {
        error = "wheel takes N";
        return false;
    }
    InputQueue::Push(InputEvent::Wheel({0.0f, n}));
    Frame();
    return true;
}

bool PlaytestRunner::Type(const ScriptLine& line, std::string& error) {
    if (line.words.size() != 1) {
        error = "type takes \"TEXT\"";
        return false;
    }
    InputQueue::Push(InputEvent::Typed(line.words[0]));
    Frame();
    return true;
}

bool PlaytestRunner::RunMonkey(const ScriptLine& line, std::string& error) {
    float n = 0.0f;
    const bool avoiding = line.words.size() >= 3 && line.words[1] == "avoid";
    if ((line.words.size() != 1 && !avoiding) || !ScriptNumber(line.words[0], n) || n < 1.0f || n > 1.0e6f) {
        error = "monkey takes N [avoid \"LABEL\" ...], N a number of actions from 1 to 1000000";
        return false;
    }
    std::vector<std::string> avoid;
    if (avoiding) avoid.assign(line.words.begin() + 2, line.words.end());
    // A second monkey in the same run draws other actions than the first.
    Monkey monkey(*this, seed_ + static_cast<uint32_t>(monkeys_++) * 7919u, std::move(avoid));
    return monkey.Run(static_cast<int>(n), error);
}

}  // namespace harrow
