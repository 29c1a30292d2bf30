/*
 * Drives a single-line text field with taps, typed text and keys, and checks the events it
 * reports, the label it shows and its caret. Fixture places the field on a background in a running
 * empty scene and adds one letter to a log for each event. A test attaches the keyboard by a tap
 * or by openKeyboard(), edits, then detaches by Enter or a tap elsewhere. The log therefore reads
 * as the whole session, in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyboardFocus.h"
#include "engine/input/TextCaret.h"
#include "engine/input/TextInput.h"
#include "engine/label/Label.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// A field anchored left-middle 20 in from the left of a 480 x 98 background at (100, 100).
struct Fixture {
    // The harness comes first because members are built in this order, so it exists before the
    // nodes do.
    EngineHarness h;
    std::shared_ptr<Node> background = Node::create<Node>();
    std::shared_ptr<TextInput> field = TextInput::create("name here", "", 40);
    std::string log;

    Fixture()
    {
        h.runEmptyScene()->addChild(background);
        background->setContentSize({480, 98});
        background->setPosition(100, 100);
        field->setAnchorPoint({0, 0.5f});
        field->setPosition(20, 49);
        field->setEventHandler([this](TextInput::Event e, TextInput&) {
            // Indexed by the event's numeric value, so a new Event value needs a name here at the
            // matching place.
            static const char* const kNames[] = {"A", "C", "D"};
            log += (log.empty() ? "" : " ") + std::string(kNames[static_cast<int>(e)]);
        });
        background->addChild(field);
    }
};
} // namespace

TEST(TextInput, TheTouchAreaDecidesWhereATapAttachesTheKeyboard)
{
    struct Case {
        const char* name;
        bool area;
        bool touchEnabled;
        const char* log;
    };
    const Case cases[] = {
        {"own rectangle only: the far end of the background misses", false, true, ""},
        {"the whole background", true, true, "A C D"},
        {"touches turned off", true, false, ""},
    };
    for (const auto& c : cases) {
        Fixture f;
        if (c.area)
            f.field->setTouchArea(Rect(0, 0, 480, 98));
        f.field->setTouchEnabled(c.touchEnabled);
        f.h.tap({560, 180});                      // near the background's right end
        // One typeText() call logs a single C, however many characters it carries.
        f.h.typeText("Li");
        f.h.tap({700, 700});                      // outside: detaches
        EXPECT_EQ(f.log, c.log) << c.name;
        // A row with an empty log never attached the keyboard, so the typed text must have gone
        // nowhere.
        EXPECT_EQ(f.field->getText(), *c.log ? "Li" : "") << c.name;
        EXPECT_EQ(KeyboardFocus::focused(), nullptr) << c.name;
    }
}

TEST(TextInput, ShowsThePlaceholderInItsColourWhileEmpty)
{
    Fixture f;
    f.field->setPlaceHolderColor({140, 140, 140});
    f.field->setTextColor({255, 255, 0});
    EXPECT_TRUE(f.field->isShowingPlaceHolder());
    EXPECT_EQ(f.field->getLabel()->getString(), "name here");
    EXPECT_EQ(f.field->getLabel()->getColor(), Color3B(140, 140, 140));
    EXPECT_EQ(f.field->getContentSize(), f.field->getLabel()->getContentSize());

    f.field->openKeyboard();
    f.h.typeText("名字");
    EXPECT_FALSE(f.field->isShowingPlaceHolder());
    EXPECT_EQ(f.field->getLabel()->getString(), "名字");
    EXPECT_EQ(f.field->getLabel()->getColor(), Color3B(255, 255, 0));
    EXPECT_EQ(f.h.findByText("名字"), f.field.get());

    // setText() adds no C to the log and leaves the keyboard attached: the one C below comes from
    // typeText().
    f.field->setText("");
    EXPECT_EQ(f.field->getLabel()->getString(), "name here");
    f.h.key(KeyCode::Enter);                      // one line: Enter detaches
    EXPECT_EQ(f.log, "A C D");
}

TEST(TextInput, ShowsItsCaretAtTheInsertionPointWhileAttached)
{
    Fixture f;
    f.field->setTextColor({255, 255, 0});
    const TextCaret& caret = *f.field->getCaret();
    // The position is the caret's left edge; half the width is added to compare its middle with
    // the text.
    const auto caretX = [&] { return caret.getPositionX() + TextCaret::kWidth / 2; };
    EXPECT_FALSE(caret.isVisible());

    f.field->openKeyboard();
    EXPECT_TRUE(caret.isVisible()) << "over the placeholder, at the start";
    EXPECT_NEAR(caretX(), 0, 0.5f);
    f.h.typeText("名字");
    EXPECT_NEAR(caretX(), f.field->getLabel()->getContentSize().width, 1.0f);
    const float end = caretX();
    f.h.key(KeyCode::Left);
    f.h.typeText("的");
    EXPECT_EQ(f.field->getText(), "名的字");
    // With three glyphs of equal width w the caret is back at 2w: short of the end at 3w, and past
    // w, which is half of the old end.
    EXPECT_LT(caretX(), f.field->getLabel()->getContentSize().width - 1);
    EXPECT_GT(caretX(), end / 2);
    EXPECT_EQ(caret.getColor(), (Color3B{255, 255, 0}));
    f.h.key(KeyCode::Home);
    f.h.key(KeyCode::Delete);
    EXPECT_EQ(f.field->getText(), "的字");

    f.h.tap({700, 700});                          // detached
    EXPECT_FALSE(caret.isVisible());
    // The three C are the two typed texts and the Delete; Left and Home move the caret without an
    // event.
    EXPECT_EQ(f.log, "A C C C D");
}
