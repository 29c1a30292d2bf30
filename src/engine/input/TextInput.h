#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/TextInputNode.h"
#include "engine/math/Color3B.h"

namespace engine {

class Label;
class TextCaret;

// A one-line text that the keyboard writes into: the text, or the placeholder in its
// colour while empty. It is as large as what it shows. The touch area that opens the
// keyboard is its own rectangle unless set, in its parent's space, to something larger
// (the whole background it sits on). While focused, the caret blinks at the
// insertion point in the text colour. Anchored at its centre, like a label.
class TextInput : public TextInputNode {
public:
    enum class Event { Attached, Changed, Detached };
    using Handler = std::function<void(Event, TextInput&)>;

    static std::shared_ptr<TextInput> create(std::string placeholder = {}, const std::string& fontFile = {},
                                             float fontSize = 24);

    TextInput();
    void init() override;
    [[nodiscard]] const char* className() const override { return "TextInput"; }
    [[nodiscard]] std::string dumpText() const override { return getText(); }

    void setPlaceHolder(std::string text);
    [[nodiscard]] const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceHolderColor(Color3B color);
    void setTextColor(Color3B color);
    void setFontFile(const std::string& fontFile);
    void setFontSize(float size);

    void setTouchArea(const Rect& areaInParent) { m_touchArea = areaInParent; }
    void clearTouchArea() { m_touchArea.reset(); }

    void setEventHandler(Handler handler) { m_handler = std::move(handler); }
    [[nodiscard]] Label* getLabel() const { return m_label.get(); }
    [[nodiscard]] TextCaret* getCaret() const { return m_caret.get(); }
    [[nodiscard]] bool isShowingPlaceHolder() const;

protected:
    void onEditingBegan() override { notify(Event::Attached); }
    void onTextChanged() override { notify(Event::Changed); }
    void onEditingEnded() override { notify(Event::Detached); }
    void refreshDisplay() override;
    [[nodiscard]] bool hitTest(Vec2 worldPoint) const override;

private:
    void notify(Event event);

    std::shared_ptr<Label> m_label;
    std::shared_ptr<TextCaret> m_caret;
    std::string m_placeholder;
    Color3B m_textColor{255, 255, 255};
    Color3B m_placeholderColor{140, 140, 140};
    std::optional<Rect> m_touchArea;
    Handler m_handler;
};

} // namespace engine
