// CPU cost of building the draw data of 10,000 sprites on the null backend: the scene
// visit (transforms), the sprites' quads (vertex writing) and the batching, per frame.
//   static: nothing moves, so cached world transforms are reused
//   moving: every sprite moves every frame, so every transform is recomputed
// The sprites show 64 x 64 frames of one 256 x 256 atlas, some tinted, under one layer.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/NullRenderer.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

constexpr int kSprites = 10000;

struct World {
    NullRenderer renderer;
    std::shared_ptr<Node> root = Node::create<Node>();
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::mt19937 random{7};

    World()
    {
        const auto atlas = std::make_shared<Texture>(256, 256, true);
        std::vector<std::shared_ptr<SpriteFrame>> frames;
        for (int cell = 0; cell < 16; ++cell)
            frames.push_back(SpriteFrame::create(atlas, {float(cell % 4) * 64, float(cell / 4) * 64, 64, 64}));
        auto layer = Node::create<Node>();
        root->addChild(layer);
        for (int i = 0; i < kSprites; ++i) {
            auto sprite = Sprite::createWithSpriteFrame(frames[size_t(i) % frames.size()]);
            if (i % 5 == 0)
                sprite->setColor({255, 200, 200});
            layer->addChild(sprite);
            sprites.push_back(sprite);
        }
        scatter();
    }

    void scatter()
    {
        std::uniform_real_distribution<float> x(0, 750), y(0, 1334);
        for (const auto& sprite : sprites)
            sprite->setPosition(x(random), y(random));
    }

    void frame()
    {
        renderer.beginFrame({{750, 1334}, {750, 1334}});
        root->visit(renderer, AffineTransform::identity(), false);
        renderer.endFrame();
    }
};

void submitStatic(benchmark::State& state)
{
    World world;
    for (auto _ : state)
        world.frame();
    state.counters["draw calls"] = static_cast<double>(world.renderer.drawCallCount());
    state.counters["quads"] = static_cast<double>(world.renderer.lastFrameStats().quads);
}

void submitMoving(benchmark::State& state)
{
    World world;
    std::vector<Vec2> positions[2];
    for (auto& set : positions) {
        world.scatter();
        for (const auto& sprite : world.sprites)
            set.push_back(sprite->getPosition());
    }
    size_t flip = 0;
    for (auto _ : state) {
        const auto& set = positions[flip ^= 1];
        for (size_t i = 0; i < world.sprites.size(); ++i)
            world.sprites[i]->setPosition(set[i]);
        world.frame();
    }
}

} // namespace

BENCHMARK(submitStatic)->Name("submit/static/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(submitMoving)->Name("submit/moving/10000")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
