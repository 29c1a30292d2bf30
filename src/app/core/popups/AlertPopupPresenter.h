#pragma once

#include "app/core/popups/PopupPresenter.h"

// The request road's toasts and dialogs drawn by the toolkit's AlertView. A
// dialog reports the index of the tapped button, counted from 0.
class AlertPopupPresenter : public PopupPresenter {
public:
    void toast(engine::Node& parent, const std::string& text, int style) override;
    std::shared_ptr<engine::Node> dialog(engine::Node& parent, const std::string& text,
                                         const std::vector<std::string>& buttons, ButtonCallback onButton) override;
};
