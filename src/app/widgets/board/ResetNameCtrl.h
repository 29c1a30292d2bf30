#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class EditBox;
}
class UIButton;

// The rename dialog of the bag: an edit box of at most 50 characters and an OK
// button that hands the typed text, unchecked, to the callback. The dialog
// stays open until the caller closes it with closeButtonCallback.
class ResetNameCtrl : public HeadBoardCtrl {
public:
    using NameCallback = std::function<void(const std::string& name)>;

    static constexpr float kBoardHeight = 450;
    static constexpr size_t kMaxLength = 50;      // characters, not bytes

    explicit ResetNameCtrl(NameCallback onName);

    static std::shared_ptr<ResetNameCtrl> create(NameCallback onName)
    {
        return BaseCtrl::create<ResetNameCtrl>(std::move(onName));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "ResetNameCtrl"; }
    void freeCustomData() override;

    void closeButtonCallback();                   // dismisses the top modal view

    [[nodiscard]] engine::EditBox* getEditBox() const { return m_editBox.get(); }
    [[nodiscard]] UIButton* getOkButton() const { return m_okButton.get(); }

    NameCallback resetNameCallBack;

private:
    std::shared_ptr<engine::EditBox> m_editBox;
    std::shared_ptr<UIButton> m_okButton;
};
