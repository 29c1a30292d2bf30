/*
 * Logs an operation first and then gives the simplest answer that lets the caller go on.
 * Operations with a completion callback run it at once, inside the same call, so whatever the
 * callback triggers is logged after the operation itself. getBossRole leaves no entry; it makes an
 * empty node on demand and keeps it.
 */
#include "app/raids/scene/RaidNodeStandIn.h"

RaidNodeStandIn::RaidNodeStandIn(std::string role, engine::Size size) : m_role(std::move(role))
{
    // Reads the member, because the parameter has already been moved from.
    setName(m_role);
    setContentSize(size);
}

std::vector<RaidNodeStandIn::Call>& RaidNodeStandIn::log()
{
    static std::vector<Call> calls;
    return calls;
}

void RaidNodeStandIn::record(const char* operation, const Json& argument)
{
    auto& calls = log();
    // At 4000 entries the oldest 2000 go before the new one is added, which leaves 2001. Dropping
    // half at a time means the remaining entries are shifted once per 2000 calls, not on each
    // call. Indexes and references into the log don't survive this.
    if (calls.size() >= kMostCalls)                 // a long raid keeps only its latest calls
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(kMostCalls / 2));
    calls.push_back({m_role, operation, argument});
}

void RaidNodeStandIn::setData(const Json& record)
{
    // The parameter hides the method of the same name, so the call needs `this->`.
    this->record("setData", record);
}

void RaidNodeStandIn::setData(const Json& record, int kind)
{
    // Logged under the same name as the one-argument form; the argument is an object that wraps
    // the record together with its kind.
    this->record("setData", Json{{"record", record}, {"kind", kind}});
}

void RaidNodeStandIn::setBossStatus(const Json& record)
{
    this->record("setBossStatus", record);
}

std::shared_ptr<engine::Node> RaidNodeStandIn::getBossRole()
{
    // Made on the first request and then reused, so repeated calls return the same child.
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

void RaidNodeStandIn::showTop10Roles(std::function<void()> done)
{
    record("showTop10Roles");
    // Calling an empty std::function throws, so a caller may pass none.
    if (done)
        done();
}

void RaidNodeStandIn::hideTop10Roles(std::function<void()> done)
{
    record("hideTop10Roles");
    if (done)
        done();
}

void RaidNodeStandIn::showTeamRoles(std::function<void()> done)
{
    record("showTeamRoles");
    if (done)
        done();
}

void RaidNodeStandIn::hideTeamRoles(std::function<void()> done, bool fadeOnly)
{
    record("hideTeamRoles", fadeOnly);
    if (done)
        done();
}

void RaidNodeStandIn::createRoleSkillNode(const std::shared_ptr<engine::Node>&, const std::vector<double>& damages,
                                          std::function<void()> done)
{
    record("createRoleSkillNode", damages);
    if (done)
        done();
}

void RaidNodeStandIn::createBossSkillNode(const std::shared_ptr<engine::Node>&, std::function<void()> done)
{
    record("createBossSkillNode");
    if (done)
        done();
}

void RaidNodeStandIn::setAtkData(const Json& myAtk)
{
    record("setAtkData", myAtk);
}

void RaidNodeStandIn::checkUserInTop10(const std::vector<std::shared_ptr<RaidRole>>& top10)
{
    // Logs the number of avatars, not the avatars, so the entry keeps none of them alive.
    record("checkUserInTop10", static_cast<int>(top10.size()));
}
