#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

class Files;

// Opens fonts by resource name through the search paths and keeps each face
// per (file, size, outline). A font file that is missing or broken is replaced,
// with one log line, by the fallback font: the first of the configured
// locations that opens, by default the CJK fonts of fonts-wqy-microhei or
// fonts-noto-cjk at their install paths. Faces live as long as the registry.
class FontRegistry {
public:
    struct FontLocation {
        std::string path;                    // absolute, or a resource name
        int faceIndex = 0;                   // collections (.ttc) hold several faces
    };

    FontRegistry();
    explicit FontRegistry(const Files& files);
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    static FontRegistry& instance();
    [[nodiscard]] static std::vector<FontLocation> defaultFallbacks();

    void setFallbackFonts(std::vector<FontLocation> locations);
    // nullptr only when neither the file nor any fallback opens.
    [[nodiscard]] FontFace* face(const std::string& file, int pixelSize, int outline = 0);
    [[nodiscard]] FontFace* fallbackFace(int pixelSize, int outline = 0);
    [[nodiscard]] std::string fallbackPath();     // the fallback that opens; "" when none does

private:
    [[nodiscard]] FontFace* openCached(const std::string& path, int faceIndex, int pixelSize, int outline);
    [[nodiscard]] std::string locate(const std::string& path) const;

    const Files& m_files;
    std::vector<FontLocation> m_fallbacks;
    int m_fallbackChoice = -1;                   // index into m_fallbacks, -2: none opens
    std::unordered_map<std::string, std::unique_ptr<FontFace>> m_faces;   // by path, index, size, outline
    std::unordered_map<std::string, FontFace*> m_requests;                 // by name, size, outline
    std::unordered_set<std::string> m_reported;
};

} // namespace engine
