// Building one skill's whole action tree against eight targets, for the heaviest
// member of each family, on the null renderer: with cold caches (the build loads
// its pictures and atlases) and with warm ones (as the fight scene's preload
// leaves them, which makes every build in a fight a warm one). The nodes that one
// build creates are counted. Goal: a warm build under 2 ms.
#include "app/battle/Hero.h"
#include "app/battle/HeroShadowView.h"
#include "app/AppBoot.h"
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/socket/LoggedSocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/skills/SkillRegistry.h"
#include "engine/core/Layer.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::size_t countNodes(const engine::Node& node)
{
    std::size_t n = 1;
    for (const auto& child : node.getChildren())
        n += countNodes(*child);
    return n;
}

// A 750 x 688 field and a skill layer over it, the actor on the left and eight targets on the right.
class SkillBuildWorld {
public:
    SkillBuildWorld() : m_boot(m_folder.options(), std::string(CLIENT_SOURCE_DIR) + "/res", false)
    {
        m_boot.context().setSocket(std::make_shared<LoggedSocketService>());
        m_boot.context().attach(m_runtime);
        auto root = engine::Node::create<engine::Layer>();
        m_runtime.runWithScene(createScene(root));
        gameSys().fightSpeed = 1;
        for (auto* node : {&m_field, &m_layer}) {
            *node = engine::Node::create<engine::Node>();
            (*node)->setContentSize({750, 688});
            (*node)->setAnchorPoint({0.5f, 0.5f});
            (*node)->setPosition({375, 1334.0f / 2 - 68});
            root->addChild(*node);
        }
        const engine::Vec2 left[]{{217, 509}, {80, 600}, {217, 329}, {80, 420},
                                  {217, 149}, {80, 240}, {217, -31}, {80, 60}};
        m_actor = place("l1", false, left[0]);
        for (int n = 0; n < 8; ++n)
            m_targets.push_back(place("r" + std::to_string(n + 1), true, {750 - left[n].x, left[n].y}));
        m_runtime.step(0);
    }

    // One build of the skill's action tree; the time it took, in milliseconds.
    double build(int id, std::size_t& nodes)
    {
        auto skill = SkillRegistry::shared().create(id, m_layer);
        const std::size_t before = countNodes(*m_runtime.getRunningScene());
        const auto start = Clock::now();
        auto action = skill->attackActions(m_actor, m_targets);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        nodes = countNodes(*m_runtime.getRunningScene()) - before;
        benchmark::DoNotOptimize(action);
        clearUp();
        return ms;
    }
    static void coolCaches()
    {
        engine::ResourceContext& resources = engine::ResourceContext::current();
        resources.spriteFrames().removeSpriteFrames();
        resources.textures().clear();
    }

private:
    std::shared_ptr<HeroShadowView> place(const std::string& no, bool enemy, engine::Vec2 at)
    {
        HeroRecord record;
        record.no = no;
        auto view = engine::Node::create<HeroShadowView>(std::make_shared<Hero>(record, enemy), nullptr);
        view->setRest(at, 1);
        view->superAniNode = m_layer;
        m_field->addChild(view, 1);
        m_restChildren.push_back(view->getChildrenCount());
        return view;
    }
    // Drops what the build put on the layer, the field and the combatants.
    void clearUp()
    {
        m_layer->removeAllChildren();
        for (const auto& child : std::vector(m_field->getChildren()))
            if (!dynamic_cast<HeroShadowView*>(child.get()))
                child->removeFromParent();
        std::vector<std::shared_ptr<HeroShadowView>> all{m_actor};
        all.insert(all.end(), m_targets.begin(), m_targets.end());
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto children = all[i]->getChildren();
            for (std::size_t c = m_restChildren[i]; c < children.size(); ++c)
                children[c]->removeFromParent();
            all[i]->setLocalZOrder(1);
        }
    }

    ScratchFolder m_folder{"bench-skill-build"};
    AppBoot m_boot;   // the context outlives the runtime and its nodes
    engine::Runtime m_runtime{std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334}};
    std::shared_ptr<engine::Node> m_field, m_layer;
    std::shared_ptr<HeroShadowView> m_actor;
    std::vector<std::shared_ptr<HeroShadowView>> m_targets;
    std::vector<std::size_t> m_restChildren;
};

void BM_SkillBuild(benchmark::State& state, int id, bool warm)
{
    SkillBuildWorld world;
    std::size_t nodes = 0;
    world.build(id, nodes);   // a first build loads everything the warm runs find cached
    double total = 0;
    for (auto _ : state) {
        if (!warm)
            SkillBuildWorld::coolCaches();
        const double ms = world.build(id, nodes);
        state.SetIterationTime(ms / 1000);
        total += ms;
    }
    state.counters["ms_per_build"] = total / static_cast<double>(state.iterations());
    state.counters["nodes"] = static_cast<double>(nodes);
}

// The heaviest member of each family: barrage, dimmed barrage, standing ultimate, rain,
// second-group ultimate, dash, ram and in-place strike.
constexpr int kHeaviest[]{2130, 3390, 3290, 3460, 4020, 2040, 21, 4070};

[[maybe_unused]] const bool kRegistered = [] {
    for (const int id : kHeaviest)
        for (const bool warm : {false, true}) {
            const std::string name = "BM_SkillBuild/" + std::to_string(id) + (warm ? "/warm" : "/cold");
            benchmark::RegisterBenchmark(name.c_str(), BM_SkillBuild, id, warm)
                ->UseManualTime()
                ->Iterations(200)
                ->Unit(benchmark::kMicrosecond);
        }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
