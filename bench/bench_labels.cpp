// Label layout with the real fallback font: 1,000 short labels of mixed
// Chinese and Latin text laid out from scratch; the same labels as nodes,
// submitted frame after frame on the null backend; and frames in which one of
// them changes its text, so that only that one is laid out again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/label/Label.h"
#include "engine/render/NullRenderer.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr int kLabels = 1000;

std::vector<std::string> labelTexts()
{
    static const char* const kWords[] = {"玩家", "等级 Lv.", "战斗力", "Guild ", "竞技场第", "HP ", "攻击 +", "VIP"};
    std::vector<std::string> texts;
    texts.reserve(kLabels);
    for (int i = 0; i < kLabels; ++i)
        texts.push_back(std::string(kWords[i % 8]) + std::to_string(i * 37 % 10007) + (i % 3 ? " 名" : " pts"));
    return texts;
}

engine::FontFace* benchFace(benchmark::State& state)
{
    engine::FontFace* face = engine::FontRegistry::instance().face("common/Hei.ttf", 24);
    if (!face)
        state.SkipWithError("no font opens: install fonts-wqy-microhei");
    return face;
}

// 1,000 labels of the texts above, spread over the screen under one root.
std::shared_ptr<engine::Node> labelScene(std::vector<std::shared_ptr<engine::Label>>& labels)
{
    auto root = engine::Node::create<engine::Node>();
    const auto texts = labelTexts();
    for (int i = 0; i < kLabels; ++i) {
        auto label = engine::Label::create(texts[static_cast<size_t>(i)], "common/Hei.ttf", 24);
        if (i % 2)
            label->enableOutline(2);
        label->setPosition(static_cast<float>(i % 10 * 75), static_cast<float>(i / 10 * 13));
        root->addChild(label);
        labels.push_back(std::move(label));
    }
    return root;
}

void drawFrame(engine::NullRenderer& renderer, engine::Node& root)
{
    renderer.beginFrame({{750, 1334}, {750, 1334}});
    root.visit(renderer, engine::AffineTransform::identity(), false);
    renderer.endFrame();
}

size_t layoutsOf(const std::vector<std::shared_ptr<engine::Label>>& labels)
{
    size_t count = 0;
    for (const auto& label : labels)
        count += label->getLayoutCount();
    return count;
}

} // namespace

static void BM_LayoutThousandLabels(benchmark::State& state)
{
    engine::FontFace* face = benchFace(state);
    if (!face)
        return;
    const auto texts = labelTexts();
    engine::TextStyle style;
    style.letterSpacing = -2;
    style.outline = 2;
    style.dimensions.width = static_cast<float>(state.range(0));     // 0: one line each
    for (const auto& text : texts)
        benchmark::DoNotOptimize(engine::TextLayout::layout(text, style, *face));   // glyph metrics cached

    size_t glyphs = 0;
    for (auto _ : state) {
        for (const auto& text : texts) {
            auto laid = engine::TextLayout::layout(text, style, *face);
            glyphs += laid.glyphCount();
            benchmark::DoNotOptimize(laid);
        }
    }
    state.counters["labels/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kLabels,
                                                    benchmark::Counter::kIsRate);
    state.counters["glyphs/label"] = static_cast<double>(glyphs) / (static_cast<double>(state.iterations()) * kLabels);
}
BENCHMARK(BM_LayoutThousandLabels)->Arg(0)->Arg(120)->Unit(benchmark::kMillisecond);

// Goal: 1,000 static labels submitted in under 1 ms a frame (the quads are cached).
static void BM_SubmitThousandStaticLabels(benchmark::State& state)
{
    if (!benchFace(state))
        return;
    std::vector<std::shared_ptr<engine::Label>> labels;
    auto root = labelScene(labels);
    engine::NullRenderer renderer;
    drawFrame(renderer, *root);                  // glyphs rasterised and uploaded once
    const size_t layouts = layoutsOf(labels);
    for (auto _ : state)
        drawFrame(renderer, *root);
    state.counters["quads/frame"] = static_cast<double>(renderer.lastFrameStats().quads);
    state.counters["layouts/frame"] = static_cast<double>(layoutsOf(labels) - layouts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SubmitThousandStaticLabels)->Unit(benchmark::kMicrosecond);

// One label of the 1,000 changes its text each frame: only that one is laid out again.
static void BM_RelayoutOneChangedLabel(benchmark::State& state)
{
    if (!benchFace(state))
        return;
    std::vector<std::shared_ptr<engine::Label>> labels;
    auto root = labelScene(labels);
    engine::NullRenderer renderer;
    drawFrame(renderer, *root);
    const size_t layouts = layoutsOf(labels);
    int frame = 0;
    for (auto _ : state) {
        labels[static_cast<size_t>(frame % kLabels)]->setString("得分 " + std::to_string(frame));
        ++frame;
        drawFrame(renderer, *root);
    }
    state.counters["relaid/frame"] = static_cast<double>(layoutsOf(labels) - layouts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RelayoutOneChangedLabel)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
