#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class EditBox;
}

// The one-field editor of the guild sheet's notice and slogan: a 200-high box
// without a length limit that has the keyboard as soon as it shows. Done hands
// the text over and closes; the board's close button closes without a word.
class GuiInfoEdit : public HeadBoardCtrl {
public:
    static constexpr float kBoardHeight = 500;
    static constexpr float kBoxHeight = 200;

    using DoneCallback = std::function<void(const std::string& text)>;

    GuiInfoEdit(std::string title, std::string text, DoneCallback onDone);
    static std::shared_ptr<GuiInfoEdit> create(const std::string& title, const std::string& text, DoneCallback onDone)
    {
        return BaseCtrl::create<GuiInfoEdit>(title, text, std::move(onDone));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiInfoEdit"; }
    void onEnter() override;
    void freeCustomData() override;

    void done();
    [[nodiscard]] engine::EditBox* editBox() const { return m_box.get(); }

private:
    std::string m_text;
    DoneCallback m_onDone;
    std::shared_ptr<engine::EditBox> m_box;
};
