// Facts about the machine the game runs on and the few things it asks of the desktop: opening a link, showing a
// toast (through a hook the UI layer fills), telling whether the web host is reachable. Process-wide; the app
// sets the version and wires the online flag to the net layer at start. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace harrow {

class Device {
public:
    // Milliseconds since the machine booted, time asleep included (from the engine's clocks).
    static int64_t BootMillis();

    static const std::string& VersionName();
    static int VersionCode();
    static void SetVersion(std::string name, int code);

    // Opens an http, https or mailto link with the desktop's opener, passed as one argument and never through a
    // shell. False when the link has another scheme or the opener cannot be started.
    static bool OpenLink(std::string_view url);

    // The UI layer subscribes to show the text as a toast.
    static Event<const std::string&>& ToastRequested();
    static void ShowToast(const std::string& text);

    // Other applications are never visible from here.
    static bool IsAppInstalled(std::string_view name);

    // True when a web host is configured and the last request to it was answered (true until one fails).
    static bool IsOnline();
    static void SetWebHostConfigured(bool configured);
    static void SetReachable(bool reachable);

    // "Manufacturer Product" from the firmware, else "PC".
    static std::string ModelName();
    // The distribution's name and the kernel release, e.g. "Debian GNU/Linux 12 (bookworm), Linux 6.1.0".
    static std::string OperatingSystemName();
};

}  // namespace harrow
