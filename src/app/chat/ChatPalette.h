#pragma once

#include "data/Json.h"
#include "engine/math/Color3B.h"
#include "engine/math/Color4B.h"

// The twenty chat colours, shared by the chat panel and the bullet comments.
// The world channel offers 11 to 20, every other channel 1 to 10.
class ChatPalette {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 20;
    static constexpr int kSwatches = 10;

    // The palette index of a `color` value: a whole number from 1 to 20, or its
    // decimal text; anything else is colour 1.
    [[nodiscard]] static int indexOf(const Json& color);
    // The colour of an index; an index outside the palette is colour 1.
    [[nodiscard]] static engine::Color3B color3b(int index);
    [[nodiscard]] static engine::Color4B color4b(int index);   // fully opaque
    // The first of the ten colours a channel offers.
    [[nodiscard]] static int firstOffered(int chatType);
};
