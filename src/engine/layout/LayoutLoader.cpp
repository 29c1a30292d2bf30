/*
 * Builds a node tree and its running timeline from a JSON layout. load() reads the text and hands
 * it to loadFromText(), which parses it, loads the atlases, builds the nodes and starts the
 * timeline. A file that cannot be read, bad JSON or a missing root goes through failed(), which
 * gives an empty node with a timeline, so callers get both either way.
 */
#include "engine/layout/LayoutLoader.h"

#include <SDL_log.h>

#include <unordered_set>

#include "engine/files/Files.h"
#include "engine/layout/LayoutJson.h"
#include "engine/layout/LayoutNodeFactory.h"
#include "engine/resources/MissingResources.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/MissingResourceBox.h"

namespace engine {

LoadedLayout LayoutLoader::load(const std::string& path, Size expectedSize)
{
    const auto text = ResourceContext::current().files().readText(path);
    if (!text)
        return failed(path, "missing", expectedSize);
    return loadFromText(*text, path, expectedSize);
}

LoadedLayout LayoutLoader::loadFromText(std::string_view text, const std::string& name, Size expectedSize)
{
    // The false turns exceptions off; a syntax error gives a discarded value, tested next.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
        return failed(name, "not valid JSON", expectedSize);
    const auto& root = LayoutJson::member(document, "root");
    if (!root.is_object())
        return failed(name, "no root node", expectedSize);

    // Atlases come before the build so that their frames are registered by the time nodes are
    // made. Entries that are not strings are skipped.
    const auto& atlases = LayoutJson::member(document, "atlases");
    if (atlases.is_array())
        for (const auto& atlas : atlases)
            if (atlas.is_string())
                ResourceContext::current().spriteFrames().addSpriteFramesWithFile(atlas.get<std::string>());

    std::vector<TimelineTrack> tracks;
    LoadedLayout layout;
    // Fills tracks as it builds, so the timeline can only be created afterwards.
    layout.node = LayoutNodeFactory::build(root, tracks);
    const Size built = layout.node->getContentSize();
    // Both sides must be 0: a root of 0 x 50 keeps its own size.
    if (built.width == 0 && built.height == 0)
        layout.node->setContentSize(expectedSize);   // a root of no stated size takes the one asked for
    layout.timeline = TimelinePlayer::create(std::move(tracks),
                                             LayoutJson::number(document, "frameRate",
                                                                TimelinePlayer::kDefaultFrameRate),
                                             LayoutJson::number(document, "duration", -1));
    layout.node->runAction(layout.timeline);
    layout.ok = true;
    return layout;
}

bool LayoutLoader::exists(const std::string& path)
{
    return ResourceContext::current().files().isFileExist(path);
}

// Only loadFromText() sets ok to true, so a result from here keeps the default.
LoadedLayout LayoutLoader::failed(const std::string& name, const std::string& why, Size expectedSize)
{
    MissingResources::instance().record("layout", name);
    static std::unordered_set<std::string> reported;
    // Logs once per name for the whole run, while the record above is made on each failure. A
    // later failure of the same name for another reason is not logged.
    if (reported.insert(name).second)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "layout: %s: %s", why.c_str(), name.c_str());
    LoadedLayout layout;
    layout.node = Node::create<Node>();
    layout.node->setContentSize(expectedSize);
    MissingResourceBox::attachIfShown(*layout.node, name);
    layout.timeline = TimelinePlayer::create();
    layout.node->runAction(layout.timeline);
    return layout;
}

} // namespace engine
