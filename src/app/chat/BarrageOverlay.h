#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <memory>

namespace engine {
class FiniteTimeAction;
}

// The bullet-comment overlay of a chat layer: comments fly from right to left
// in lanes 40 px high across the upper part of the screen, lane after lane.
// The lane index and count are the overlay's own; the lane waits (seconds
// until the last comment queued in a lane has crossed) belong to the module
// and are shared by every overlay. Each overlay lowers them once a second
// while it is in the running scene.
class BarrageOverlay : public engine::Node {
public:
    static constexpr float barrageHeight = 40;
    static constexpr float kTopReserve = 700;     // the height the lanes leave free
    static constexpr float kTextSize = 34;

    // One comment built in its lane: the holder (already on the overlay), the
    // action that moves it across and removes it, and the crossing time.
    struct Comment {
        std::shared_ptr<engine::Node> holder;
        std::shared_ptr<engine::FiniteTimeAction> crossing;
        float duration = 0;
        engine::Vec2 travel;                      // the holder's move across
        int lane = 1;
    };

    explicit BarrageOverlay(engine::Size size);
    void init() override;
    [[nodiscard]] const char* className() const override { return "BarrageOverlay"; }

    // Builds the comment in the current lane and moves to the next lane.
    Comment createMsgAction(const Json& message);
    // The live queue: the comment waits for its lane, then crosses.
    void showMsgWithText(const Json& message);
    // A batch of stored comments dealt to the lanes from the current one; each
    // lane plays its own in order at once, and the lane waits are left alone.
    void showMsgArray(const Json& messages);

    [[nodiscard]] int laneCount() const;
    [[nodiscard]] float laneCentre(int lane) const;   // y of the lane's centre line
    [[nodiscard]] int randIndex() const { return m_randIndex; }
    void setRandIndex(int lane) { m_randIndex = lane; }
    [[nodiscard]] double maxNumber() const { return m_maxNumber; }

    // The module's lane waits (ChatState); missing lanes wait 0.
    [[nodiscard]] static double laneWait(int lane);
    static void tickWaits();                      // every wait above 0 drops by 1, not below 0

private:
    double m_maxNumber = 1;
    int m_randIndex = 1;
};
