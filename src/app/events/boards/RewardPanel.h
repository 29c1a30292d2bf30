#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/clip/ScissorClip.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class TouchListener;
}
class UIButton;

// What the two event reward panels share: the frame that covers the caller's
// screen and swallows every touch beneath it, the reel of faces behind its
// window, the action and next buttons, and the own award's details. A panel is
// a child of its caller, not a modal view; each panel keeps its own state.
class RewardPanel : public BaseCtrl {
public:
    static constexpr float kFacePitch = 120;
    static constexpr float kFirstLift = 188;          // the reel's first face above a copy's start
    static constexpr int kCopies = 3;
    static constexpr float kRestLift = 70;            // the first face's place above the reel's origin
    static constexpr float kFirstFaceDrop = 200;
    static constexpr float kFirstFaceTime = 0.3f;
    static constexpr float kReelTime = 3;
    static constexpr engine::Size kWindow{140, 115};
    static constexpr engine::Size kBoardSize{600, 640};   // the board picture's size when it is missing
    static constexpr float kWindowDrop = 20;          // the window's centre below the board's
    static constexpr float kTitleLift = 110;
    static constexpr float kHeaderDrop = 40;
    static constexpr float kActionDrop = 190;         // the reel's buttons below the board's centre
    static constexpr float kLightTurn = 270;
    static constexpr float kLightTime = 2;
    static constexpr uint8_t kDimAlpha = 127;
    static constexpr int kDetailsDepth = 100;

    // What a panel keeps while it is open.
    struct PanelState {
        std::weak_ptr<engine::Node> reel;
        Json reply;
        bool done = false;
        std::function<void(const Json&)> onDone;     // what the next button (or a tap) hands back to
        std::function<void()> onRevealed;
    };

    // How far the reel of `awards` faces slides: 3 x 120 x n + 118.
    [[nodiscard]] static float reelSlide(size_t awards);
    // The height of reel face `index` (0 .. 3n - 1 the copies in order, 3n the own award)
    // above the reel's origin.
    [[nodiscard]] static float reelLift(size_t index);

    [[nodiscard]] bool usesBaseCtor() const override { return false; }   // a panel never becomes the screen
    void setDanmuData() override {}
    void freeCustomData() override;

    // Builds the reel from a reply: `award_list` three times over, then `my_award`
    // as a face button one step above the last copy (its tap shows the details).
    void createAwardList(const Json& reply);

    [[nodiscard]] engine::Node* board() const { return m_board.get(); }
    [[nodiscard]] engine::Node* window() const { return m_window.get(); }
    [[nodiscard]] engine::Node* firstFace() const { return m_firstFace.get(); }
    [[nodiscard]] engine::Node* reel() const { return m_reel.get(); }
    [[nodiscard]] engine::Node* myAward() const { return m_myAward.get(); }
    [[nodiscard]] UIButton* actionButton() const { return m_actionButton.get(); }
    [[nodiscard]] UIButton* nextButton() const { return m_nextButton.get(); }
    [[nodiscard]] engine::Node* titleLabel() const { return m_title.get(); }

protected:
    struct Look {
        std::string header;
        Json title;
        bool withReel = true;
        Json firstFace;
    };

    // A tap that no button took.
    virtual void onTapAnywhere() {}

    // The dim, the turning light, the board, the header and the title, with the
    // title strip and the reel window when the look has a reel; over the parent's
    // whole screen, swallowing every touch.
    void buildFrame(const Look& look);
    // The action button, centred `drop` below the board's centre.
    std::shared_ptr<UIButton> addActionButton(int style, const Json& caption, float drop = kActionDrop);
    // Hides the action button and shows the next button in its place, with the
    // mirrored arrow at its right end when asked; its tap hands `handBack` to onDone
    // and closes the panel.
    void showNextButton(int style, const Json& caption, bool arrow, const Json& handBack);
    // Starts the reel over the reply (createAwardList), the first face dropping out;
    // `onStopped` runs when the reel rests.
    void runReel(const Json& reply, std::function<void()> onStopped);
    // The end of a reel: the next button, the first banner row of the reply.
    void showFirstBanner(const Json& reply);
    // The own award's details, the size of the board, above everything in the panel.
    void showAwardDetails(const Json& award);
    // Hands `value` to onDone when `call`, then cleans up and removes the panel; once.
    void closePanel(bool call, const Json& value);

    PanelState m_state;
    engine::Vec2 m_centre;            // the board's centre in the panel
    engine::Size m_boardSize = kBoardSize;
    std::shared_ptr<engine::Node> m_board;
    std::shared_ptr<engine::Node> m_title;
    std::shared_ptr<engine::ScissorClip> m_window;
    std::shared_ptr<engine::Node> m_firstFace;
    std::shared_ptr<engine::Node> m_reel;
    std::shared_ptr<engine::Node> m_myAward;
    std::shared_ptr<UIButton> m_actionButton;
    std::shared_ptr<UIButton> m_nextButton;

private:
    std::shared_ptr<engine::TouchListener> m_touchListener;
};
