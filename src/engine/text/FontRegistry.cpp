/*
 * Turns a font name, size and outline into a face, falling back to the first configured font that
 * opens. Two maps do the work: one owns the opened faces by located path, the other remembers the
 * answer to each request as a plain pointer into the first. A request settles the fallback first,
 * then tries the named file, and either links the two or answers with the fallback itself.
 */
#include "engine/text/FontRegistry.h"

#include <SDL.h>

#include <algorithm>

#include "engine/files/Files.h"

namespace engine {

namespace {

std::string keyOf(const std::string& name, int index, int size, int outline)
{
    // The separators keep the numbers apart: index 1 with size 24 and index 12 with size 4 would
    // otherwise both read "124".
    return name + '\n' + std::to_string(index) + '\n' + std::to_string(size) + '\n' + std::to_string(outline);
}

} // namespace

FontRegistry::FontRegistry() : FontRegistry(Files::instance())
{
}

FontRegistry::FontRegistry(const Files& files) : m_files(files), m_fallbacks(defaultFallbacks())
{
}

FontRegistry::~FontRegistry()
{
    // The requests point at faces owned by m_faces, so they go first.
    m_requests.clear();
    m_faces.clear();
}

FontRegistry& FontRegistry::instance()
{
    static FontRegistry registry;
    return registry;
}

std::vector<FontRegistry::FontLocation> FontRegistry::defaultFallbacks()
{
    return {
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},     // face 2: simplified Chinese
        {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},           // Latin only: the last resort
    };
}

void FontRegistry::setFallbackFonts(std::vector<FontLocation> locations)
{
    m_fallbacks = std::move(locations);
    // The old index, or the -2 for "none opens", belonged to the previous list, so the search
    // starts over.
    m_fallbackChoice = -1;
    m_requests.clear();                      // faces stay alive; requests resolve again
}

std::string FontRegistry::locate(const std::string& path) const
{
    return m_files.fullPathForFilename(path);
}

FontFace* FontRegistry::openCached(const std::string& path, int faceIndex, int pixelSize, int outline)
{
    // Keyed by the located path, so two names that lead to one path share a face. Failures are not
    // kept here.
    const std::string key = keyOf(path, faceIndex, pixelSize, outline);
    if (const auto it = m_faces.find(key); it != m_faces.end())
        return it->second.get();
    auto face = FontFace::open(path, faceIndex, pixelSize, outline);
    if (!face)
        return nullptr;
    // The map owns the face through a pointer, so the returned address holds while the map grows.
    return m_faces.emplace(key, std::move(face)).first->second.get();
}

FontFace* FontRegistry::fallbackFace(int pixelSize, int outline)
{
    // Clamped as in FontFace::open, so sizes 600 and 512 share one key and one face.
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 4);
    if (m_fallbackChoice == -2)
        return nullptr;
    if (m_fallbackChoice >= 0) {
        // The choice made at the first success serves all later sizes; other locations are not
        // tried again.
        const auto& location = m_fallbacks[static_cast<size_t>(m_fallbackChoice)];
        return openCached(locate(location.path), location.faceIndex, pixelSize, outline);
    }
    for (size_t i = 0; i < m_fallbacks.size(); ++i) {
        // A location that cannot be found gives an empty path, which FontFace::open refuses, so
        // the loop moves on.
        if (FontFace* face = openCached(locate(m_fallbacks[i].path), m_fallbacks[i].faceIndex, pixelSize, outline)) {
            m_fallbackChoice = static_cast<int>(i);
            return face;
        }
    }
    m_fallbackChoice = -2;
    SDL_Log("fonts: no fallback font opens; text will not show");
    return nullptr;
}

std::string FontRegistry::fallbackPath()
{
    // Size 24 is just a probe, but the face it opens stays cached like any other.
    const FontFace* face = fallbackFace(24);
    return face ? face->path() : std::string();
}

FontFace* FontRegistry::face(const std::string& file, int pixelSize, int outline)
{
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 4);
    const std::string request = keyOf(file, 0, pixelSize, outline);
    if (const auto it = m_requests.find(request); it != m_requests.end())
        return it->second;

    // Fetched before the file is tried, because both outcomes below need it.
    FontFace* fallback = fallbackFace(pixelSize, outline);
    FontFace* face = nullptr;
    const std::string path = locate(file);
    if (!path.empty())
        face = openCached(path, 0, pixelSize, outline);
    if (face) {
        if (face != fallback)
            face->setFallback(fallback);
    } else {
        // Remembered by file name alone, so a missing font asked for at sizes 20 and 30 logs once.
        if (!file.empty() && m_reported.insert(file).second)   // no name means the fallback font
            SDL_Log("fonts: %s %s; using the fallback font", file.c_str(), path.empty() ? "is missing" : "does not open");
        face = fallback;
    }
    // A null answer is stored too, so a failed request is not retried until setFallbackFonts
    // clears the map.
    m_requests.emplace(request, face);
    return face;
}

} // namespace engine
