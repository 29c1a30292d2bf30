#pragma once

#include "app/battle/EffectPair.h"
#include "app/battle/FightEventLog.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/HeroId.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <string>
#include <vector>

namespace battletest {

// Listens to the fight event log while it lives and keeps what it hears.
class FightEvents {
public:
    FightEvents()
    {
        FightEventLog::setListener([this](const FightEvent& event) { m_events.push_back(event); });
    }
    ~FightEvents() { FightEventLog::setListener({}); }
    FightEvents(const FightEvents&) = delete;
    FightEvents& operator=(const FightEvents&) = delete;

    [[nodiscard]] const std::vector<FightEvent>& all() const { return m_events; }
    void clear() { m_events.clear(); }

    // The events of the given kinds, as short lines ("number ;120 fight/num_fight_1.png").
    [[nodiscard]] std::vector<std::string> lines(std::initializer_list<FightEvent::Kind> kinds) const
    {
        std::vector<std::string> out;
        for (const FightEvent& e : m_events)
            for (const auto kind : kinds)
                if (e.kind == kind)
                    out.push_back(line(e));
        return out;
    }
    [[nodiscard]] static std::string line(const FightEvent& e)
    {
        static const char* const names[]{"consumed", "shown", "number", "skip",  "hit",  "on",
                                         "off",      "death", "sound",  "start", "done", "shake", "beat"};
        std::string text = names[static_cast<int>(e.kind)];
        for (const std::string* part : {&e.text, &e.detail})
            if (!part->empty())
                text += " " + *part;
        return text;
    }

private:
    std::vector<FightEvent> m_events;
};

// An effect list read as the fight record reader reads one.
inline EffectList effects(const Json& list)
{
    FightRecordParser parser;
    return parser.parseEffects(Json{{"ef", list}}, "test");
}

// "no key value" for each pair of a generated step's lists, sorted: its effects as a comparable list.
inline std::vector<std::string> expectedPairs(const Json& applied)
{
    std::vector<std::string> pairs;
    for (const Json& entry : applied)
        for (const Json& pair : entry["ef"])
            pairs.push_back(entry["no"].get<std::string>() + " " + pair[0].get<std::string>() + " " + pair[1].dump());
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// Nodes under `root` (at any depth) that carry the slot id.
inline int marked(const engine::Node& root, const std::string& id)
{
    int count = 0;
    for (const auto& child : root.getChildren())
        count += (HeroId::get(*child) == id) + marked(*child, id);
    return count;
}

}  // namespace battletest
