/*
 * Reads the keyframes of one property from JSON and writes the value for a given time to the node.
 * fromJson converts each entry to three floats or a sprite frame, and the constructor sorts the
 * keys. On playback apply() asks keyAt for the key in force; numeric properties then go through
 * valueAt, which blends towards the next key, while Frame tracks use the key's picture directly.
 * Everything after construction relies on the keys being in frame order.
 */
#include "engine/layout/TimelineTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/layout/LayoutJson.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"

namespace engine {

namespace {
constexpr double kFrameEpsilon = 1e-4;

struct PropertyName {
    std::string_view name;
    TimelineTrack::Property property;
};
constexpr std::array kPropertyNames{
    PropertyName{"position", TimelineTrack::Property::Position},
    PropertyName{"scale", TimelineTrack::Property::Scale},
    PropertyName{"rotation", TimelineTrack::Property::Rotation},
    PropertyName{"opacity", TimelineTrack::Property::Opacity},
    PropertyName{"color", TimelineTrack::Property::Color},
    PropertyName{"visible", TimelineTrack::Property::Visible},
    PropertyName{"frame", TimelineTrack::Property::Frame},
};

// "#name" is a frame of the sprite-frame cache, anything else a picture file.
std::shared_ptr<SpriteFrame> pictureNamed(const std::string& picture)
{
    ResourceContext& context = ResourceContext::current();
    if (!picture.empty() && picture.front() == '#')
        return context.spriteFrames().getSpriteFrameByName(picture.substr(1));
    // An empty name asks for no texture and gives null.
    auto texture = picture.empty() ? nullptr : context.textures().get(picture);
    return texture ? SpriteFrame::wholeTexture(std::move(texture)) : nullptr;
}

// Packs a JSON value into three floats, with unused places 0. Frame has no numeric form: fromJson
// stores its picture in spriteFrame instead, and the zeros returned here are only a filler.
TimelineTrack::Value valueOf(TimelineTrack::Property property, const nlohmann::json& v)
{
    using P = TimelineTrack::Property;
    switch (property) {
    case P::Position: {
        const Vec2 p = LayoutJson::vec2(v);
        return {p.x, p.y, 0};
    }
    case P::Scale: {
        const Vec2 s = LayoutJson::scale(v);
        return {s.x, s.y, 0};
    }
    case P::Rotation:
        return {LayoutJson::number(v), 0, 0};
    case P::Opacity:
        return {static_cast<float>(LayoutJson::opacity(v)), 0, 0};
    case P::Color: {
        const Color3B c = LayoutJson::color(v);
        return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
    }
    case P::Visible:
        return {LayoutJson::boolean(v, true) ? 1.f : 0.f, 0, 0};
    case P::Frame:
        break;
    }
    return {};
}

uint8_t byteOf(float v)
{
    // Clamping comes before the cast, so a value outside the byte range cannot wrap round. Halves
    // round up: 127.5 gives 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 255.f)));
}
} // namespace

TimelineTrack::TimelineTrack(std::weak_ptr<Node> target, Property property, std::vector<Keyframe> keys)
    : m_target(std::move(target)), m_property(property), m_keys(std::move(keys))
{
    // Stable, so keys on the same frame keep their order in the file; keyAt then settles on the
    // last of them.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Keyframe& a, const Keyframe& b) {
        return a.frame < b.frame;
    });
}

TimelineTrack TimelineTrack::fromJson(std::weak_ptr<Node> target, Property property, const nlohmann::json& keys)
{
    std::vector<Keyframe> list;
    if (keys.is_array()) {
        for (const auto& entry : keys) {
            if (!entry.is_object())
                continue;
            Keyframe key;
            // A negative frame is moved to 0, so no key read from a file lies before the start.
            key.frame = std::max(0.f, LayoutJson::number(entry, "frame"));
            const auto& value = LayoutJson::member(entry, "value");
            if (property == Property::Frame)
                key.spriteFrame = pictureNamed(LayoutJson::string(value));
            else
                key.value = valueOf(property, value);
            key.hold = LayoutJson::boolean(LayoutJson::member(entry, "hold"));
            list.push_back(std::move(key));
        }
    }
    return {std::move(target), property, std::move(list)};
}

std::optional<TimelineTrack::Property> TimelineTrack::propertyNamed(std::string_view name)
{
    for (const auto& entry : kPropertyNames)
        if (entry.name == name)
            return entry.property;
    return std::nullopt;
}

const TimelineTrack::Keyframe* TimelineTrack::keyAt(double frame) const
{
    if (m_keys.empty())
        return nullptr;
    // Finds the first key after the frame; the one before it is in force. With keys at 0, 10 and
    // 20, frame 12 finds 20 and returns 10. If no key has begun, the first one is returned.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), frame + kFrameEpsilon,
                                       [](double f, const Keyframe& key) { return f < key.frame; });
    return next == m_keys.begin() ? &m_keys.front() : &*std::prev(next);
}

TimelineTrack::Value TimelineTrack::valueAt(double frame) const
{
    const Keyframe* key = keyAt(frame);
    if (!key)
        return {};
    // For the last key this points one past the end, so it must be compared with the end before it
    // is read.
    const Keyframe* next = key + 1;
    // The last test covers times before the first key and a key that kFrameEpsilon let in early:
    // both give the key's own value.
    if (holds() || key->hold || next == m_keys.data() + m_keys.size() || frame <= key->frame)
        return key->value;
    const double span = next->frame - key->frame;
    // Between a key at 10 with value 0 and one at 20 with value 100, frame 12.5 gives t = 0.25 and
    // the value 25.
    const auto t = static_cast<float>(span > 0 ? std::clamp((frame - key->frame) / span, 0.0, 1.0) : 1.0);
    Value v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = key->value[i] + (next->value[i] - key->value[i]) * t;
    return v;
}

void TimelineTrack::apply(double frame) const
{
    const auto node = m_target.lock();
    // Leaving on empty keys keeps the zeros of valueAt off the node and means keyAt below cannot
    // return null.
    if (!node || m_keys.empty())
        return;
    if (m_property == Property::Frame) {
        auto* sprite = dynamic_cast<Sprite*>(node.get());
        const Keyframe* key = keyAt(frame);
        // A key without a picture leaves the sprite as it is. The frame is set only when it
        // differs from the one displayed, not on every step.
        if (sprite && key->spriteFrame && !sprite->isFrameDisplayed(key->spriteFrame.get()))
            sprite->setSpriteFrame(key->spriteFrame);
        return;
    }
    const Value v = valueAt(frame);
    switch (m_property) {
    case Property::Position:
        node->setPosition(v[0], v[1]);
        break;
    case Property::Scale:
        node->setScale(v[0], v[1]);
        break;
    case Property::Rotation:
        node->setRotation(v[0]);
        break;
    case Property::Opacity:
        node->setOpacity(byteOf(v[0]));
        break;
    case Property::Color:
        node->setColor({byteOf(v[0]), byteOf(v[1]), byteOf(v[2])});
        break;
    case Property::Visible:
        // Visible tracks hold and never blend, so the value is exactly 0 or 1.
        node->setVisible(v[0] != 0);
        break;
    case Property::Frame:
        break;
    }
}

} // namespace engine
