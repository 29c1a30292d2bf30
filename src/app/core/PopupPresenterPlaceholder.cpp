/*
 * Puts toasts and dialogs into the given parent as label nodes and remembers them for later
 * inspection. A toast is kept as text only, while a dialog is kept as a weak reference, so the
 * list does not hold a closed dialog in memory.
 */
#include "app/core/PopupPresenterPlaceholder.h"

#include "app/core/PlaceholderDialog.h"
#include "app/core/PlaceholderLabel.h"
#include "platform/log/Log.h"

void PopupPresenterPlaceholder::toast(engine::Node& parent, const std::string& text, int style)
{
    platform::cclog("popup (placeholder): toast %d \"%s\"", style, text.c_str());
    m_toasts.push_back(text);
    auto label = engine::Node::create<PlaceholderLabel>(text);
    label->setName("toast");
    parent.addChild(label, kDepth);
}

std::shared_ptr<engine::Node> PopupPresenterPlaceholder::dialog(engine::Node& parent, const std::string& text,
                                                                const std::vector<std::string>& buttons,
                                                                ButtonCallback onButton)
{
    platform::cclog("popup (placeholder): dialog \"%s\" with %zu buttons", text.c_str(), buttons.size());
    auto node = engine::Node::create<PlaceholderDialog>(text, buttons, std::move(onButton));
    parent.addChild(node, kDepth);
    m_dialogs.push_back(node);
    return node;
}

std::vector<std::shared_ptr<PlaceholderDialog>> PopupPresenterPlaceholder::openDialogs() const
{
    std::vector<std::shared_ptr<PlaceholderDialog>> open;
    // A dialog that someone still references but that has left its parent counts as closed.
    // Entries of closed dialogs stay in m_dialogs and are passed over here.
    for (const auto& weak : m_dialogs)
        if (auto dialog = weak.lock(); dialog && dialog->getParent())
            open.push_back(dialog);
    return open;
}
