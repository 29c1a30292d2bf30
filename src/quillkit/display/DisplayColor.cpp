/*
 * Turns loosely typed Json values into colours and runs a looping tint on a label. ccColor picks a
 * parser by the kind of value, and each parser gives up at the first bad part, so the caller gets
 * a whole colour or nothing. nickNameColor and setWarKingLabel read the record data themselves and
 * fall back to white or to no tint.
 */
#include "quillkit/display/DisplayColor.h"

#include "data/JsonRead.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "platform/text/HexDigit.h"
#include "quillkit/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace display {

namespace {

constexpr float kWarKingStep = 0.25f;
// Ten steps of 0.25 make a lap of 2.5. The tints run from red to blue and back, so the last, (255,
// 128, 0), leads into the first without a jump.
constexpr std::array<engine::Color3B, 10> kWarKingTints{{
    {255, 63, 63}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
    {63, 63, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 128, 0},
}};

std::optional<engine::Color3B> fromHex(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    // Checked after the "#" is gone; it keeps the indexing below, up to text[5], in range.
    if (text.size() != 6)
        return std::nullopt;
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = platform::hexDigit(text[2 * i]);
        const int low = platform::hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return engine::Color3B{channels[0], channels[1], channels[2]};
}

std::optional<std::uint8_t> channel(const Json& value)
{
    const std::optional<double> number = asNumber(value);
    // NaN would pass through the clamp unchanged and has no valid cast to a byte. Finite values
    // are clamped, then cut: 300 gives 255, 127.9 gives 127.
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return static_cast<std::uint8_t>(std::clamp(*number, 0.0, 255.0));
}

std::optional<engine::Color3B> fromTriple(const Json& r, const Json& g, const Json& b)
{
    const auto red = channel(r), green = channel(g), blue = channel(b);
    if (!red || !green || !blue)
        return std::nullopt;
    return engine::Color3B{*red, *green, *blue};
}

}  // namespace

engine::Color3B nickNameColor(const Json& quality)
{
    const Theme& sys = Theme::get();
    const std::optional<double> sort = asNumber(quality);
    // An empty optional equals no number, so a missing quality falls through to white, as does
    // 2.5.
    if (sort == 1.0)
        return sys.green2Color;
    if (sort == 2.0)
        return sys.blueColor;
    if (sort == 3.0)
        return sys.purpleColor;
    if (sort == 4.0)
        return sys.yellowColor;
    return sys.whiteColor;
}

std::optional<engine::Color3B> ccColor(const Json& value)
{
    if (value.is_string())
        return fromHex(value.get_ref<const std::string&>());
    if (value.is_array() && value.size() == 3)
        return fromTriple(value[0], value[1], value[2]);
    if (value.is_object())
        return fromTriple(field(value, "r"), field(value, "g"), field(value, "b"));
    return std::nullopt;
}

void setWarKingLabel(const Json& record, engine::Node* label)
{
    if (isAbsent(record) || !label)
        return;
    // Stopped before war_king is read, so a reused label leaves its old cycle even when the new
    // record starts none. The colour it had reached stays.
    label->stopAllActions();
    if (readNumber(record, "war_king") <= 0)
        return;
    engine::Sequence::Parts steps;
    for (const engine::Color3B tint : kWarKingTints)
        steps.push_back(engine::TintTo::create(kWarKingStep, tint));
    label->runAction(engine::RepeatForever::create(engine::Sequence::create(std::move(steps))));
}

}  // namespace display
