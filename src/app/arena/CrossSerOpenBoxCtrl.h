#pragma once

#include "app/core/BaseCtrl.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class Node;
}  // namespace engine
class UIButton;

// The reel that opens one claimable activity-point box of the cross-server
// arena: the closed box in a small window on a reward board; on the tap the
// server opens it, and a strip of the box's rewards (three times over, then the
// won one) slides down the window and stops on the won reward. Closing hands
// the result (nothing before one) to the callback. A child of the arena screen,
// not a modal; one reel at a time.
class CrossSerOpenBoxCtrl : public BaseCtrl {
public:
    using Done = std::function<void(const Json& result)>;

    static constexpr float kSlotPitch = 120;
    static constexpr float kFirstSlot = 188;
    static constexpr float kBoxY = 70;            // the closed box's centre in the window
    static constexpr float kSpinTime = 3;
    static constexpr float kBoxDrop = 200;
    static constexpr float kBoxDropTime = 0.3f;

    CrossSerOpenBoxCtrl(Json box, Done onDone);
    void init() override;
    [[nodiscard]] const char* className() const override { return "CrossSerOpenBoxCtrl"; }

    // The open request's fields: the box's plain fields; nested records and lists stay out.
    [[nodiscard]] static Json openParams(const Json& box);
    void openBox();
    void createAwardList(const Json& result);
    void runOpenBoxAnimation();
    void close();                                 // hands over the result, frees and removes the reel

    [[nodiscard]] const Json& result() const { return m_result; }
    [[nodiscard]] engine::Node* strip() const { return m_strip.get(); }
    [[nodiscard]] engine::Node* awardImg() const { return m_awardImg.get(); }
    [[nodiscard]] UIButton* openBoxBtn() const { return m_openBoxBtn.get(); }
    [[nodiscard]] UIButton* openNextBtn() const { return m_openNextBtn.get(); }
    [[nodiscard]] engine::Node* closeButton() const { return m_close.get(); }
    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }
    [[nodiscard]] engine::Node* contentNode() const { return m_content.get(); }

private:
    void onOpened(const Json& payload);
    void spinEnded();
    void showAwardTip(UIButton& face);

    Json m_box;
    Json m_result;                                // the open reply; null before the box was opened
    Json m_awardList = Json::array();
    Done currentCallback;
    bool m_closed = false;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Node> m_strip;
    std::shared_ptr<engine::Node> m_awardImg;
    std::shared_ptr<UIButton> m_openBoxBtn;
    std::shared_ptr<UIButton> m_openNextBtn;
    std::shared_ptr<engine::Node> m_close;
    std::shared_ptr<engine::Label> m_title;
};
