#pragma once

#include "engine/core/Node.h"
#include "engine/math/Size.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
class TextInput;
}  // namespace engine

// A one-line text input over a background picture: the text sits 20 units in
// from the left, vertically centred, and a tap anywhere on the background opens
// the keyboard. Each field keeps its own state. Built with neither picture nor
// size it has no text: it reads "" and its setters do nothing.
class TextField : public engine::Node {
public:
    static constexpr float kDefaultFontSize = 52;
    static constexpr float kDefaultWidth = 440;
    static constexpr float kTextInset = 20;

    struct Options {
        std::string background;                   // a picture; the field takes its size
        std::optional<engine::Size> size;         // used without a picture
        float width = kDefaultWidth;              // accepted, changes nothing
        std::string fontName;                     // empty: the game's font
        float fontSize = kDefaultFontSize;
    };

    explicit TextField(Options options);

    static std::shared_ptr<TextField> create(Options options) { return Node::create<TextField>(std::move(options)); }
    static std::shared_ptr<TextField> create(const std::string& background)
    {
        Options options;
        options.background = background;
        return create(std::move(options));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "TextField"; }

    [[nodiscard]] std::string getTextString() const;
    void setString(const std::string& text);
    void setPlaceHolderString(const std::string& text);
    void setTextFieldTouchEnabled(bool enabled);
    void closeKeyBoard();
    void setContentOffX(float x);
    void setCursorHeight(float /*height*/) {}     // no effect: the text input sizes its own caret to its font

    // Every field keeps its own state, so there is nothing shared to clear.
    static void reset() {}

    [[nodiscard]] engine::TextInput* getTextNode() const { return m_text.get(); }

private:
    Options m_options;
    std::shared_ptr<engine::Sprite> m_background;
    std::shared_ptr<engine::TextInput> m_text;
    float m_offX = kTextInset;
};
