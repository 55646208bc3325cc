/*
 * Turns parsed script lines into actions on the running game and stops at the first one that
 * fails. Run takes the lines in order, Execute finds each command in a table by its first word,
 * and the commands let time pass through Wait or Frame, so that the virtual clock, the game and
 * the strike counter move in step. The readers of numbers, times and zones are shared by the
 * commands and the program's own options.
 */
#include "tests/play/runner.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/core/time/date_time.h"
#include "tests/play/battle_commands.h"

namespace harrow {
namespace {

using Command = std::function<bool(PlaytestRunner&, const ScriptLine&, std::string&)>;

}  // namespace

bool ScriptNumber(const std::string& word, float& out) {
    return ParseFloat(word, out);
}

bool ScriptClock(const std::string& word, int64_t& micros) {
    DateTime at;
    if (!DateTime::TryParseExact(word, "yyyy-MM-dd HH:mm:ss", at)) return false;
    // A tick is 100 ns, so ten make a microsecond: one second after the epoch is 10000000 ticks,
    // or 1000000. `micros` is left alone when the word does not parse.
    micros = (at - DateTime(1970, 1, 1)).Ticks() / 10;
    return true;
}

bool ScriptZone(const std::string& word, int& seconds) {
    // Real zones lie between UTC-12 and UTC+14.
    constexpr int kWestmost = -12 * 3600, kEastmost = 14 * 3600;
    int hours = 0, minutes = 0;
    char sign = 0, colon = 0, rest = 0;
    // A fifth conversion means trailing text, so exactly four are wanted. The length forces two
    // digits each, refusing "+7:00", and the check on negative hours refuses "+-7:00", which %2d
    // would read as -7.
    if (std::sscanf(word.c_str(), "%c%2d%c%2d%c", &sign, &hours, &colon, &minutes, &rest) != 4 || colon != ':' ||
        (sign != '+' && sign != '-') || word.size() != 6 || minutes < 0 || minutes > 59 || hours < 0)
        return false;
    // The sign applies to the whole sum, which keeps "-00:30" at -1800; "-11:30" gives -41400.
    // `seconds` is already written when the range check fails, so callers must not use it after
    // false.
    seconds = (sign == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    return seconds >= kWestmost && seconds <= kEastmost;
}

PlaytestRunner::PlaytestRunner(Application& app, std::shared_ptr<ManualClock> clock, std::string shotsFolder,
                               uint32_t seed)
    : app_(app), clock_(std::move(clock)), shots_(std::move(shotsFolder)), seed_(seed) {}

void PlaytestRunner::Frame() {
    // The clock moves before the game's frame, so the game reads the time that its step leads to.
    // The strikes are sampled last, to see what this frame did.
    clock_->Advance(kFrame);
    app_.Frame(kFrame);
    strikes_.Sample(kFrame);
}

void PlaytestRunner::Wait(float seconds) {
    if (minimised_) {
        clock_->Advance(seconds);
        return;
    }
    // Rounded to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is one and 0.005 s is none.
    int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; i++) Frame();
}

bool PlaytestRunner::Execute(const ScriptLine& line, std::string& error) {
    // Wraps a member function as a table entry. The table is built once and outlives the call, so
    // its entries take the runner as an argument instead of capturing this one.
    auto plain = [](bool (PlaytestRunner::*run)(const ScriptLine&, std::string&)) {
        return Command([run](PlaytestRunner& r, const ScriptLine& l, std::string& e) { return (r.*run)(l, e); });
    };
    // The commands that take no words ignore any they are given.
    static const std::map<std::string, Command> kCommands = {
        {"wait", plain(&PlaytestRunner::WaitCommand)},
        {"clock", plain(&PlaytestRunner::ClockCommand)},
        {"zone", plain(&PlaytestRunner::ZoneCommand)},
        {"minimise", [](PlaytestRunner& r, const ScriptLine&, std::string& e) { return r.Minimise(true, e); }},
        {"restore", [](PlaytestRunner& r, const ScriptLine&, std::string& e) { return r.Minimise(false, e); }},
        {"tap", plain(&PlaytestRunner::Tap)},
        {"drag", plain(&PlaytestRunner::Drag)},
        {"wheel", plain(&PlaytestRunner::Wheel)},
        {"type", plain(&PlaytestRunner::Type)},
        {"back", [](PlaytestRunner& r, const ScriptLine&, std::string&) { return r.Back(), true; }},
        {"scene", plain(&PlaytestRunner::SwitchScene)},
        {"monkey", plain(&PlaytestRunner::RunMonkey)},
        {"expect", [](PlaytestRunner& r, const ScriptLine& l, std::string& e) { return r.Expect(l, true, false, e); }},
        {"expect-exact",
         [](PlaytestRunner& r, const ScriptLine& l, std::string& e) { return r.Expect(l, true, true, e); }},
        {"expect-no",
         [](PlaytestRunner& r, const ScriptLine& l, std::string& e) { return r.Expect(l, false, false, e); }},
        {"remember", plain(&PlaytestRunner::Remember)},
        {"expect-change", plain(&PlaytestRunner::ExpectChange)},
        {"expect-at", plain(&PlaytestRunner::ExpectAt)},
        {"expect-sound", plain(&PlaytestRunner::ExpectSound)},
        {"dump", [](PlaytestRunner& r, const ScriptLine&, std::string&) { return r.Dump(), true; }},
        {"strikes", plain(&PlaytestRunner::Strikes)},
        {"shot", plain(&PlaytestRunner::Shot)},
        {"hash",
         [](PlaytestRunner&, const ScriptLine&, std::string&) {
             // Padded to 16 hex digits, so that hashes of different runs line up and compare as
             // text.
             std::printf("hash %016llx\n", static_cast<unsigned long long>(BattleUnitHash()));
             return true;
         }},
        {"hero-colour", plain(&PlaytestRunner::HeroColour)},
        {"armory", plain(&PlaytestRunner::Armory)},
        {"marks", plain(&PlaytestRunner::Marks)},
        {"open-world", plain(&PlaytestRunner::OpenWorldCommand)},
        {"give-gear", plain(&PlaytestRunner::GiveGearCommand)},
        {"spend", plain(&PlaytestRunner::Spend)},
        {"autoplay", plain(&PlaytestRunner::Autoplay)},
    };
    auto found = kCommands.find(line.command);
    if (found == kCommands.end()) {
        error = "unknown command \"" + line.command + "\"";
        return false;
    }
    return found->second(*this, line, error);
}

bool PlaytestRunner::Run(const std::vector<ScriptLine>& lines, std::string& error) {
    // A player sees the scene only after its first frame, which starts its objects and lays out its canvases.
    Frame();
    for (const ScriptLine& line : lines) {
        // Counted afresh for each line, so that an error the game logs is pinned to the command
        // during which it appeared, even when that command itself succeeded.
        int exceptions = Log::Count(LogType::Exception);
        int errors = Log::Count(LogType::Error);
        std::string why;
        if (!Execute(line, why)) {
            error = "line " + std::to_string(line.number) + ": " + why + "\n    " + line.text;
            return false;
        }
        if (Log::Count(LogType::Exception) > exceptions || Log::Count(LogType::Error) > errors) {
            error = "line " + std::to_string(line.number) + ": the game logged an error\n    " + line.text;
            return false;
        }
    }
    return true;
}

}  // namespace harrow
