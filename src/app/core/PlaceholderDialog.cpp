/*
 * Builds the dialog's labels in init, the text first and then the buttons in order, and turns
 * press into a call of the stored callback with the index and the dialog itself.
 */
#include "app/core/PlaceholderDialog.h"

#include "app/core/PlaceholderLabel.h"

PlaceholderDialog::PlaceholderDialog(std::string text, std::vector<std::string> buttons,
                                     PopupPresenter::ButtonCallback onButton)
    : m_text(std::move(text)), m_buttons(std::move(buttons)), m_onButton(std::move(onButton))
{
    setName("AlertView");
}

void PlaceholderDialog::init()
{
    addChild(Node::create<PlaceholderLabel>(m_text));
    for (const auto& title : m_buttons)
        addChild(Node::create<PlaceholderLabel>(title));
}

void PlaceholderDialog::press(int index)
{
    // With two buttons, 0 and 1 pass and 2 does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= m_buttons.size() || !m_onButton)
        return;
    auto keepAlive = shared_from_this();   // the callback usually removes the dialog
    m_onButton(index, *this);
}
