// Runs a playtest script against the whole game on a virtual clock, touching it only through the input queue.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/core/clock.h"
#include "engine/render/graphics.h"
#include "tests/play/script.h"

namespace harrow {

class PlaytestRunner {
public:
    PlaytestRunner(Application& app, std::shared_ptr<ManualClock> clock, std::string shotsFolder);

    // Runs every line; false after the first failure, with `error` naming the line.
    bool Run(const std::vector<ScriptLine>& lines, std::string& error);
    // Frames of 1/60 s until `seconds` have passed.
    void Wait(float seconds);

private:
    bool Execute(const ScriptLine& line, std::string& error);
    bool Tap(const ScriptLine& line, std::string& error);
    bool Drag(const ScriptLine& line, std::string& error);
    bool Expect(const ScriptLine& line, bool present, std::string& error);
    void Dump();
    bool Shot(const std::string& name, std::string& error);
    void PressAt(Vector2 reference);
    void Frame();
    // The topmost visible control at a reference point, if any.
    const VisibleItem* TopControlAt(const std::vector<VisibleItem>& items, Vector2 point) const;

    Application& app_;
    std::shared_ptr<ManualClock> clock_;
    std::string shots_;
};

// Reads a number word of a script line; false when it is not one.
bool ScriptNumber(const std::string& word, float& out);

}  // namespace harrow
