#pragma once

#include "data/JsonRead.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace apptest {

// The packaged text table as it stands in the sources: id -> text.
inline Json packagedTexts()
{
    std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "res/lang/langCN.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto decoded = decodeJson(text.str());
    return decoded && decoded->is_object() ? *decoded : Json::object();
}

// Whether a shown text is a text id instead of the text it names.
inline bool readsAsTextId(const std::string& shown, const Json& texts)
{
    static const std::regex kId("langCN[0-9]+");
    return std::regex_search(shown, kId) || (!shown.empty() && texts.contains(shown));
}

// Watches the running scene while a flow runs: every half second of game time
// it reads the text of every node on screen and keeps those that show a text
// id as it stands, so a caption drawn without its text is caught on any screen
// the flow passes through.
class TextIdWatch {
public:
    explicit TextIdWatch(engine::Runtime& runtime) : m_runtime(runtime), m_texts(packagedTexts())
    {
        m_timer = runtime.getScheduler().schedule([this](float) { scan(); }, 0.5f);
    }
    ~TextIdWatch() { m_runtime.getScheduler().unschedule(m_timer); }
    TextIdWatch(const TextIdWatch&) = delete;
    TextIdWatch& operator=(const TextIdWatch&) = delete;

    void scan()
    {
        engine::Scene* scene = m_runtime.getRunningScene();
        if (!scene)
            return;
        engine::NodeQuery::findAll(*scene, [this](const engine::Node& node) {
            const std::string shown = node.dumpText();
            if (readsAsTextId(shown, m_texts))
                m_found.insert(shown);
            return false;
        });
    }
    [[nodiscard]] const std::set<std::string>& found() const { return m_found; }

private:
    engine::Runtime& m_runtime;
    Json m_texts;
    engine::Scheduler::Handle m_timer{};
    std::set<std::string> m_found;
};

}  // namespace apptest
