// The developer settings: a designer-edited data asset ("DevSetting") that switches the framework's logger,
// debug drawing and the frame-rate display, and holds the address of crash-report mails. Loaded once by path
// and kept for the process; with no asset, an empty profile (logging off) stands in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace harrow {

class DevSetting : public Object {
public:
    struct Directive {
        FIELDS(name, color, enabled)

        Directive() = default;
        Directive(std::string name, bool enabled) : name(std::move(name)), enabled(enabled) {}

        std::string name;
        Color color = Color::White();
        bool enabled = true;
    };

    struct Profile {
        FIELDS(name, serverUrl, crashEmail, enableLog, enableDraw, showFPS, enableCheat, enableCheatTime, defines,
               testUserId, testUserName, testEmail)

        std::string name;
        std::string serverUrl;
        std::string crashEmail;
        bool enableLog = false;
        bool enableDraw = false;
        bool showFPS = false;
        bool enableCheat = false;
        bool enableCheatTime = false;
        std::vector<Directive> defines;
        std::string testUserId;
        std::string testUserName;
        std::string testEmail;
    };

    FIELDS(profile)

    // The loaded asset; tries the file again while it is missing, and meanwhile answers with an empty profile.
    static DevSetting& Instance();

    const std::string& crashEmail() const { return profile.crashEmail; }
    const std::string& serverUrl() const { return profile.serverUrl; }
    bool enableLog() const { return profile.enableLog; }
    bool enableDraw() const { return profile.enableDraw; }
    bool showFPS() const { return profile.showFPS; }
    bool enableCheat() const { return profile.enableCheat; }
    bool enableCheatTime() const { return profile.enableCheatTime; }
    void enableLog(bool on) { Change(profile.enableLog, on); }
    void enableDraw(bool on) { Change(profile.enableDraw, on); }
    void showFPS(bool on) { Change(profile.showFPS, on); }
    void enableCheat(bool on) { Change(profile.enableCheat, on); }
    void enableCheatTime(bool on) { Change(profile.enableCheatTime, on); }

    // Raised by every setter.
    Event<> onSettingsChanged;
    Profile profile;

private:
    void Change(bool& field, bool on) {
        field = on;
        onSettingsChanged.Raise();
    }
};

// A marker for members that the designers' editor shows as a button; it does nothing at run time.
struct InspectorButtonAttribute {};

}  // namespace harrow
