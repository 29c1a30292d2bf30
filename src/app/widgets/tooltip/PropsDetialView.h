#pragma once

#include "data/Json.h"
#include "engine/core/Layer.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/sprites/NineSliceSprite.h"

#include <memory>
#include <optional>

namespace engine {
class TouchListener;
}

// The small board beside a touched item, card, reward or skill: a layer over the
// caller's area that takes every touch, so nothing underneath sees it, and removes
// itself when that touch ends. Callers place the board, fill it and add the layer.
class PropsDetialView : public engine::Layer {
public:
    static constexpr engine::Size kBoardSize{376, 272};

    explicit PropsDetialView(engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "PropsDetialView"; }

    // Puts the board's left middle beside `point`. Past the right edge it goes to the
    // other side of the touched thing (of `itemSize`'s width), or against the right
    // edge when that is off the left; any `keepSide`, even false, keeps it right.
    // Vertically it stays inside the view.
    void setInfoNodePosition(engine::Vec2 point, std::optional<engine::Size> itemSize = std::nullopt,
                             std::optional<bool> keepSide = std::nullopt);
    // The same beside `item`, as drawn: its right edge and vertical centre, in this
    // view's space (the view and the item are in the same tree).
    void placeBeside(const engine::Node& item);

    // Fillings; an absent record changes nothing for the first three.
    void setData(const Json& record);
    void setTextData(const Json& record);
    void setData_RebornSkillView(const Json& record);
    void createFightTips(const Json& fighter);

    void freeCustomData() {}

    engine::Size cSize;
    std::shared_ptr<engine::NineSliceSprite> backBoard;
    std::shared_ptr<engine::Node> infoNode;

private:
    std::shared_ptr<engine::Node> freshInfoNode();
    void addName(engine::Node& info, const Json& name, engine::Color3B color);
    void addDescription(engine::Node& info, const Json& record);

    std::shared_ptr<engine::TouchListener> m_touchListener;
};
