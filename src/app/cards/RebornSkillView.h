#pragma once

#include "data/Json.h"
#include "engine/core/Layer.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
class TouchListener;
}  // namespace engine
class UIButton;

// The skill choice of the equipment reset: one panel per skill side by side, the
// first chosen at first, and a confirm button that hands back the chosen index
// (from 1) and removes the layer. It swallows every touch, and confirming is the
// only way out.
class RebornSkillView : public engine::Layer {
public:
    using Callback = std::function<void(int index)>;
    static constexpr engine::Size kPanelSize{323, 140};
    static constexpr float kBoardHeight = 530;

    RebornSkillView(engine::Size size, Json skills, Callback callback);

    void init() override;
    [[nodiscard]] const char* className() const override { return "RebornSkillView"; }
    void freeCustomData() {}

    void setTouchOneByOne();
    // One choosable panel for the entry at `index` (from 1).
    std::shared_ptr<UIButton> createSkillInfoNode(const Json& entry, engine::Size size, int index);
    void choose(int index);
    void confirm();

    [[nodiscard]] int chosenIndex() const { return m_chosen; }

    std::vector<std::shared_ptr<UIButton>> panels;
    std::shared_ptr<engine::Sprite> checkMark;
    std::shared_ptr<UIButton> confirmButton;

private:
    void openTips(const Json& entry, const engine::Node& picture);

    engine::Size m_size;
    Json m_skills;
    Callback m_callback;
    int m_chosen = 1;
    std::shared_ptr<engine::TouchListener> m_touchListener;
};
