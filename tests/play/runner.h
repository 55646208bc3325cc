// Runs a playtest script against the whole game on a virtual clock, touching it only through the input queue.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/core/time/clock.h"
#include "engine/render/device/graphics.h"
#include "tests/play/script.h"
#include "tests/play/strike_counter.h"

namespace harrow {

class PlaytestRunner {
public:
    // `seed` is the run's: the monkey draws its actions from it.
    PlaytestRunner(Application& app, std::shared_ptr<ManualClock> clock, std::string shotsFolder, uint32_t seed);

    // Runs every line; false after the first failure, with `error` naming the line.
    bool Run(const std::vector<ScriptLine>& lines, std::string& error);
    // Frames of 1/60 s until `seconds` have passed.
    void Wait(float seconds);

private:
    friend class Monkey;

    // One frame of the virtual clock, in seconds.
    static constexpr float kFrame = 1.0f / 60.0f;

    bool Execute(const ScriptLine& line, std::string& error);

    // Input commands.
    bool Tap(const ScriptLine& line, std::string& error);
    bool Drag(const ScriptLine& line, std::string& error);
    bool Wheel(const ScriptLine& line, std::string& error);
    bool Type(const ScriptLine& line, std::string& error);
    bool RunMonkey(const ScriptLine& line, std::string& error);
    void PressAt(Vector2 reference);
    // The back key pressed and released.
    void Back();
    // The topmost visible control at a reference point, if any.
    const VisibleItem* TopControlAt(const std::vector<VisibleItem>& items, Vector2 point) const;
    // Pressed at `from`, moved a frame at a time to `to` over `seconds`, released there.
    void Glide(Vector2 from, Vector2 to, float seconds);

    // Time, scenes and what the screen shows.
    bool WaitCommand(const ScriptLine& line, std::string& error);
    // The device's clock and zone as a player sets them: the boot clock and real time go on regardless.
    bool ClockCommand(const ScriptLine& line, std::string& error);
    bool ZoneCommand(const ScriptLine& line, std::string& error);
    // Minimised, the game is paused and gets no frames; waits then only move the clocks.
    bool Minimise(bool minimised, std::string& error);
    bool SwitchScene(const ScriptLine& line, std::string& error);
    // `whole`: a visible text is exactly TEXT, not merely holds it.
    bool Expect(const ScriptLine& line, bool present, bool whole, std::string& error);
    bool ExpectSound(const ScriptLine& line, std::string& error);
    void Dump();
    // Numbers a text shows: remembered, then held to a change.
    bool Remember(const ScriptLine& line, std::string& error);
    bool ExpectChange(const ScriptLine& line, std::string& error);
    // The one text at a path is TEXT as a whole.
    bool ExpectAt(const ScriptLine& line, std::string& error);
    bool Shot(const ScriptLine& line, std::string& error);

    // Battle and home commands.
    bool Strikes(const ScriptLine& line, std::string& error);
    // Prints the drawn colour of each piece of the hero; "hero-colour rest" also fails unless every piece shows
    // its rest colour.
    bool HeroColour(const ScriptLine& line, std::string& error);
    // Prints how each armory chest on the field is drawn; "armory live" also fails unless every chest is drawn
    // shut and lit, "armory spent" unless every one is drawn open and unlit.
    bool Armory(const ScriptLine& line, std::string& error);
    // Prints the attack marks drawn on the field; "marks N" also fails unless exactly N are drawn.
    bool Marks(const ScriptLine& line, std::string& error);
    bool OpenWorldCommand(const ScriptLine& line, std::string& error);
    bool GiveGearCommand(const ScriptLine& line, std::string& error);
    bool Spend(const ScriptLine& line, std::string& error);
    bool Autoplay(const ScriptLine& line, std::string& error);

    void Frame();

    Application& app_;
    std::shared_ptr<ManualClock> clock_;
    std::string shots_;
    uint32_t seed_;
    int monkeys_ = 0;
    bool minimised_ = false;
    StrikeCounter strikes_;
    // By the path that `remember` was given.
    std::map<std::string, int64_t> remembered_;
};

// Reads a number word of a script line; false when it is not one.
bool ScriptNumber(const std::string& word, float& out);
// A UTC time written "2027-01-04 09:00:00", as microseconds since 1970; false when it is not one.
bool ScriptClock(const std::string& word, int64_t& micros);
// A zone written "+HH:MM" or "-HH:MM", as seconds east of UTC; false when it is not one.
bool ScriptZone(const std::string& word, int& seconds);

}  // namespace harrow
