#pragma once

#include <cstdint>

// One kind of the card-kind table: where its pictures lie and how its square face is drawn.
// A path is prefix + id + suffix; a null prefix means the kind has no such picture.
struct CardKindRow {
    int code = 0;
    const char* facePrefix = nullptr;
    const char* faceSuffix = "";
    const char* bigPrefix = nullptr;
    const char* bigSuffix = "";
    // Face ids in [rangeLow, rangeHigh] draw rangePrefix + (id - rangeLow) + rangeSuffix instead.
    const char* rangePrefix = nullptr;
    const char* rangeSuffix = "";
    std::int64_t rangeLow = 0;
    std::int64_t rangeHigh = -1;

    bool noShadow = false;                        // 118 x 118, no shadow picture
    bool noBackground = false;                    // neither quality background nor frame
    const char* shadow = "uiCardBg/card_face_shadow.png";
    float backgroundScale = 1;
    float pictureScale = 1;
    float pictureOffsetX = 0;
    float pictureOffsetY = 0;
    const char* framePrefix = "uiCardBg/card_face_bg_";   // + sort + frameSuffix
    const char* frameSuffix = "_0.png";
    const char* fragmentBadge = nullptr;          // top-left badge of fragments
    bool skinRule = false;                        // `skin` is tried first for the picture
    bool merged = false;                          // four quarter faces
};
