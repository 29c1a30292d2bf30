/*
 * Stands in for the popup presenter in start-up tests: a dialog becomes a bare node under its
 * parent, and its text, buttons and callback go into a list. A test takes the shown ones from
 * open() and hands one to press(), which runs the stored callback as a tap would.
 */
#pragma once

#include "app/core/popups/PopupPresenter.h"
#include "engine/core/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace startuptest {

// Dialogs as plain nodes that a test presses by button index; toasts are kept as text.
class RecordingPopups : public PopupPresenter {
public:
    struct Dialog {
        std::string text;
        std::vector<std::string> buttons;
        ButtonCallback onButton;
        // Weak, so this record does not keep a dismissed dialog alive.
        std::weak_ptr<engine::Node> node;
    };

    void toast(engine::Node&, const std::string& text, int) override { toasts.push_back(text); }
    std::shared_ptr<engine::Node> dialog(engine::Node& parent, const std::string& text,
                                         const std::vector<std::string>& buttons, ButtonCallback onButton) override
    {
        auto node = engine::Node::create<engine::Node>();
        node->setName("testDialog");
        parent.addChild(node, 100);
        dialogs.push_back({text, buttons, std::move(onButton), node});
        return node;
    }

    // The dialogs whose node is still on screen.
    [[nodiscard]] std::vector<Dialog*> open()
    {
        // The pointers lead into dialogs, so they hold only until another dialog is added.
        std::vector<Dialog*> shown;
        for (auto& dialog : dialogs)
            if (auto node = dialog.node.lock(); node && node->getParent())
                shown.push_back(&dialog);
        return shown;
    }
    void press(Dialog& dialog, int index)
    {
        // The lock keeps the node alive through the callback, which may take it off its parent; if
        // the node is already freed, the press does nothing.
        if (auto node = dialog.node.lock())
            dialog.onButton(index, *node);
    }

    std::vector<Dialog> dialogs;
    std::vector<std::string> toasts;
};

}  // namespace startuptest
