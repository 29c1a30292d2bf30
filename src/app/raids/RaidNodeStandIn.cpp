/*
 * Records calls on a raid node instead of drawing anything: the operations pass their name and
 * argument to record, which files them under this node's role in one shared log. getBossRole is
 * not logged and hands out a real, empty node.
 */
#include "app/raids/RaidNodeStandIn.h"

RaidNodeStandIn::RaidNodeStandIn(std::string role, engine::Size size) : m_role(std::move(role))
{
    setName(m_role);
    setContentSize(size);
}

std::vector<RaidNodeStandIn::Call>& RaidNodeStandIn::log()
{
    // A function-local static: one log serves the nodes of all roles, in call order, and outlives
    // them.
    static std::vector<Call> calls;
    return calls;
}

void RaidNodeStandIn::record(const char* operation, const Json& argument)
{
    auto& calls = log();
    // Dropping half at once avoids shifting the vector on each call. With a limit of 100, the
    // 101st call leaves 50 old entries plus itself.
    if (calls.size() >= kMostCalls)                 // a long raid keeps only its latest calls
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(kMostCalls / 2));
    calls.push_back({m_role, operation, argument});
}

void RaidNodeStandIn::setData(const Json& record)
{
    // The parameter hides the method of the same name, hence this->.
    this->record("setData", record);
}

void RaidNodeStandIn::setData(const Json& record, int kind)
{
    this->record("setData", Json{{"record", record}, {"kind", kind}});
}

void RaidNodeStandIn::setBossStatus(const Json& record)
{
    this->record("setBossStatus", record);
}

std::shared_ptr<engine::Node> RaidNodeStandIn::getBossRole()
{
    // Created on the first request and then kept, so later callers get the same node.
    if (!m_bossRole) {
        m_bossRole = Node::create<engine::Node>();
        addChild(m_bossRole);
    }
    return m_bossRole;
}

bool RaidNodeStandIn::isOpenTips(engine::Vec2 point)
{
    record("isOpenTips", Json::array({point.x, point.y}));
    return false;
}

void RaidNodeStandIn::pushLogin(const Json& player)
{
    record("pushLogin", player);
}

void RaidNodeStandIn::pushLogout(const Json& player)
{
    record("pushLogout", player);
}

void RaidNodeStandIn::play(const Json& record)
{
    this->record("play", record);
}

void RaidNodeStandIn::clearContentNode()
{
    record("clearContentNode");
}

void RaidNodeStandIn::appearLabeltime()
{
    record("appearLabeltime");
}

void RaidNodeStandIn::disappearLabeltime()
{
    record("disappearLabeltime");
}
