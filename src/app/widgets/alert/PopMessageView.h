#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class TouchListener;
}
class UIButton;

// The dialog in which a non-player character speaks: a dim that takes every
// touch, a board with the speaker's face, name and big art, the speech as rich
// text, and one answer button per entry. The callback gets the tapped answer
// button (its `data` the entry, its `tagIndex` counted from the bottom) or
// nothing for the close button; it removes the view.
class PopMessageView : public engine::Node {
public:
    using Callback = std::function<void(PopMessageView& view, UIButton* button)>;

    static constexpr engine::Size kAnswerSize{630, 90};
    static constexpr float kAnswerPitch = 100;
    static constexpr float kListPadding = 20;
    static constexpr float kHeaderHeight = 220;

    static std::shared_ptr<PopMessageView> create(const Json& record, Callback callback);

    PopMessageView(Json record, Callback callback);
    ~PopMessageView() override;

    void init() override;
    [[nodiscard]] const char* className() const override { return "PopMessageView"; }

    void freeCustomData();
    [[nodiscard]] const Json& record() const { return m_record; }   // the record it was built with

    [[nodiscard]] const std::vector<std::shared_ptr<UIButton>>& getButtons() const { return m_buttons; }
    [[nodiscard]] engine::Size getListSize() const { return m_listSize; }
    [[nodiscard]] float getHeaderHeight() const { return m_headerHeight; }
    [[nodiscard]] engine::Node* getBoard() const { return m_board.get(); }

private:
    [[nodiscard]] std::shared_ptr<engine::Node> buildAnswerList();
    [[nodiscard]] std::shared_ptr<engine::Node> buildSpeech(float width);
    void addName(engine::Node& board);
    void answered(UIButton* button);

    Json m_record;
    Callback m_callback;
    std::vector<std::shared_ptr<UIButton>> m_buttons;
    std::shared_ptr<engine::Node> m_board;
    engine::Size m_listSize;
    float m_headerHeight = kHeaderHeight;
    std::shared_ptr<engine::TouchListener> m_listener;
};
