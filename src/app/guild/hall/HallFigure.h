#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <memory>

class UIButton;

// A figure on the guild hall's floor: the emblem, an officer, a member or the
// roaming boss. Its tag is its uid; `type` says how it is placed (0 the emblem,
// an officer's grade, -1 a member, -2 the boss).
class HallFigure : public engine::Node {
public:
    static constexpr int kNoSlot = -1;

    [[nodiscard]] const char* className() const override { return "HallFigure"; }

    Json uid;
    int type = -1;
    Json userData;                      // the record it was built from; null on the emblem
    int key = kNoSlot;                  // the id of the slot it was placed on
    bool fhzLeft = false;               // the grade-7 officer on the left spot

    std::shared_ptr<engine::Node> art;  // the big picture, which breathes
    std::shared_ptr<UIButton> tapTarget;
};
