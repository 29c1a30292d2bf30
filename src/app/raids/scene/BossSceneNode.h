#pragma once

#include "app/raids/scene/BossNode.h"
#include "engine/core/Node.h"

#include <memory>

class BigFace;
class FightRecordView;
class RaidCtrl;
class WorldBossViews;

// The boss figure, rebuilt from every face the records bring, its kill badge at
// the end of the raid, and the fight record panel, which it places on the raid
// screen in a layer of its own.
class BossSceneNode : public engine::Node, public BossNode {
public:
    static constexpr float kFigureScale = 1.25f;
    static constexpr float kFoot = 18.0f / 103;   // the figure's anchor height
    static constexpr float kBreathDelay = 1;
    static constexpr float kAuraScale = 5;
    static constexpr int kRecordDepth = 56;
    static constexpr engine::Vec2 kRecordInset{40, 150};   // from the top-left corner

    explicit BossSceneNode(RaidCtrl& raid);
    [[nodiscard]] const char* className() const override { return "BossSceneNode"; }
    void init() override;

    std::shared_ptr<engine::Node> view() override { return shared_from_this(); }
    void setData(const Json& record) override;
    void setBossStatus(const Json& record) override;
    std::shared_ptr<engine::Node> getBossRole() override;

    [[nodiscard]] std::shared_ptr<FightRecordView> fightRecord() const { return m_record; }
    [[nodiscard]] engine::Node* killBadge() const { return m_badge.get(); }

private:
    void rebuildFigure(const Json& face);

    RaidCtrl& m_raid;
    std::shared_ptr<BigFace> m_figure;
    std::shared_ptr<engine::Node> m_badge;
    std::shared_ptr<WorldBossViews> m_views;
    std::shared_ptr<FightRecordView> m_record;
};
