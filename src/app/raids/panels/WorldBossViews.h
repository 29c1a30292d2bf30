#pragma once

#include "data/Json.h"
#include "engine/core/Layer.h"
#include "engine/core/Scheduler.h"
#include "engine/math/Color3B.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <string>

class CurrentHurtRankView;
class FightRecordView;
class MyHurtView;
class TotalHurtRankView;

namespace engine {
class Label;
class NineSliceSprite;
}  // namespace engine

// The factory of the raid's four text panels: a full-screen layer that adds the
// panel asked for at a point of its own space and returns it. The panels show
// the server's texts and numbers; they keep their lists and animate.
class WorldBossViews : public engine::Layer {
public:
    static constexpr const char* kBox = "uiHome/tip_fight_bg.png";
    static constexpr int kOutline = 2;
    static constexpr float kLetterSpacing = -2;

    static std::shared_ptr<WorldBossViews> create(engine::Size size);
    [[nodiscard]] const char* className() const override { return "WorldBossViews"; }
    void onExit() override;

    // The point is the panel's bottom-right corner.
    std::shared_ptr<MyHurtView> showMyHurtView(engine::Vec2 point);
    // The point is the popup's top-right corner.
    std::shared_ptr<TotalHurtRankView> showTotalHurtRankView(engine::Vec2 point);
    // The point is the summary's top-right corner.
    std::shared_ptr<CurrentHurtRankView> showCurrentHurtRankView(engine::Vec2 point);
    // The point is the record's top-left corner.
    std::shared_ptr<FightRecordView> showFightRecordView(engine::Vec2 point);

    [[nodiscard]] static std::string BOSS_NOT_DEAD();
    [[nodiscard]] static std::string BOSS_DEAD();

    // The panels' common look: the stretched box, and labels with the black
    // outline and tight spacing. A colour text ("FF0000"), missing or bad, is white.
    [[nodiscard]] static std::shared_ptr<engine::NineSliceSprite> box(engine::Size size);
    [[nodiscard]] static std::shared_ptr<engine::Label> label(const Json& text, float size, engine::Color3B color,
                                                              bool outlined = true);
    [[nodiscard]] static engine::Color3B lineColor(const Json& color);

    // The summary panel's unroll timer, one for the factory; 0 is none.
    engine::Scheduler::Handle currentHurtRecordHandle = 0;
    void stopUnroll();
};
