/*
 * Lays out big faces from a fixed table on a 768 x 851 canvas, and works out separately how far to
 * scale that canvas for a screen.
 */
#include "app/widgets/face/TitleCollage.h"

#include "app/widgets/face/DisplayBigFaces.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// x and y are canvas positions. The left and right faces of a pair share height, size and depth,
// and their x values add up to 768, as 150 and 618 do.
struct FacePlace {
    int pictureId;
    float x, y, scale;
    bool mirrored;
    int z;
};

// Decoration: the back row small and high, the front row large and low.
constexpr std::array kPlaces{
    FacePlace{312, 384, 560, 0.62f, false, 1},  FacePlace{401, 150, 610, 0.50f, false, 0},
    FacePlace{305, 618, 610, 0.50f, true, 0},   FacePlace{307, 250, 470, 0.58f, false, 2},
    FacePlace{329, 518, 470, 0.58f, true, 2},   FacePlace{402, 60, 430, 0.48f, false, 1},
    FacePlace{330, 708, 430, 0.48f, true, 1},   FacePlace{308, 384, 300, 0.72f, false, 5},
    FacePlace{327, 170, 260, 0.66f, false, 4},  FacePlace{325, 598, 260, 0.66f, true, 4},
    FacePlace{326, 40, 200, 0.56f, false, 3},   FacePlace{328, 728, 200, 0.56f, true, 3},
};

}  // namespace

float TitleCollage::scaleFor(float screenWidth, float screenHeight)
{
    if (screenWidth <= 0)
        return kMaxScale;
    // 768 x 1024 gives about 0.676; 768 x 1366 gives about 0.902 and is cut to 0.9.
    return std::min(screenHeight / screenWidth * kScaleRatio, kMaxScale);
}

void TitleCollage::init()
{
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0.5f, 0.5f});
    for (const auto& place : kPlaces) {
        auto face = display::createBigFace(Json{{"type", 1}, {"ico", place.pictureId}}, true);
        face->setName("bigFace" + std::to_string(place.pictureId));
        face->setPosition(place.x, place.y);
        // A negative x scale flips the picture left to right without changing its size.
        face->setScale(place.mirrored ? -place.scale : place.scale, place.scale);
        addChild(face, place.z);
    }
}
