#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Color4B.h"

#include <functional>
#include <memory>
#include <vector>

class UIButton;

// A two-button confirmation with rich text, presented as a modal view. Either
// button answers {type: tag}, the left one's tag being `type` x 1 and the
// right one's `type` x 2, and then dismisses the view.
class ShowMessage5Ctrl : public BaseCtrl {
public:
    using Callback = std::function<void(const Json& answer)>;

    static constexpr float kBoardHeight = 540;   // as wide as the screen
    static constexpr engine::Color4B kDim{0, 0, 0, 127};

    ShowMessage5Ctrl(Json record, Callback callback);

    static std::shared_ptr<ShowMessage5Ctrl> create(const Json& record, Callback callback)
    {
        return BaseCtrl::create<ShowMessage5Ctrl>(record, std::move(callback));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "ShowMessage5Ctrl"; }

    [[nodiscard]] const std::vector<std::shared_ptr<UIButton>>& getButtons() const { return m_buttons; }

private:
    void answer(int tag);

    Json m_record;
    Callback m_callback;
    std::vector<std::shared_ptr<UIButton>> m_buttons;
};
