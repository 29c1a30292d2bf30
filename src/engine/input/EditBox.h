#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/input/TextInputNode.h"
#include "engine/math/Color3B.h"

namespace engine {

class ScissorClip;
class Label;
class TextCaret;

// A text box of a fixed size over a stretched background: the typed text in its font,
// size and colour, or the placeholder in its own while the box is empty. One line
// shows its end when longer than the box; several lines wrap at the box's width.
// Both are clipped to the box, and one line scrolls to keep the caret in view.
// While focused, the caret blinks at the insertion point. Anchored at its centre. The return type only names the
// on-screen keyboard's key; a desktop keyboard has Enter for every type.
class EditBox : public TextInputNode {
public:
    enum class ReturnType { Default, Done, Send, Search, Go };
    enum class Event { Began, Changed, Return, Ended };
    using Handler = std::function<void(Event, EditBox&)>;

    static constexpr float kTextInset = 10;       // between the box's edges and the text

    // A background of any node (a nine-slice sprite as a rule), stretched to the size.
    static std::shared_ptr<EditBox> create(Size size, std::shared_ptr<Node> background = nullptr);
    // A nine-slice picture; `centreRect` in the picture's pixels from its top-left corner.
    static std::shared_ptr<EditBox> create(Size size, const std::string& nineSliceFile, const Rect& centreRect);

    EditBox();
    void init() override;
    [[nodiscard]] const char* className() const override { return "EditBox"; }
    [[nodiscard]] std::string dumpText() const override { return getText(); }

    void setContentSize(Size size) override;
    void setBackground(std::shared_ptr<Node> background);
    [[nodiscard]] Node* getBackground() const { return m_background.get(); }

    void setFontName(const std::string& fontFile);
    void setFontSize(float size);
    void setFontColor(Color3B color);
    void setPlaceHolder(std::string text);
    [[nodiscard]] const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceholderFontName(const std::string& fontFile);
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(Color3B color);
    void setReturnType(ReturnType type) { m_returnType = type; }
    [[nodiscard]] ReturnType getReturnType() const { return m_returnType; }

    void setEventHandler(Handler handler) { m_handler = std::move(handler); }

    [[nodiscard]] Label* getTextLabel() const { return m_textLabel.get(); }
    [[nodiscard]] Label* getPlaceholderLabel() const { return m_placeholderLabel.get(); }
    [[nodiscard]] TextCaret* getCaret() const { return m_caret.get(); }

protected:
    void onEditingBegan() override { notify(Event::Began); }
    void onTextChanged() override { notify(Event::Changed); }
    void onReturn() override { notify(Event::Return); }
    void onEditingEnded() override { notify(Event::Ended); }
    void refreshDisplay() override;

private:
    void notify(Event event);
    void placeLabel(Label& label) const;
    void placeCaret();

    std::shared_ptr<Node> m_background;
    std::shared_ptr<ScissorClip> m_clip;
    std::shared_ptr<Label> m_textLabel, m_placeholderLabel;
    std::shared_ptr<TextCaret> m_caret;
    std::string m_placeholder;
    ReturnType m_returnType = ReturnType::Default;
    Handler m_handler;
};

} // namespace engine
