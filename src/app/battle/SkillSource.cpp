/*
 * Keeps the one skill source that shared() hands out, starting with an empty source, so callers
 * get a valid reference even before a source is installed.
 */
#include "app/battle/SkillSource.h"

namespace {

// Makes nothing: a fight without a skill source plays its actions as no-ops.
class NoSkills : public SkillSource {
public:
    std::shared_ptr<SkillModel> create(int, const std::shared_ptr<engine::Node>&) override { return nullptr; }
    std::string playedClass(int) const override { return {}; }
    std::shared_ptr<SkillModel> create(const std::string&, const std::shared_ptr<engine::Node>&) const override
    {
        return nullptr;
    }
    bool fliesActor(int) const override { return false; }
    void settleScene() const override {}
};

NoSkills s_none;
// Not owned: install swaps the pointer and deletes nothing.
SkillSource* s_installed = &s_none;

}  // namespace

SkillSource& SkillSource::shared()
{
    return *s_installed;
}

void SkillSource::install(SkillSource* source)
{
    s_installed = source ? source : &s_none;
}
