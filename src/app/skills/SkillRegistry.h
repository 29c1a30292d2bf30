#pragma once

#include "app/battle/SkillModel.h"
#include "app/battle/SkillSource.h"
#include "engine/core/Node.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Skill id to skill animation class. The id table is fixed data; every row of a
// family's table and every hand-written class add a factory under their class name.
// An id without an entry, or whose class has no factory yet, plays FireballSkill
// (a missing factory is logged once per name).
class SkillRegistry : public SkillSource {
public:
    using Factory = std::function<std::shared_ptr<SkillModel>(const std::shared_ptr<engine::Node>& layer)>;
    static constexpr const char* kFallback = "FireballSkill";

    // Every built class registered.
    SkillRegistry();
    // The registry that playback uses.
    [[nodiscard]] static SkillRegistry& shared();

    // The class name the table gives the id; FireballSkill when it lists none.
    [[nodiscard]] static std::string className(int id);
    // Every id of the table, in table order.
    [[nodiscard]] static std::vector<int> ids();
    // The classes that no id selects.
    [[nodiscard]] static const std::vector<std::string>& unselectedClasses();
    // The ids whose animation flies the actor and leaves the hits to the contact test.
    [[nodiscard]] static bool isRam(int id);

    void add(const std::string& name, Factory factory);
    [[nodiscard]] bool has(const std::string& name) const { return m_factories.count(name) > 0; }
    // A new skill for the id on the layer, its skillId set.
    [[nodiscard]] std::shared_ptr<SkillModel> create(int id, const std::shared_ptr<engine::Node>& layer) override;
    // A new skill of the named class on the layer (the classes no id selects are made so); none without a factory.
    [[nodiscard]] std::shared_ptr<SkillModel> create(const std::string& name,
                                                     const std::shared_ptr<engine::Node>& layer) const override;
    // The id's class when it has a factory, FireballSkill otherwise.
    [[nodiscard]] std::string playedClass(int id) const override;
    [[nodiscard]] bool fliesActor(int id) const override { return isRam(id); }
    void settleScene() const override;
    // The class names that have played the fallback so far.
    [[nodiscard]] const std::set<std::string>& fallbacksLogged() const { return m_logged; }

private:
    std::map<std::string, Factory, std::less<>> m_factories;
    std::set<std::string> m_logged;
};
