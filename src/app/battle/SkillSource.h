#pragma once

#include "app/battle/SkillModel.h"
#include "engine/core/Node.h"

#include <memory>
#include <string>

// Where a fight gets its skill animations from. The skills subsystem provides one and
// installs it from above; the fight only knows this face of it.
class SkillSource {
public:
    virtual ~SkillSource() = default;

    // The installed source; without one, a source that makes no skills.
    [[nodiscard]] static SkillSource& shared();
    // Makes `source` the shared one (nullptr puts the empty one back). The source outlives its use.
    static void install(SkillSource* source);

    // A new skill for the id on the layer, its skillId set; none when the source makes none.
    [[nodiscard]] virtual std::shared_ptr<SkillModel> create(int id, const std::shared_ptr<engine::Node>& layer) = 0;
    // The class that plays the id: its own when built, the fallback's otherwise.
    [[nodiscard]] virtual std::string playedClass(int id) const = 0;
    // A new skill of the named class on the layer; none without a factory.
    [[nodiscard]] virtual std::shared_ptr<SkillModel> create(const std::string& name,
                                                             const std::shared_ptr<engine::Node>& layer) const = 0;
    // True when the id's animation flies the actor and leaves the hits to the contact test.
    [[nodiscard]] virtual bool fliesActor(int id) const = 0;
    // Stops what the skills left running on the scene (its shakes) and puts it back in its place.
    virtual void settleScene() const = 0;
};
