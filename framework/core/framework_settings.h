// Deployment settings of the framework, set once by the app at start (from its options or environment) before
// anything is sent. None of them is built into the code. The folder that stands for the "D:" drive of debug files
// is the storage layer's drive folder (SetDriveFolder).
#pragma once

#include <string>

namespace harrow {

struct FrameworkSettings {
    // Scheme and host of the game's web host, such as "https://play.example.org"; empty answers the server-time
    // request from the device's clock.
    std::string webHost;
    // SMTP server of the developers' mail sender; the account and its password come from the caller.
    std::string mailHost;
    int mailPort = 587;

    static FrameworkSettings& Get();
};

}  // namespace harrow
