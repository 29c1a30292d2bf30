#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"

// A player's info bubble over the whole raid screen: the name, a line and the
// button that opens his lineup. A full-screen transparent button beneath the
// bubble takes every other touch and closes the bubble on its release.
class UserInfoTips : public engine::Node {
public:
    static constexpr float kRise = 140;           // the bubble's centre above the point
    static constexpr engine::Size kBubbleSize{240, 150};

    UserInfoTips(engine::Size screen, engine::Vec2 point, Json record);
    [[nodiscard]] const char* className() const override { return "UserInfoTips"; }
    void init() override;

    void openLineup();
    [[nodiscard]] const Json& record() const { return m_record; }

private:
    engine::Size m_screen;
    engine::Vec2 m_point;
    Json m_record;
};
