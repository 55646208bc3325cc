/*
 * Builds a channel description, taking over the texts and copying the optional vibration pattern,
 * so the caller's vector need not outlive the constructor.
 */
#include "services/notifications/game_notification.h"

namespace harrow {

GameNotificationChannel::GameNotificationChannel(std::string id, std::string name, std::string description,
                                                 bool showsBadge, bool showLights, bool vibrates, bool highPriority,
                                                 NotificationStyle style, PrivacyMode privacy,
                                                 const std::vector<int64_t>* vibrationPattern)
    : Id(std::move(id)),
      Name(std::move(name)),
      Description(std::move(description)),
      ShowsBadge(showsBadge),
      ShowLights(showLights),
      Vibrates(vibrates),
      HighPriority(highPriority),
      Style(style),
      Privacy(privacy) {
    // A null pointer leaves VibrationPattern unset, while a pointer to an empty vector gives a
    // pattern that is set but empty.
    if (!vibrationPattern) return;
    VibrationPattern.emplace();
    for (int64_t v : *vibrationPattern) VibrationPattern->push_back(static_cast<int>(v));
}

}  // namespace harrow
