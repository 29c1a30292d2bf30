#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <memory>

namespace engine {
class Label;
}

// The total damage ranking popup: every line the server gives, over a
// full-screen transparent button that hides it. It is redrawn also while hidden.
class TotalHurtRankView : public engine::Node {
public:
    static constexpr engine::Size kBoxSize{414, 445};

    TotalHurtRankView(engine::Size screen, engine::Vec2 topRight);
    [[nodiscard]] const char* className() const override { return "TotalHurtRankView"; }
    void init() override;

    void setData(const Json& lines);
    [[nodiscard]] engine::Node& lines() const { return *m_lines; }

private:
    engine::Size m_screen;
    engine::Vec2 m_topRight;
    std::shared_ptr<engine::Node> m_lines;
};
