#pragma once

#include "app/core/PopupPresenter.h"
#include "engine/core/Node.h"

#include <string>
#include <vector>

// A dialog shown as plain labels: its text and one label per button. It
// keeps the button callback, so a test can press a button by its index.
class PlaceholderDialog : public engine::Node {
public:
    PlaceholderDialog(std::string text, std::vector<std::string> buttons, PopupPresenter::ButtonCallback onButton);

    void init() override;
    [[nodiscard]] const char* className() const override { return "PlaceholderDialog"; }
    [[nodiscard]] std::string dumpText() const override { return m_text; }

    [[nodiscard]] const std::vector<std::string>& buttons() const { return m_buttons; }
    void press(int index);   // an index outside the buttons does nothing

private:
    std::string m_text;
    std::vector<std::string> m_buttons;
    PopupPresenter::ButtonCallback m_onButton;
};
