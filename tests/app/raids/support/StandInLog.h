#pragma once

#include "app/raids/scene/RaidNodeStandIn.h"
#include "data/JsonRead.h"

#include <string>
#include <vector>

namespace raidtest {

// The stand-in nodes' calls from `from` on, as "node.operation".
inline std::vector<std::string> callsSince(size_t from = 0)
{
    std::vector<std::string> calls;
    const auto& log = RaidNodeStandIn::log();
    for (size_t i = from; i < log.size(); ++i)
        calls.push_back(log[i].node + "." + log[i].operation);
    return calls;
}

// `atk_num` of every record drawn (the title is redrawn from each), in order.
inline std::vector<std::string> drawnNumbers()
{
    std::vector<std::string> numbers;
    for (const auto& call : RaidNodeStandIn::log())
        if (call.node == "titleInfoNode" && call.operation == "setData" && has(call.argument, "atk_num"))
            numbers.push_back(toText(field(call.argument, "atk_num")));
    return numbers;
}

}  // namespace raidtest
