#pragma once
#include <optional>
#include <string>

namespace engine {

// What the command line asked for; every field defaults to a player's plain start.
struct LaunchOptions {
    bool headless = false;                        // null renderer, dummy audio, no window
    bool virtualTime = false;                     // each frame advances 1/60 s, as fast as possible
    std::optional<double> quitAfter;              // seconds of game time
    std::string dumpScene;                        // scene dump written on exit
    std::string screenshot;                       // PNG of the last frame, written on exit
    bool screenshotOnly = false;                  // frames are recorded, not drawn: only the screenshot is
    std::string dataDir;                          // the writable folder
    std::string config;                           // the settings file
    std::string input;                            // timed input script
    std::string artDir;                           // the stand-in art, instead of the build's
    bool showMissing = false;                     // outline missing images with their file name
    bool engineDemo = false;                      // the engine's own demo scene
};

} // namespace engine
