// Label layout with the real fallback font: 1,000 short labels of mixed
// Chinese and Latin text laid out from scratch, and a frame in which one of
// them changes its text so that only that one is laid out again.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

// A label's text with the layout it last made; only a changed text is laid out again.
struct CachedLabel {
    std::string text;
    bool dirty = true;
    engine::LaidOutText laid;
};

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

static void BM_RelayoutOneChangedLabel(benchmark::State& state)
{
    engine::FontFace* face = benchFace(state);
    if (!face)
        return;
    engine::TextStyle style;
    std::vector<CachedLabel> labels;
    for (auto& text : labelTexts())
        labels.push_back({std::move(text), true, {}});
    const auto relayout = [&] {
        int count = 0;
        for (auto& label : labels) {
            if (!label.dirty)
                continue;
            label.laid = engine::TextLayout::layout(label.text, style, *face);
            label.dirty = false;
            ++count;
        }
        return count;
    };
    relayout();

    int frame = 0;
    int relaid = 0;
    for (auto _ : state) {
        CachedLabel& changed = labels[static_cast<size_t>(frame % kLabels)];
        changed.text = "得分 " + std::to_string(frame++);
        changed.dirty = true;
        relaid += relayout();
    }
    state.counters["relaid/frame"] = static_cast<double>(relaid) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RelayoutOneChangedLabel)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
