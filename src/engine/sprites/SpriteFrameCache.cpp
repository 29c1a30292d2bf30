/*
 * Keeps sprite frames in one map by name, with a second map recording which names each plist
 * brought in. Loading parses the plist, fetches its texture and only then fills both maps, so a
 * failed load changes neither. A plist's entry in the second map is what marks it as loaded, and
 * it also tells removal by file which frames to drop. Failed lookups and loads go through one
 * reporting method that records each of them but logs a given name once.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include <SDL_log.h>

#include "engine/files/Files.h"
#include "engine/plist/SpriteFrameAtlasData.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/MissingResources.h"

namespace engine {

// Both references are kept for later loads, so the texture cache and the files object must outlive
// this cache.
SpriteFrameCache::SpriteFrameCache(TextureCache& textures, const Files& files)
    : m_textures(textures), m_files(files)
{
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    if (isSpriteFramesWithFileLoaded(plist))
        return true;
    const SpriteFrameAtlasData atlas = SpriteFrameAtlasData::fromFile(m_files, plist);
    if (!atlas.ok()) {
        reportOnce(plist, "sprite frames: " + atlas.error() + ": " + plist);
        return false;
    }
    auto texture = m_textures.get(atlas.textureFileName());   // logs a missing texture itself
    if (!texture)
        return false;
    // This operator[] creates the entry that marks the plist as loaded, so it must come after both
    // failure returns; created earlier, it would make the next call return true for an atlas that
    // never loaded.
    auto& names = m_framesOfFile[plist];
    for (const SpriteFrameRecord& record : atlas.frames()) {
        // Only the map's pointer is replaced when the name exists: whoever holds the old frame
        // keeps it.
        m_frames[record.name] = SpriteFrame::fromRecord(texture, record);
        names.push_back(record.name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name)
{
    // A null frame is ignored and leaves an existing frame of that name in place. A frame added
    // here is not listed under any plist.
    if (frame)
        m_frames[name] = std::move(frame);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return m_framesOfFile.contains(plist);
}

std::vector<std::string> SpriteFrameCache::frameNamesOfFile(const std::string& plist) const
{
    const auto file = m_framesOfFile.find(plist);
    return file == m_framesOfFile.end() ? std::vector<std::string>{} : file->second;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name)
{
    if (auto found = m_frames.find(name); found != m_frames.end())
        return found->second;
    // The '#' keeps frame names apart from plist names in m_reported, and reportOnce reads it to
    // choose the kind of record.
    reportOnce("#" + name, "sprite frames: no frame named " + name);
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    m_frames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    const auto file = m_framesOfFile.find(plist);
    if (file == m_framesOfFile.end())
        return;
    for (const std::string& name : file->second)
        m_frames.erase(name);
    // Erased last, because the loop above still reads the names through this iterator.
    m_framesOfFile.erase(file);
}

size_t SpriteFrameCache::removeUnusedSpriteFrames()
{
    // A count of 1 is the map's own pointer. A frame that one sprite also holds counts 2 and
    // stays.
    const size_t removed = std::erase_if(m_frames, [](const auto& entry) { return entry.second.use_count() == 1; });
    // A file whose frames are all gone counts as not loaded, so adding it again reloads it.
    for (auto file = m_framesOfFile.begin(); file != m_framesOfFile.end();) {
        std::erase_if(file->second, [this](const std::string& name) { return !m_frames.contains(name); });
        // erase returns the next entry, so the loop goes on without touching the erased one.
        file = file->second.empty() ? m_framesOfFile.erase(file) : std::next(file);
    }
    return removed;
}

void SpriteFrameCache::removeSpriteFrames()
{
    m_frames.clear();
    m_framesOfFile.clear();
}

void SpriteFrameCache::reportOnce(const std::string& what, const std::string& message)
{
    // Recorded on every call, ahead of the log filter below; the '#' marker is cut off first.
    if (what.starts_with('#'))
        MissingResources::instance().record("frame", what.substr(1));
    else
        MissingResources::instance().record("atlas", what);
    // insert reports true only for a new key. m_reported is not emptied when frames are removed,
    // so a name stays logged once for the life of the cache.
    if (m_reported.insert(what).second)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
}

} // namespace engine
