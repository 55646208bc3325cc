// The playtest commands that let time pass, change scenes, look at the screen and drive the battle and home
// helpers.
#include <cstdio>
#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/core/text/text.h"
#include "engine/render/device/render_device.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "tests/play/battle_commands.h"
#include "tests/play/home_spender.h"
#include "tests/play/run_watch.h"
#include "tests/play/runner.h"

namespace harrow {
namespace {

// Frames a scene change may take before the command gives up waiting.
constexpr int kSceneFrames = 600;

// One matching item is enough. `whole` asks for equality, so "Play" matches "Play again" only
// without it.
bool ShowsText(const std::vector<VisibleItem>& items, const std::string& text, bool whole) {
    for (const VisibleItem& item : items) {
        if (whole ? item.text == text : item.text.find(text) != std::string::npos) return true;
    }
    return false;
}

// After the seconds, in any order: "watch" or "skip" for the rewarded videos, "still" for a hero who never
// walks in a fight, "still-at-boss" for one who stops walking once a world's boss is on the field, and an
// expected outcome.
struct AutoplayWords {
    float seconds = 0.0f;
    VideoChoice videos = VideoChoice::Watch;
    bool still = false;
    bool stillAtBoss = false;
    std::string expected;

    // For example, "90 skip still won" gives 90 seconds, skipped videos, a hero who stands still
    // and the expected outcome "won". Of two words that set the same field the later one wins.
    // After false the fields may be half filled, so the caller must drop them.
    bool Read(const std::vector<std::string>& words) {
        // The empty check comes first because words[0] is read in the same condition. Four words
        // leave room for the seconds and three choices.
        if (words.empty() || words.size() > 4 || !ScriptNumber(words[0], seconds) || seconds < 0.0f) return false;
        for (size_t i = 1; i < words.size(); ++i) {
            const std::string& word = words[i];
            if (word == "watch" || word == "skip") {
                videos = word == "skip" ? VideoChoice::Skip : VideoChoice::Watch;
            } else if (word == "still") {
                still = true;
            } else if (word == "still-at-boss") {
                stillAtBoss = true;
            } else if (word == "won" || word == "lost" || word == "timeout") {
                expected = word;
            } else {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

bool PlaytestRunner::WaitCommand(const ScriptLine& line, std::string& error) {
    float seconds = 0.0f;
    if (line.words.size() != 1 || !ScriptNumber(line.words[0], seconds) || seconds < 0.0f) {
        error = "wait takes SECONDS";
        return false;
    }
    Wait(seconds);
    return true;
}

bool PlaytestRunner::ClockCommand(const ScriptLine& line, std::string& error) {
    int64_t micros = 0;
    if (line.words.size() != 1 || !ScriptClock(line.words[0], micros)) {
        error = "clock takes a UTC time such as \"2027-01-04 09:00:00\"";
        return false;
    }
    // Moves only the wall clock, so a script can play a player who changes the date without any
    // game time passing.
    clock_->SetWall(micros);
    return true;
}

bool PlaytestRunner::ZoneCommand(const ScriptLine& line, std::string& error) {
    int seconds = 0;
    if (line.words.size() != 1 || !ScriptZone(line.words[0], seconds)) {
        error = "zone takes an offset from UTC such as +07:00 or -11:00";
        return false;
    }
    clock_->SetOffset(seconds);
    return true;
}

// The flag makes Wait move the clock without running frames, and the loop's pause tells the game.
// The two must change together, which is why a repeated minimise or restore is refused instead of
// ignored.
bool PlaytestRunner::Minimise(bool minimised, std::string& error) {
    if (minimised == minimised_) {
        error = minimised ? "the game is minimised already" : "the game is not minimised";
        return false;
    }
    minimised_ = minimised;
    Loop::SetPaused(minimised);
    return true;
}

bool PlaytestRunner::SwitchScene(const ScriptLine& line, std::string& error) {
    // As a designer quitting and starting the program again in another scene, on the same folders.
    if (line.words.size() != 1 || !Scenes::IsKnown(line.words[0])) {
        error = "scene takes the NAME of a scene of this build";
        return false;
    }
    const std::string& name = line.words[0];
    Scenes::Load(name);
    // The scene changes while frames run, not inside Load, so frames are run until the active
    // scene bears the name, for at most 600 of them, or ten seconds of game time. HasActive is
    // asked first because there may be no scene to name in between.
    for (int i = 0; i < kSceneFrames && (!Scenes::HasActive() || Scenes::Active().Name() != name); i++) Frame();
    // One more frame, for the reason given in Run: a scene shows its content only after its first
    // frame.
    Frame();
    return true;
}

bool PlaytestRunner::Expect(const ScriptLine& line, bool present, bool whole, std::string& error) {
    if (line.words.empty() || line.words.size() > 2) {
        error = line.command + " takes \"TEXT\" [SECONDS]";
        return false;
    }
    float seconds = 0.0f;
    if (line.words.size() == 2 && !ScriptNumber(line.words[1], seconds)) {
        error = "\"" + line.words[1] + "\" is not a number of seconds";
        return false;
    }
    const std::string& text = line.words[0];
    // Looks before it runs a frame, so without SECONDS there is a single look and no time passes.
    // SECONDS is a deadline, not a span to hold: expect-no succeeds at the first look that lacks
    // the text. With 0.02 there are up to three looks, at 0, 0.017 and 0.033 s, with two frames
    // between them.
    for (float waited = 0.0f;; waited += kFrame) {
        if (ShowsText(Graphics::CollectVisible(), text, whole) == present) return true;
        if (waited >= seconds) break;
        Frame();
    }
    const char* verb = whole ? " is \"" : " holds \"";
    error = (present ? std::string("no visible text") : std::string("a visible text")) + verb + text + "\"";
    return false;
}

bool PlaytestRunner::ExpectSound(const ScriptLine& line, std::string& error) {
    // A playtest cannot listen: it checks that the clip reached the sound layer at least once.
    if (line.words.size() != 1) {
        error = "expect-sound takes CLIP";
        return false;
    }
    // Asks for the running count of starts, so a clip that began during an earlier command
    // satisfies the check as well.
    if (AudioDevice::StartCount(line.words[0]) > 0) return true;
    error = "the sound \"" + line.words[0] + "\" never started";
    return false;
}

void PlaytestRunner::Dump() {
    std::printf("scene %s\n", Scenes::HasActive() ? Scenes::Active().Name().c_str() : "(none)");
    for (const VisibleItem& item : Graphics::CollectVisible()) {
        // Positions and sizes are rounded to whole units, as in: control "Play" name at 10,20
        // 300x80. The quotes keep an empty text visible in the output.
        std::printf("%s \"%s\" %s at %.0f,%.0f %.0fx%.0f\n", item.control ? "control" : "text", item.text.c_str(),
                    item.name.c_str(), item.rect.x, item.rect.y, item.rect.width, item.rect.height);
    }
    for (const auto& [clip, count] : AudioDevice::StartCounts())
        std::printf("sound \"%s\" started %d\n", clip.c_str(), count);
}

bool PlaytestRunner::Shot(const ScriptLine& line, std::string& error) {
    if (line.words.size() != 1) {
        error = "shot takes NAME";
        return false;
    }
    // Draws the present state without running a frame, so a shot leaves the virtual clock where it
    // was. It must come before the save and before the draw call count is read.
    app_.Draw();
    std::string path = (std::filesystem::path(shots_) / (line.words[0] + ".png")).string();
    if (!app_.Device().SaveScreenshot(path)) {
        error = "cannot write " + path;
        return false;
    }
    std::printf("shot %s\ndraw calls %d\n", path.c_str(), Graphics::LastFrameDrawCalls());
    return true;
}

bool PlaytestRunner::Strikes(const ScriptLine& line, std::string& error) {
    // How often each kind of unit struck since the last report, on and off ice; "slower-on-ice ID" also fails
    // unless units of that id waited longer between strikes on ice than off it.
    float id = 0.0f;
    // True only with two words, which is what makes reading words[1] below valid.
    const bool checking = line.words.size() == 2 && line.words[0] == "slower-on-ice";
    if ((!line.words.empty() && !checking) || (checking && !ScriptNumber(line.words[1], id))) {
        error = "strikes takes nothing or slower-on-ice ID";
        return false;
    }
    for (const std::string& report : strikes_.Report()) std::printf("%s\n", report.c_str());
    // The comparison needs the counts gathered since the last report, so it runs before Clear.
    // Clear runs even when the check fails, and each report thus covers only its own stretch of
    // the script.
    const bool slower = !checking || strikes_.SlowerOnIce(static_cast<int>(id), error);
    strikes_.Clear();
    return slower;
}

bool PlaytestRunner::HeroColour(const ScriptLine& line, std::string& error) {
    const bool rest = line.words.size() == 1 && line.words[0] == "rest";
    if (!line.words.empty() && !rest) {
        error = "hero-colour takes nothing or \"rest\"";
        return false;
    }
    std::vector<std::string> tinted;
    const std::vector<std::string> pieces = HeroPieceColours(tinted);
    // Printed before any check, so that a failing script still shows the colours it failed on.
    for (const std::string& piece : pieces) std::printf("%s\n", piece.c_str());
    // Must precede the check for rest: without a hero nothing is tinted either, and "hero-colour
    // rest" would pass.
    if (pieces.empty()) {
        error = "no hero in a battle";
        return false;
    }
    if (rest && !tinted.empty()) {
        error = "the hero is drawn tinted: " + tinted.front() + (tinted.size() > 1 ? " and others" : "");
        return false;
    }
    return true;
}

// ArmoryLooks returns one description per chest and counts the chests drawn live and those drawn
// spent. With three chests of which two are live, "armory live" fails as 2 is not 3, and "armory
// spent" fails as well.
bool PlaytestRunner::Armory(const ScriptLine& line, std::string& error) {
    const bool live = line.words.size() == 1 && line.words[0] == "live";
    const bool spent = line.words.size() == 1 && line.words[0] == "spent";
    if (!line.words.empty() && !live && !spent) {
        error = "armory takes nothing, \"live\" or \"spent\"";
        return false;
    }
    int drawnLive = 0, drawnSpent = 0;
    const std::vector<std::string> looks = ArmoryLooks(drawnLive, drawnSpent);
    for (const std::string& look : looks) std::printf("%s\n", look.c_str());
    // With no chests both counts and the total would be 0, and "live" or "spent" would pass with
    // nothing on the field.
    if (looks.empty()) {
        error = "no armory chest on the field";
        return false;
    }
    const int all = static_cast<int>(looks.size());
    if ((live && drawnLive != all) || (spent && drawnSpent != all)) {
        error = std::string("an armory chest is drawn ") + (live ? "open or unlit" : "shut or lit");
        return false;
    }
    return true;
}

bool PlaytestRunner::Marks(const ScriptLine& line, std::string& error) {
    float expected = 0.0f;
    // A negative or unreadable number leaves this false, and the line is then refused below with
    // the usage message.
    const bool counting = line.words.size() == 1 && ScriptNumber(line.words[0], expected) && expected >= 0.0f;
    if (!line.words.empty() && !counting) {
        error = "marks takes nothing or the number of marks that must be drawn";
        return false;
    }
    const std::vector<std::string> marks = AttackMarks();
    for (const std::string& mark : marks) std::printf("%s\n", mark.c_str());
    // An empty field is no error here, unlike for the hero and the chests: "marks 0" is how a
    // script demands that no mark is drawn.
    if (counting && static_cast<int>(marks.size()) != static_cast<int>(expected)) {
        error = Format("{0} attack marks are drawn, not {1}", marks.size(), static_cast<int>(expected));
        return false;
    }
    return true;
}

bool PlaytestRunner::OpenWorldCommand(const ScriptLine& line, std::string& error) {
    float world = 0.0f;
    // Only the lower bound is checked here; the result and the message for a number of 1 or more
    // come from OpenWorld.
    if (line.words.size() != 1 || !ScriptNumber(line.words[0], world) || world < 1.0f) {
        error = "open-world takes the number of a world";
        return false;
    }
    return OpenWorld(static_cast<int>(world), error);
}

bool PlaytestRunner::GiveGearCommand(const ScriptLine& line, std::string& error) {
    float numbers[3] = {};
    const size_t count = line.words.size();
    bool valid = count == 3 || (count == 4 && line.words[3] == "equip");
    // `valid` also guards the loop, so the words are read only when there are at least three, and
    // reading stops at the first bad one.
    for (size_t i = 0; valid && i < 3; ++i) valid = ScriptNumber(line.words[i], numbers[i]) && numbers[i] >= 1.0f;
    if (!valid) {
        error = "give-gear takes a row of the equipment table, a rarity, a level and optionally \"equip\"";
        return false;
    }
    // A fourth word has been checked to be "equip", so the count alone tells whether to equip:
    // "give-gear 12 3 5 equip" passes 12, 3, 5 and true.
    return GiveGear(static_cast<int>(numbers[0]), static_cast<int>(numbers[1]), static_cast<int>(numbers[2]),
                    count == 4, error);
}

bool PlaytestRunner::Spend(const ScriptLine& line, std::string& error) {
    if (!line.words.empty()) {
        error = "spend takes nothing";
        return false;
    }
    // The spender gets time and the back key as callbacks, since both are private to the runner.
    // Its frames thus pass through Frame like those of any other command and keep the clock and
    // the strike counter in step.
    HomeSpender spender([this] { Frame(); }, [this] { Back(); });
    if (!spender.Run(error)) return false;
    std::printf("%s\n", spender.Summary().c_str());
    return true;
}

bool PlaytestRunner::Autoplay(const ScriptLine& line, std::string& error) {
    AutoplayWords words;
    if (!words.Read(line.words)) {
        error = "autoplay takes SECONDS [watch|skip] [still|still-at-boss] [won|lost|timeout]";
        return false;
    }
    RunWatch watch;
    // The battle helper runs its frames through the callback and is handed the watch to fill, so
    // `watch` has to live until its lines are printed below.
    const std::string outcome = AutoplayBattle(
        words.seconds, [this] { Frame(); }, words.videos, words.still, &watch, words.stillAtBoss);
    // The boss fights, the last stage and the outcome are printed before the outcome is judged, so
    // that a run that ended otherwise than expected still reports how it went.
    for (const std::string& boss : watch.Bosses()) std::printf("%s\n", boss.c_str());
    std::printf("%s\n%s\n", watch.Where().c_str(), outcome.c_str());
    // With an expected outcome, any other fails the script.
    if (!words.expected.empty() && outcome != words.expected) {
        error = "autoplay ended \"" + outcome + "\", not \"" + words.expected + "\"";
        return false;
    }
    return true;
}

}  // namespace harrow
