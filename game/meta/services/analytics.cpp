/*
 * Turns game events into a name with typed parameters and hands them to two receivers through the
 * hooks of MetaServices. The LogEvent overloads build an AnalyticsEvent and pass it to Send, which
 * gives it first to the analytics manager, or to the engine log while that hook is unset, and then
 * to the social SDK. The SendEvent methods sit on top and take their event names from Constants.
 * No state is kept here, and the hooks are looked up at each send, so a hook set later takes
 * effect from the next event.
 */
#include "game/meta/services/analytics.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "game/meta/meta_ids.h"
#include "game/meta/services/meta_services.h"

namespace harrow {

namespace {

using Kind = AnalyticsParameter::Kind;

AnalyticsParameter Text(const std::string& name, const std::string& value) {
    AnalyticsParameter p{name, Kind::Text};
    p.text = value;
    return p;
}

// int and int64_t values share one field, so the kind is what tells a receiver which type the
// caller passed.
AnalyticsParameter Integer(const std::string& name, int64_t value, Kind kind) {
    AnalyticsParameter p{name, kind};
    p.integer = value;
    return p;
}

// A float widens to double without loss; Kind::Float records that it came in as a float.
AnalyticsParameter Number(const std::string& name, double value, Kind kind) {
    AnalyticsParameter p{name, kind};
    p.number = value;
    return p;
}

// Builds one log line, such as "name stage=3 speed=1.5"; an event without parameters gives the
// bare name.
std::string Describe(const AnalyticsEvent& e) {
    std::string text = e.name;
    for (const AnalyticsParameter& p : e.parameters) {
        text += " " + p.name + "=";
        if (p.kind == Kind::Text) text += p.text;
        if (p.kind == Kind::Long || p.kind == Kind::Int) text += std::to_string(p.integer);
        // The cast gives back the exact float that was passed in, so 0.1f, held as about
        // 0.10000000149, is formatted as a float and not with the digits of a double.
        if (p.kind == Kind::Float) text += FloatG7(static_cast<float>(p.number));
        if (p.kind == Kind::Double) text += DoubleText(p.number);
    }
    return text;
}

// The analytics manager gets the parameters as given; the social SDK knows only 64-bit integers and doubles.
void Send(const AnalyticsEvent& e, bool needLogin) {
    AnalyticsServiceHooks& hooks = MetaServices::Analytics();
    if (hooks.logEvent) {
        // The hook's answer is not used: the social event below goes out whether the manager
        // logged or queued this one.
        hooks.logEvent(e, needLogin);
    } else {
        Log::Message("Analytics event " + Describe(e));
    }
    // The event is const, so the kinds are changed on a copy. The values need no conversion, as
    // they already lie in the int64_t and double fields.
    AnalyticsEvent social = e;
    for (AnalyticsParameter& p : social.parameters) {
        if (p.kind == Kind::Int) p.kind = Kind::Long;
        if (p.kind == Kind::Float) p.kind = Kind::Double;
    }
    if (hooks.logSocialEvent) hooks.logSocialEvent(social);
}

}  // namespace

void Analytics::LogEvent(const std::string& name, bool needLogin) {
    Send({name, {}}, needLogin);
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value,
                         bool needLogin) {
    Send({name, {Text(parameter, value)}}, needLogin);
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, int64_t value, bool needLogin) {
    Send({name, {Integer(parameter, value, Kind::Long)}}, needLogin);
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, int value, bool needLogin) {
    Send({name, {Integer(parameter, value, Kind::Int)}}, needLogin);
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, float value, bool needLogin) {
    Send({name, {Number(parameter, value, Kind::Float)}}, needLogin);
}

void Analytics::LogEvent(const std::string& name, const std::vector<std::string>& parameters,
                         const std::vector<int>& values, bool needLogin) {
    AnalyticsEvent e{name, {}};
    // Names and values are paired by index up to the shorter list: three names with two values
    // give two parameters, and an empty list gives an event without any.
    for (size_t i = 0; i < parameters.size() && i < values.size(); i++)
        e.parameters.push_back(Integer(parameters[i], values[i], Kind::Int));
    Send(e, needLogin);
}

void Analytics::LogEvent(const std::string& name, const std::vector<std::string>& parameters,
                         const std::vector<std::string>& values, bool needLogin) {
    AnalyticsEvent e{name, {}};
    for (size_t i = 0; i < parameters.size() && i < values.size(); i++)
        e.parameters.push_back(Text(parameters[i], values[i]));
    Send(e, needLogin);
}

// The id becomes part of the event name and not a parameter, so two maps report under different
// names.
void Analytics::SendEventMapStart(int mapId) {
    LogEvent(Format(Constants::EVENT_MAP_START_, mapId));
}
void Analytics::SendEventMapWin(int mapId) {
    LogEvent(Format(Constants::EVENT_MAP_WIN_, mapId));
}

// The stage goes out as text: stage 3 is sent as the string "3" with Kind::Text, not as an
// integer.
void Analytics::SendEventMapLose(int mapId, int stage) {
    LogEvent(Format(Constants::EVENT_MAP_LOSE_, mapId), Constants::PARAM_STAGE, std::to_string(stage));
}

void Analytics::SendEventCompleteTutorial(int tutorialId) {
    LogEvent(Format(Constants::EVENT_COMPLETE_TUTORIAL_, tutorialId));
}

void Analytics::SendEventUseWeapon(int weaponId) {
    LogEvent(Format(Constants::EVENT_USE_WEAPON_, weaponId));
}
// The ability id is ignored, so abilities share one event name, unlike weapons.
void Analytics::SendEventUseAbility(int) {
    LogEvent(Constants::EVENT_SELECT_ABILITY);
}
void Analytics::SendEventRevivedByGem() {
    LogEvent(Constants::EVENT_REVIVED_BY_GEM);
}

}  // namespace harrow
