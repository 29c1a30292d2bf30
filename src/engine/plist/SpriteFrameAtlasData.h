#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/plist/SpriteFrameRecord.h"

namespace engine {

class Files;
class PlistValue;

// The frames of a texture-atlas description (plist), in formats 0 to 3 as
// texture packers write them, plus the texture it names.
class SpriteFrameAtlasData {
public:
    [[nodiscard]] static SpriteFrameAtlasData fromPlist(const PlistValue& root);
    // Resolved through the search paths. The texture name, relative to the
    // plist's folder, comes from the metadata, else the plist's own name with ".png".
    [[nodiscard]] static SpriteFrameAtlasData fromFile(const Files& files, std::string_view plistFile);

    [[nodiscard]] bool ok() const { return m_error.empty(); }
    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] int format() const { return m_format; }
    [[nodiscard]] const std::vector<SpriteFrameRecord>& frames() const { return m_frames; }   // sorted by name
    [[nodiscard]] const SpriteFrameRecord* find(std::string_view name) const;
    // As the metadata names it ("" when it does not); fromFile makes it a path.
    [[nodiscard]] const std::string& textureFileName() const { return m_textureFileName; }

private:
    int m_format = 0;
    std::vector<SpriteFrameRecord> m_frames;
    std::string m_textureFileName;
    std::string m_error;
};

} // namespace engine
