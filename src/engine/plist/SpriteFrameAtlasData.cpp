/*
 * Reads a texture-atlas plist into a list of frame records sorted by name and finds records in it
 * by binary search. The conversion checks the root, the frames dictionary and the format number,
 * then turns each frame into a record according to that format and adds copies under its alias
 * names. Sorting and removing duplicates come last, and the search depends on both. Loading from a
 * file also settles the texture path, from the metadata or from the plist's own name.
 */
#include "engine/plist/SpriteFrameAtlasData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "engine/files/Files.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistValue.h"

namespace engine {

namespace {

// The numbers of "{{x,y},{w,h}}" or "{x,y}" in order; missing ones are 0.
template <size_t N>
std::array<float, N> numbersOf(const PlistValue& value)
{
    std::array<float, N> out{};
    const std::string text = value.asString();
    const char* p = text.c_str();
    // Everything that cannot start a number is skipped, so braces, commas and blanks all act as
    // separators: "{{2,3},{30,40}}" gives 2, 3, 30, 40. Surplus numbers are ignored.
    for (size_t i = 0; i < N && *p;) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const double number = std::strtod(p, &end);
            // A lone sign or dot parses as nothing; stepping over it keeps the loop from standing
            // still.
            if (end == p) {
                ++p;
                continue;
            }
            // Text such as "1e999" overflows to infinity and is stored as 0, which keeps infinite
            // values out of the geometry.
            out[i++] = std::isfinite(number) ? static_cast<float>(number) : 0.f;
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

Rect rectOf(const PlistValue& value)
{
    const auto n = numbersOf<4>(value);
    return {n[0], n[1], n[2], n[3]};
}

Vec2 pointOf(const PlistValue& value)
{
    const auto n = numbersOf<2>(value);
    return {n[0], n[1]};
}

Size sizeOf(const PlistValue& value)
{
    const auto n = numbersOf<2>(value);
    return {n[0], n[1]};
}

float realOf(const PlistValue& value) { return static_cast<float>(value.asReal()); }

// Maps the differing keys of each format onto one record. Format 0 has a separate number per key,
// while the later ones pack points and rectangles into strings. Missing keys become 0 or false.
SpriteFrameRecord recordOf(const std::string& name, const PlistValue& frame, int format)
{
    SpriteFrameRecord record;
    record.name = name;
    switch (format) {
    case 0:
        record.rect = {realOf(frame["x"]), realOf(frame["y"]), realOf(frame["width"]), realOf(frame["height"])};
        record.offset = {realOf(frame["offsetX"]), realOf(frame["offsetY"])};
        // Format 0 sizes may carry a minus sign, so only their magnitude is used.
        record.originalSize = {std::fabs(realOf(frame["originalWidth"])), std::fabs(realOf(frame["originalHeight"]))};
        break;
    case 1:
    case 2:
        record.rect = rectOf(frame["frame"]);
        // Formats 1 and 2 share their keys, but rotation is honoured only in format 2.
        record.rotated = format == 2 && frame["rotated"].asBool();
        record.offset = pointOf(frame["offset"]);
        record.originalSize = sizeOf(frame["sourceSize"]);
        break;
    default: {
        const Size size = sizeOf(frame["spriteSize"]);
        record.rect = rectOf(frame["textureRect"]);
        // A usable spriteSize replaces the size inside textureRect; if either side is missing or
        // not positive, the size from textureRect stays.
        if (size.width > 0 && size.height > 0)
            record.rect.size = size;
        record.rotated = frame["textureRotated"].asBool();
        record.offset = pointOf(frame["spriteOffset"]);
        record.originalSize = sizeOf(frame["spriteSourceSize"]);
        break;
    }
    }
    if (record.originalSize.width <= 0 || record.originalSize.height <= 0)
        record.originalSize = record.rect.size;           // untrimmed frames often leave it out
    return record;
}

} // namespace

SpriteFrameAtlasData SpriteFrameAtlasData::fromPlist(const PlistValue& root)
{
    SpriteFrameAtlasData atlas;
    if (root.isError()) {
        atlas.m_error = root.errorMessage();
        return atlas;
    }
    const PlistValue& frames = root["frames"];
    if (frames.type() != PlistValue::Type::Dict) {
        atlas.m_error = "no frames dictionary";
        return atlas;
    }
    const PlistValue& metadata = root["metadata"];
    // Without metadata or a format key this is 0, the oldest layout.
    atlas.m_format = static_cast<int>(metadata["format"].asInt(0));
    if (atlas.m_format < 0 || atlas.m_format > 3) {
        atlas.m_error = "unsupported atlas format " + std::to_string(atlas.m_format);
        return atlas;
    }
    // The textureFileName entry is only the fallback for when realTextureFileName is not a string.
    atlas.m_textureFileName = metadata["realTextureFileName"].asString(metadata["textureFileName"].asString());

    // Aliases are gathered apart from the frames so that they can be appended after all of them,
    // whichever frame they belong to.
    std::vector<SpriteFrameRecord> aliases;
    for (const auto& [name, frame] : frames.asDict()) {
        // An entry that is not a dictionary is skipped without failing the atlas.
        if (frame.type() != PlistValue::Type::Dict)
            continue;
        atlas.m_frames.push_back(recordOf(name, frame, atlas.m_format));
        for (const auto& alias : frame["aliases"].asArray()) {
            if (alias.type() == PlistValue::Type::String && !alias.asString().empty()) {
                aliases.push_back(atlas.m_frames.back());
                aliases.back().name = alias.asString();
            }
        }
    }
    // Real frames go first, so the stable sort keeps them ahead of an alias of
    // the same name and the de-duplication drops the alias.
    std::move(aliases.begin(), aliases.end(), std::back_inserter(atlas.m_frames));
    std::stable_sort(atlas.m_frames.begin(), atlas.m_frames.end(),
                     [](const auto& a, const auto& b) { return a.name < b.name; });
    // std::unique drops only neighbouring repeats and keeps the first of each run, so it needs the
    // sort before it.
    atlas.m_frames.erase(std::unique(atlas.m_frames.begin(), atlas.m_frames.end(),
                                     [](const auto& a, const auto& b) { return a.name == b.name; }),
                         atlas.m_frames.end());
    return atlas;
}

SpriteFrameAtlasData SpriteFrameAtlasData::fromFile(const Files& files, std::string_view plistFile)
{
    SpriteFrameAtlasData atlas = fromPlist(PlistReader::parseFile(files, plistFile));
    if (!atlas.ok())
        return atlas;
    if (atlas.m_textureFileName.empty()) {
        // Unnamed: the plist's own name with ".png".
        const std::string plist(plistFile);
        const size_t slash = plist.rfind('/');
        const size_t dot = plist.rfind('.');
        // A dot counts only after the last slash: "ui/hero.plist" becomes "ui/hero.png", but
        // "v1.2/hero" has its dot in the folder name and becomes "v1.2/hero.png".
        const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        atlas.m_textureFileName = (hasExtension ? plist.substr(0, dot) : plist) + ".png";
    } else {
        atlas.m_textureFileName = files.siblingPath(plistFile, atlas.m_textureFileName);
    }
    return atlas;
}

// lower_bound finds the first record whose name is not less than the one sought, so equality must
// still be checked. The pointer refers into this atlas and must not outlive it; an unknown name
// gives null.
const SpriteFrameRecord* SpriteFrameAtlasData::find(std::string_view name) const
{
    const auto it = std::lower_bound(m_frames.begin(), m_frames.end(), name,
                                     [](const SpriteFrameRecord& r, std::string_view n) { return r.name < n; });
    return it != m_frames.end() && it->name == name ? &*it : nullptr;
}

} // namespace engine
