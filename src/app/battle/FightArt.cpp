/*
 * Works out which image files a fight will draw and keeps them loaded until told to let go.
 * ofRecord gathers paths from the shared skill art, the skills of the action steps and the effect
 * lists of steps, targets and start entries; a set merges the repeats. The caller passes that set,
 * with its own additions, to load, which keeps shared pointers until release.
 */
#include "app/battle/FightArt.h"

#include "app/battle/EFAction.h"
#include "app/battle/FightRecord.h"
#include "app/battle/SkillModel.h"
#include "app/battle/SkillSource.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/SpriteFrameCache.h"

#include <map>

namespace {

void addEffects(std::set<std::string>& paths, const EffectList& effects)
{
    for (const EffectPair& effect : effects)
        for (std::string& path : EFAction::assets(effect.key))
            paths.insert(std::move(path));
}

}  // namespace

std::set<std::string> FightArt::ofRecord(const FightRecord& record, SkillSource& skills)
{
    std::set<std::string> paths;
    for (std::string& path : SkillModel::sharedAssets())
        paths.insert(std::move(path));
    // Names already tried: a skill used in ten steps is created once, just to ask for its paths.
    std::set<std::string> classes;
    for (const FightStep& step : record.process) {
        if (step.t == FightStep::kAction) {
            // A class not built yet plays the fallback; a free-standing skill on no layer tells its art.
            const std::string name = skills.playedClass(step.actor.atk);
            if (classes.insert(name).second)
                if (const auto skill = skills.create(name, nullptr))
                    for (std::string& path : skill->assets())
                        paths.insert(std::move(path));
            addEffects(paths, step.actor.ef);
        }
        addEffects(paths, step.ef);
        for (const FightTarget& target : step.tag)
            addEffects(paths, target.ef);
    }
    for (const FightTarget& entry : record.start)
        addEffects(paths, entry.ef);
    return paths;
}

void FightArt::load(const std::set<std::string>& paths)
{
    engine::ResourceContext& resources = engine::ResourceContext::current();
    for (const std::string& path : paths) {
        // The path is marked before the read, so a file that failed is not tried again until
        // release, and holds answers true for it as well.
        if (!m_paths.insert(path).second)
            continue;
        if (path.ends_with(".plist")) {
            engine::SpriteFrameCache& frames = resources.spriteFrames();
            if (!frames.addSpriteFramesWithFile(path))
                continue;
            for (const std::string& name : frames.frameNamesOfFile(path))
                if (auto frame = frames.getSpriteFrameByName(name))
                    m_frames.push_back(std::move(frame));
        } else if (auto texture = resources.textures().get(path)) {
            m_textures.push_back(std::move(texture));
        }
    }
}

void FightArt::release()
{
    m_frames.clear();
    m_textures.clear();
    // Forgetting the paths too lets a later load read them again instead of skipping them.
    m_paths.clear();
}
