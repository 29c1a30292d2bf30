/*
 * Keeps the last value of every status key and shows the active ones as a row of bobbing icons.
 * updateImages stores each incoming value first, then either rebuilds the whole row from dataArray
 * or blinks a single icon out. dataArray fixes the order of the icons; the icons map holds just
 * the pictures that are not on their way out.
 */
#include "quillkit/display/EffectIconRow.h"

#include "data/JsonRead.h"
#include "engine/actions/Blink.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/files/ResourcePath.h"
#include "engine/sprites/Sprite.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr float kBlinkTime = 0.4f;
constexpr int kBlinks = 4;
constexpr float kWaitPerPlace = 0.1f;
constexpr float kBobTime = 0.6f;
constexpr float kBobHeight = 10;

}  // namespace

void EffectIconRow::init()
{
    setCascadeOpacityEnabled(true);
}

void EffectIconRow::updateImages(const Json& statuses)
{
    if (!statuses.is_object())
        return;
    for (const auto& [key, entry] : statuses.items()) {
        const int value = toInt(entry);
        store(key, value);
        if (value != 0) {
            rebuild();
            continue;
        }
        const auto found = icons.find(key);
        if (found == icons.end())
            continue;
        found->second->runAction(engine::Sequence::create(
            {engine::Blink::create(kBlinkTime, kBlinks), engine::RemoveSelf::create()}));
        // Forgotten at once, though the picture stays a child until its blink ends, so a repeated
        // 0 starts no second blink. The other icons keep their places until the next rebuild
        // closes the gap.
        icons.erase(found);
    }
}

void EffectIconRow::store(const std::string& key, int value)
{
    const auto found = std::find_if(dataArray.begin(), dataArray.end(), [&](const auto& e) { return e.first == key; });
    if (found != dataArray.end())
        found->second = value;
    else
        dataArray.emplace_back(key, value);
}

bool EffectIconRow::isPlainWord(const std::string& key)
{
    // all_of is true for an empty range, hence the separate empty check; isalnum needs the
    // unsigned char, as negative values are undefined for it.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

void EffectIconRow::rebuild()
{
    removeAllChildren();
    icons.clear();
    int place = 0;
    for (const auto& [key, value] : dataArray) {
        const std::string file = "chImage/" + key + ".png";
        if (value != 1 || !isPlainWord(key) || !engine::ResourcePath::isSafeRelative(file))
            continue;                             // keys come from fight records and become file names
        auto icon = engine::Sprite::create(file);
        icon->setPosition(kIconGap * static_cast<float>(place), 0);
        ++place;
        // The wait is inside the repeated sequence and place is already raised, so the first icon
        // cycles in 0.1 + 1.2 = 1.3 s and the second in 1.4 s, and they drift out of step.
        icon->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::Delay::create(kWaitPerPlace * static_cast<float>(place)),
            engine::MoveBy::create(kBobTime, {0, kBobHeight}),
            engine::MoveBy::create(kBobTime, {0, -kBobHeight}),
        })));
        addChild(icon);
        icons[key] = icon;
    }
}
