#pragma once

#include "app/core/PopupPresenter.h"

#include <memory>
#include <string>
#include <vector>

class PlaceholderDialog;

// Toasts and dialogs as plain labels until the real alert view exists; each
// is logged, and the dialogs are kept so their buttons can be pressed.
class PopupPresenterPlaceholder : public PopupPresenter {
public:
    static constexpr int kDepth = 100;

    void toast(engine::Node& parent, const std::string& text, int style) override;
    std::shared_ptr<engine::Node> dialog(engine::Node& parent, const std::string& text,
                                         const std::vector<std::string>& buttons, ButtonCallback onButton) override;

    [[nodiscard]] const std::vector<std::string>& toasts() const { return m_toasts; }
    // The dialogs still open, oldest first.
    [[nodiscard]] std::vector<std::shared_ptr<PlaceholderDialog>> openDialogs() const;

private:
    std::vector<std::string> m_toasts;
    std::vector<std::weak_ptr<PlaceholderDialog>> m_dialogs;
};
