#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <memory>

// The banner rows of a server popup, stacked on the running scene: the newest
// row rises from the centre line and fades out over 2 s while the older ones
// move up a row each. The stack is the scene's child with tag 1101.
class BannerStack : public engine::Node {
public:
    static constexpr int kTag = 1101;
    static constexpr int kDepth = 125;
    static constexpr float kRowHeight = 76;
    static constexpr float kMargin = 30;
    static constexpr float kRowPitch = 0.2f;       // between the rows of one popup
    static constexpr float kMoveTime = 0.1f;
    static constexpr float kFadeTime = 2;
    static constexpr float kDefaultFontSize = 28;
    static constexpr int kTextSegment = 0;
    static constexpr int kFaceSegment = 2;

    [[nodiscard]] const char* className() const override { return "BannerStack"; }

    // Adds one row of segments to the running scene's stack, creating it when
    // absent; the stack, or null without a running scene.
    static std::shared_ptr<engine::Node> showMessage4(const Json& row);
    // Every row of a list: the first at once, each further one kRowPitch after the
    // one before. The schedule runs on the stack, so the rows still come when the
    // screen that asked has gone. A list that is not an array, or is empty, shows nothing.
    static void showRows(const Json& rows);
    // The row node alone: segments from the left over the 9-slice background.
    [[nodiscard]] static std::shared_ptr<engine::Node> buildRow(const Json& row);

private:
    void place(const std::shared_ptr<engine::Node>& row);

    int m_counter = 1;
};
