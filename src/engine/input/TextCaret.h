#pragma once
#include <memory>
#include <string_view>

#include "engine/core/ColorLayer.h"

namespace engine {

class Label;

// The blinking bar at an input's insertion point: 2 units wide, one line high,
// in the text colour, 0.5 s on and 0.5 s off while its input has the keyboard.
// Each edit or move shows it again at once and starts the blink anew.
class TextCaret : public ColorLayer {
public:
    static constexpr float kWidth = 2;
    static constexpr float kBlinkSeconds = 0.5f;

    static std::shared_ptr<TextCaret> create();
    TextCaret();
    [[nodiscard]] const char* className() const override { return "TextCaret"; }

    // Shown and blinking, or hidden for good until shown again.
    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }

    // Puts the caret after `before`, the part of the label's text in front of it,
    // in the label's parent's space; the label's own text may be longer.
    void placeAfter(const Label& label, std::string_view before);

private:
    void restartBlink();

    bool m_active = false;
};

} // namespace engine
