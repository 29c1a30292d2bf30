#pragma once

#include "app/skills/CastFrame.h"

#include <optional>
#include <string_view>

// One standing ultimate's row of the cast frame: its unit, dim backdrop, stage,
// opening, target shake, hits, scene shake and sound. A time is in units from the
// start of the main part; none where the member's own script places the part.
struct CastRow {
    enum class Stage { None, MirroredRight, MirroredLeft, Unmirrored };
    enum class Opening { None, Custom3, Own, Custom1, Custom2 };   // custom-1 plain, custom-2 with its base disc
    // How one target takes its hit.
    enum class Hit {
        BySound,                                  // a beat with `hitBeat` when it names a sound, else the list alone
        Beat,                                     // a beat, with `hitBeat` when it names a sound, then the list
        BeatFlash,                                // a beat with `hitBeat` and the hit flash on the layer, then the list
        Own,                                      // the member's own hit
    };
    struct Shake {
        float t;                                  // seconds a half-beat
        int beats;
        const char* sound;                        // none: silent
        std::optional<float> start;
    };

    const char* className;
    int skillId;
    float unit;                                   // seconds
    CastFrame::Backdrop backdrop;                 // a unit of 0: the field is not dimmed
    Stage stage;
    Opening opening;
    float openingDelay;                           // the custom-3 frame delay, seconds
    bool openingBefore;                           // a step of its own, else a member of the main part
    std::optional<Shake> shake;                   // none: inside the hit, or the member's own
    std::optional<float> hitsAt;
    const char* hitBeat;                          // a beat of 0.06 s with this sound before each hit; none: the hit alone
    float sceneShake;                             // 0: none
    std::optional<float> sceneShakeAt;
    const char* sound;
    std::optional<float> soundAt;
    bool hitsAfterShake;                          // the hits of all targets when the target shake has ended
    Hit hit = Hit::BySound;
    std::optional<float> closingAt{};             // the closing as a member of the main part; none: after it

    // The row of the named class; none for a class without one.
    [[nodiscard]] static const CastRow* of(std::string_view className);
};
