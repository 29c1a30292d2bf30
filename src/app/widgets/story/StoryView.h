#pragma once

#include "app/core/BaseCtrl.h"
#include "app/widgets/story/StoryLine.h"
#include "engine/core/Scheduler.h"
#include "engine/sprites/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Label;
class RichText;
class RichElement;
class Sprite;
}  // namespace engine

// A scripted two-speaker dialogue over a dimmed window: each line types out
// one character per 0.08 s with a looping typing sound, the talking speaker is
// bright and named, the listening one greyed; a tap finishes the line or moves
// on, and after the last line the callback gets true once. The caller adds
// the view and removes it in the callback. One dialogue plays at a time.
class StoryView : public BaseCtrl {
public:
    static constexpr float kTypingInterval = 0.08f;
    static constexpr float kTintDuration = 0.3f;
    static constexpr float kSlideDuration = 0.1f;
    static constexpr float kSlideDistance = 130;
    static constexpr float kBoxHeight = 210;
    static constexpr float kBoxCentreY = 300;
    static constexpr float kPortraitBottom = 315;
    static constexpr float kNameY = 410;

    using Callback = std::function<void(bool finished)>;

    StoryView(Json script, Callback callback);
    ~StoryView() override;
    [[nodiscard]] const char* className() const override { return "StoryView"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void init() override;
    void freeCustomData() override;

    // A script with no lines is no dialogue: the caller goes on at once.
    [[nodiscard]] static bool hasLines(const Json& script);

    void startTalk();                             // the tap: finish the line, start the next, or end
    void resetRichTextLabel();
    void stopLoginAction();                       // stops the typing sound
    static void closeLive();                      // frees the live dialogue and forgets it

    [[nodiscard]] bool isTyping() const { return m_typing; }
    [[nodiscard]] int lineNumber() const { return m_line; }
    [[nodiscard]] engine::RichText* textLabel() const { return m_textLabel.get(); }
    [[nodiscard]] engine::Node* leftRole() const { return m_leftSide.role.get(); }
    [[nodiscard]] engine::Node* rightRole() const { return m_rightSide.role.get(); }
    [[nodiscard]] engine::Label* leftNameLabel() const { return m_leftSide.name.get(); }
    [[nodiscard]] engine::Label* rightNameLabel() const { return m_rightSide.name.get(); }
    [[nodiscard]] engine::Node* nextSprite() const { return m_nextSprite.get(); }

private:
    struct Side {
        std::shared_ptr<engine::Node> role;
        std::shared_ptr<engine::Label> name;
        std::optional<std::string> ico;
        bool talks = false;
        bool left = true;
    };

    std::shared_ptr<engine::FiniteTimeAction> setLeftRole(const Json& speaker);
    std::shared_ptr<engine::FiniteTimeAction> setRightRole(const Json& speaker);
    std::shared_ptr<engine::FiniteTimeAction> setRole(Side& side, const Json& speaker);
    void parserContentToFreeData(const StoryLine& line);
    void startTyping();
    void typingTick();
    void finishLine();
    void appendShown(size_t upTo);
    void buildLayout();

    std::vector<StoryLine> m_script;
    Callback m_storyCallback;
    int m_line = 1;
    bool m_typing = false;
    bool m_called = false;
    std::vector<std::shared_ptr<engine::RichElement>> m_elements;   // the line's characters
    size_t m_shown = 0;                           // runs one past the last element
    size_t m_appended = 0;
    engine::Scheduler::Handle m_logicAction = 0;  // the typing timer
    std::optional<int> m_soundId;
    Side m_leftSide;
    Side m_rightSide;

    std::shared_ptr<engine::Node> m_box;
    std::shared_ptr<engine::RichText> m_textLabel;
    std::shared_ptr<engine::Sprite> m_nextSprite;

};
