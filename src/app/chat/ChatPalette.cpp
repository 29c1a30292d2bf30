/*
 * Maps loosely typed `color` values to palette indexes and indexes to colours. Both steps fall
 * back to colour 1, so bad input still gives a colour that can be drawn.
 */
#include "app/chat/ChatPalette.h"

#include "app/chat/ChatChannel.h"
#include "data/JsonRead.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<engine::Color3B, ChatPalette::kLast> kColors{{
    {0xFF, 0xFF, 0xFF}, {0xFF, 0x00, 0x00}, {0xfd, 0x66, 0x62}, {0xA0, 0xFF, 0x23}, {0x27, 0xFF, 0xF2},
    {0x52, 0xa2, 0x28}, {0x2B, 0xCB, 0x41}, {0x52, 0x56, 0xF6}, {0xFF, 0xB5, 0x78}, {0xFF, 0x1A, 0x94},
    {0xff, 0x00, 0xce}, {0xff, 0x4d, 0xdd}, {0xff, 0x81, 0xe7}, {0xff, 0xa9, 0xef}, {0xff, 0xd0, 0xf7},
    {0x75, 0x00, 0x5e}, {0x85, 0x00, 0x6b}, {0x9c, 0x00, 0x7e}, {0xaf, 0x00, 0x8d}, {0xd3, 0x00, 0xaa},
}};

}  // namespace

int ChatPalette::indexOf(const Json& color)
{
    const auto number = asNumber(color);
    // Fractions are refused, not rounded: 3.5, 0 and 21 all give 1. NaN fails the floor
    // comparison, so the cast below only sees whole numbers in range.
    if (!number || std::floor(*number) != *number || *number < kFirst || *number > kLast)
        return kFirst;
    return static_cast<int>(*number);
}

engine::Color3B ChatPalette::color3b(int index)
{
    if (index < kFirst || index > kLast)
        index = kFirst;
    // Indexes start at 1 and the array at 0, so colour 20 is entry 19.
    return kColors[static_cast<size_t>(index - 1)];
}

engine::Color4B ChatPalette::color4b(int index)
{
    const engine::Color3B color = color3b(index);
    return {color.r, color.g, color.b, 255};
}

int ChatPalette::firstOffered(int chatType)
{
    return chatType == ChatChannel::kWorld ? kSwatches + 1 : kFirst;
}
