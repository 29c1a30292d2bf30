#pragma once

#include "app/core/startup/VersionConfig.h"
#include "engine/math/Size.h"
#include "quillkit/Palette.h"

#include <optional>
#include <string>

namespace platform {
class KvStore;
}

// Client settings and run-time values that every screen reads: versions,
// fonts, button style ids, named colours, cache keys, the login token, the
// fight speed and the sound switches. load() sets every field to its
// initial value, reading the switches from the store, so a second load
// resets the token, the fight speed and the content sizes.
class GameSys : public Palette {
public:
    void load(const platform::KvStore& store);

    std::string ClientVersion = ::ClientVersion;
    std::string ResVersion = ::ResVersion;

    std::string fontName = "common/Hei.ttf";
    std::string fontBold = "common/FZHuPo-M04S.TTF";
    int fontSize36 = 36;
    int fontSize30 = 30;
    int fontSize24 = 24;
    int fontSize18 = 18;
    int kerning_3 = -3;

    int btnBigLongRed = 1, btnBigLongGreen = 2, btnBigLongYellow = 3;
    int btnBigShortRed = 4, btnBigShortGreen = 5, btnBigShortYellow = 6;
    int btnMidRed = 7, btnMidGreen = 8, btnMidYellow = 9;
    int btnSmallRed = 10, btnSmallGreen = 11, btnSmallYellow = 12;

    std::string KEY_COMPOSESTONE_CACHE = "key_vorn2_composestone_cache";
    std::string KEY_COMPOSESTONE_CACHE_TEXT = "key_vorn2_composestone_cache_text";
    std::string KEY_GOLDMARKET_CACHE = "key_vorn2_goldmarket_cache";
    std::string KEY_GOLDMARKET_CACHE_TEXT = "key_vorn2_goldmarket_cache_text";
    std::string KEY_STAGE_NORMAL_CACHE = "key_vorn2_stage_normal_cache";
    std::string KEY_STAGE_NORMAL_CACHE_TEXT = "key_vorn2_stage_normal_cache_text";
    std::string KEY_STAGE_COPY_CACHE = "key_vorn2_stage_copy_cache";
    std::string KEY_STAGE_COPY_CACHE_TEXT = "key_vorn2_stage_copy_cache_text";

    float mainHeadHeight = 0;
    std::string token;
    // Sizes of the tab area, set when the tab controller is built.
    std::optional<engine::Size> contentSize1, contentSize2, contentSize3, contentSize4, contentSize5,
        contentSize6;

    // Ids of the card and equipment detail buttons.
    int sjbt = 1, jjbt = 2, ghbt = 3, qhbt = 4, xxbt = 5, czbt = 6, tspzbt = 7;

    int fightSpeed = 1;
    bool Music_ON = true;
    bool Sound_ON = true;
    bool wordBossPush_on = true;
    bool examPush_on = true;
};

// Font size of the info labels of list screens.
inline constexpr int infoLableTextSize = 26;
