#pragma once

#include "app/raids/scene/TitleInfoNode.h"
#include "data/Json.h"
#include "engine/core/Node.h"

#include <optional>

class RaidCtrl;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The raid's title: the boss's name, its hit-point bar and face, and the fight
// countdown, whose text shows only while the fight runs.
class RaidTitle : public engine::Node, public TitleInfoNode {
public:
    static constexpr const char* kFrame = "uiStage/blood_boss.png";
    static constexpr const char* kEmptyBar = "uiStage/blood_0.png";
    static constexpr const char* kFullBar = "uiStage/blood_1.png";

    explicit RaidTitle(RaidCtrl& raid);
    [[nodiscard]] const char* className() const override { return "RaidTitle"; }
    void init() override;

    std::shared_ptr<engine::Node> view() override { return shared_from_this(); }
    void setData(const Json& record) override;
    void appearLabeltime() override;
    void disappearLabeltime() override;

    // Crops the bar from the left to blood / blood_max (0 to 1; an empty bar
    // when the maximum is not above 0) and sets the hit-point text.
    void setBloodTexture(engine::Sprite& bar, const Json& blood, const Json& bloodMax);

    [[nodiscard]] engine::Label& nameLabel() const { return *m_name; }
    [[nodiscard]] engine::Label& bloodLabel() const { return *m_blood; }
    [[nodiscard]] engine::Label& timeLabel() const { return *m_time; }
    [[nodiscard]] engine::Sprite& fullBar() const { return *m_fullBar; }
    [[nodiscard]] engine::Sprite* face() const { return m_face.get(); }

private:
    void drawBlood(const Json& boss);
    void drawTime();
    void tick();

    RaidCtrl& m_raid;
    std::shared_ptr<engine::Sprite> m_frame;
    std::shared_ptr<engine::Sprite> m_fullBar;
    std::shared_ptr<engine::Sprite> m_face;
    std::shared_ptr<engine::Label> m_name;
    std::shared_ptr<engine::Label> m_blood;
    std::shared_ptr<engine::Label> m_time;
    std::optional<std::pair<Json, Json>> m_firstBlood;
    long long m_seconds = 0;
};
