/*
 * Drives edit boxes with simulated keys, text, taps and passing time, then checks their text,
 * caret, labels and events. A fixture owns the engine, the scene and a first box, and collects the
 * events of its boxes in one log, so their order across boxes can be compared as a string. Typed
 * text reaches only the box that has the keyboard, so the tests open or tap a box before typing.
 * Tables list steps that the fixture turns into key presses or text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EditBox.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/input/TextCaret.h"
#include "engine/label/Label.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// A 300 x 80 box centred at (200, 200), logging its events as "B C R E".
struct Fixture {
    EngineHarness h;
    std::shared_ptr<Scene> scene = h.runEmptyScene();
    // make() runs here before `log` is constructed, so it may store a handler that writes to `log`
    // but must not cause an event itself.
    std::shared_ptr<EditBox> box = make("");
    std::string log;

    std::shared_ptr<EditBox> make(std::string name, Vec2 at = {200, 200})
    {
        auto background = Node::create<Node>();
        auto b = EditBox::create({300, 80}, background);
        b->setPosition(at);
        b->setPlaceHolder("hint");
        // The name is added to each letter, so a box made with "2" logs "B2 C2" while the first
        // box, with an empty name, logs plain letters.
        b->setEventHandler([this, name](EditBox::Event e, EditBox&) {
            // The event's numeric value picks the letter, so this order has to match the order of
            // the values in EditBox::Event.
            static const char* const kNames[] = {"B", "C", "R", "E"};
            log += (log.empty() ? "" : " ") + std::string(kNames[static_cast<int>(e)]) + name;
        });
        // The scene holds the box as well, so dropping the returned pointer does not free it.
        scene->addChild(b);
        return b;
    }
    // "\b" is Backspace; "{left}", "{right}", "{home}", "{end}" and "{del}" are those keys.
    void type(const std::string& step)
    {
        static const std::pair<const char*, KeyCode> kKeys[] = {
            {"\b", KeyCode::Backspace}, {"{left}", KeyCode::Left}, {"{right}", KeyCode::Right},
            {"{home}", KeyCode::Home},  {"{end}", KeyCode::End},   {"{del}", KeyCode::Delete},
        };
        // Only a step that equals a key's name as a whole becomes a key press. A name inside
        // longer text would be typed as it stands.
        for (const auto& [name, key] : kKeys)
            if (step == name)
                return h.key(key);
        h.typeText(step);
    }
    // The caret's centre line, in the box's clip space.
    [[nodiscard]] float caretX() const { return box->getCaret()->getPositionX() + TextCaret::kWidth / 2; }
};

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}
} // namespace

TEST(EditBox, MaximumLengthCountsCodePoints)
{
    struct Case {
        const char* name;
        // Zero means no limit.
        size_t max;
        std::vector<std::string> typed;           // "\b" is Backspace
        std::string text;
        int changes;
    };
    // In the first row "abc" leaves room for two, so "def" is cut to "de" and both steps count as
    // changes. In the row "a full box refuses more" the "x" alters nothing and sends no event,
    // hence one change. In "room freed by backspace" the text goes from "abc" to "ab" to "ab字",
    // which makes three.
    const Case cases[] = {
        {"latin, cut at the limit", 5, {"abc", "def"}, "abcde", 2},
        {"CJK, three bytes each", 5, {"中文字符测试"}, "中文字符测", 1},
        {"mixed", 5, {"ab", "中文字符"}, "ab中文字", 2},
        {"a full box refuses more", 5, {"abcde", "x"}, "abcde", 1},
        {"four-byte characters", 3, {"😀😀😀😀"}, "😀😀😀", 1},
        {"the 51st character is refused", 50, {repeat("字", 50), "字"}, repeat("字", 50), 1},
        {"no limit", 0, {repeat("字", 80)}, repeat("字", 80), 1},
        {"backspace removes a whole character", 5, {"中文", "\b"}, "中", 2},
        {"room freed by backspace", 3, {"abc", "\b", "字字"}, "ab字", 3},
        {"backspace on empty text", 3, {"\b"}, "", 0},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.box->setMaxLength(c.max);
        f.box->openKeyboard();
        for (const auto& step : c.typed)
            f.type(step);
        EXPECT_EQ(f.box->getText(), c.text) << c.name;
        size_t changes = 0;
        // Counting the letter works because the box has an empty name and no other event is logged
        // with a C.
        for (size_t at = f.log.find('C'); at != std::string::npos; at = f.log.find('C', at + 1))
            ++changes;
        EXPECT_EQ(changes, static_cast<size_t>(c.changes)) << c.name;
    }

    Fixture f;
    f.box->setMaxLength(4);
    f.box->setText("中文字符测试");
    EXPECT_EQ(f.box->getText(), "中文字符") << "text set from code obeys the limit too";
}

TEST(EditBox, PlaceholderShowsOnlyWhileNothingIsTyped)
{
    Fixture f;
    // Returns what a user would see: the text if its label is visible, else the hint in brackets,
    // else nothing. The brackets tell a hint from typed text with the same words.
    const auto shows = [&] {
        const bool text = f.box->getTextLabel()->isVisible();
        const bool hint = f.box->getPlaceholderLabel()->isVisible();
        return text ? f.box->getTextLabel()->getString() : hint ? "(" + f.box->getPlaceholderLabel()->getString() + ")" : "";
    };
    EXPECT_EQ(shows(), "(hint)");
    f.box->openKeyboard();
    EXPECT_EQ(shows(), "(hint)");
    f.h.runtime().getEventDispatcher().dispatchTextEditing("zhong", 5);
    EXPECT_EQ(shows(), "zhong") << "an input method's composition hides the hint";
    // Typing commits the text, which replaces the composition instead of following it.
    f.h.typeText("中");
    EXPECT_EQ(shows(), "中");
    f.h.key(KeyCode::Backspace);
    EXPECT_EQ(shows(), "(hint)");
    f.box->setText("set");
    EXPECT_EQ(shows(), "set");
    f.box->setText("");
    EXPECT_EQ(shows(), "(hint)");
    f.box->setPlaceHolder("other");
    EXPECT_EQ(shows(), "(other)");
}

TEST(EditBox, CompositionIsShownButNotCountedUntilCommitted)
{
    Fixture f;
    f.box->setMaxLength(2);
    f.box->openKeyboard();
    f.h.typeText("a");
    auto& dispatcher = f.h.runtime().getEventDispatcher();
    // Eight letters go far beyond the limit of two, yet they show in full behind the "a", because
    // the limit applies to committed text.
    dispatcher.dispatchTextEditing("zhongwen", 8);
    EXPECT_EQ(f.box->getTextLabel()->getString(), "azhongwen");
    f.h.key(KeyCode::Backspace);                  // the input method's, while composing
    f.h.key(KeyCode::Enter);
    // Had the box handled the two keys itself, Backspace would have taken the "a" and Enter would
    // have ended the editing.
    EXPECT_EQ(f.box->getText(), "a");
    EXPECT_TRUE(f.box->isEditing());
    f.h.typeText("中文");                          // committed: only one fits
    EXPECT_EQ(f.box->getText(), "a中");
    EXPECT_EQ(f.box->getComposition(), "");
    EXPECT_EQ(f.box->getTextLabel()->getString(), "a中");
}

TEST(EditBox, EventsComeInOrderAndOneBoxHasTheKeyboard)
{
    Fixture f;
    // The boxes are 80 high and their centres 300 apart, so a tap on one cannot hit the other.
    auto other = f.make("2", {200, 500});
    f.h.typeText("x");                            // nobody edits: nothing
    f.h.tap({200, 200});                          // opens
    f.h.typeText("ab");
    f.h.key(KeyCode::Enter);                      // return, then the keyboard closes
    EXPECT_EQ(f.log, "B C R E");
    f.log.clear();

    f.h.tap({200, 200});
    f.h.tap({600, 900});                          // a touch elsewhere closes it
    f.box->openKeyboard();
    other->openKeyboard();                        // takes the keyboard
    f.h.typeText("z");
    // The first "B E" comes from the two taps, the second from opening the box and losing the
    // keyboard to the other one. The old box hears its end before the new one hears its beginning,
    // and there is no C for `box` as its text did not change.
    EXPECT_EQ(f.log, "B E B E B2 C2");
    EXPECT_EQ(f.box->getText(), "ab");
    EXPECT_EQ(other->getText(), "z");
    EXPECT_EQ(KeyboardFocus::focused(), other.get());

    f.log.clear();
    f.h.drag({200, 200}, {200, 260}, 0.2);        // a drag over a box is no tap
    // The touch closes the other box, as one elsewhere does, but does not open the box it started
    // on.
    EXPECT_EQ(f.log, "E2");
    f.box->setTouchEnabled(false);
    f.h.tap({200, 200});
    EXPECT_EQ(f.log, "E2");
    f.box->openKeyboard();                        // code still opens it
    EXPECT_EQ(f.log, "E2 B");
}

TEST(EditBox, MultiLineBreaksLinesWhereOneLineStripsThem)
{
    for (const bool multi : {false, true}) {
        Fixture f;
        f.box->setMultiLine(multi);
        f.box->openKeyboard();
        f.h.typeText("a\nb");
        f.h.key(KeyCode::Enter);
        // On one line the break is stripped, giving "ab", and Enter sends a return and closes the
        // keyboard. With several lines the break stays and Enter adds another, so the log has a
        // second C in place of "R E".
        EXPECT_EQ(f.box->getText(), multi ? "a\nb\n" : "ab");
        EXPECT_EQ(f.box->isEditing(), multi);
        EXPECT_EQ(f.log, multi ? "B C C" : "B C R E");
    }
}

TEST(EditBox, LeavingTheSceneDropsTheKeyboardQuietly)
{
    Fixture f;
    f.box->openKeyboard();
    EXPECT_EQ(KeyboardFocus::focused(), f.box.get());
    f.box->removeFromParent();
    EXPECT_EQ(KeyboardFocus::focused(), nullptr);
    EXPECT_FALSE(f.box->isEditing());
    // No E is logged: a box that leaves the scene loses the keyboard without telling its handler.
    EXPECT_EQ(f.log, "B");

    auto gone = f.make("2");
    gone->openKeyboard();
    gone->removeFromParent();
    // This drops the last reference the test holds, the scene having let go already. A focus that
    // still pointed at the box would send the text below into freed memory.
    gone.reset();
    f.h.typeText("safe");                         // nothing left to write into
    EXPECT_EQ(KeyboardFocus::focused(), nullptr);
}

TEST(EditBox, StretchesItsBackgroundAndClipsItsText)
{
    Fixture f;
    EXPECT_EQ(f.box->getBackground()->getContentSize(), Size(300, 80));
    f.box->setContentSize({200, 60});
    EXPECT_EQ(f.box->getBackground()->getContentSize(), Size(200, 60));
    f.box->setText(repeat("long text ", 20));
    // The label's x is its left edge, so x plus width is where the line ends. That end has to sit
    // one inset inside the box's new width of 200.
    const Label& label = *f.box->getTextLabel();
    EXPECT_FLOAT_EQ(label.getPositionX() + label.getContentSize().width, 200 - EditBox::kTextInset)
        << "a line longer than the box shows its end";
}

TEST(EditBox, EditsAtTheCaretThatTheArrowKeysMove)
{
    struct Case {
        const char* name;
        bool multiLine;
        size_t max;
        std::vector<std::string> steps;
        std::string text;
        size_t caret;                             // in code points
    };
    // In the row "home and end keep to the caret's line" the caret stands at 5 after "ab\ncd",
    // Home takes it to 3, just behind the break, "x" to 4, End to 6 and "y" to 7. In the last row
    // Home gives 3, Left steps over the break to 2, Home goes to 0 and "z" makes it 1.
    const Case cases[] = {
        {"a letter put in the middle", false, 0, {"helo", "{left}", "l"}, "hello", 4},
        {"home, then typing in front", false, 0, {"abc", "{home}", "x"}, "xabc", 1},
        {"delete takes what follows", false, 0, {"abc", "{home}", "{del}"}, "bc", 0},
        {"backspace takes what precedes", false, 0, {"abc", "{left}", "\b"}, "ac", 1},
        {"CJK moves by whole characters", false, 0, {"中文字", "{left}", "{left}", "x"}, "中x文字", 2},
        {"four-byte characters too", false, 0, {"a😀b", "{home}", "{right}", "{del}"}, "ab", 1},
        {"the caret stops at the start", false, 0, {"ab", "{left}", "{left}", "{left}", "\b"}, "ab", 0},
        {"and at the end", false, 0, {"ab", "{right}", "{del}"}, "ab", 2},
        {"end after home", false, 0, {"ab", "{home}", "{end}", "c"}, "abc", 3},
        {"a full box refuses text in the middle", false, 3, {"abc", "{left}", "x"}, "abc", 2},
        {"room freed in the middle", false, 3, {"abc", "{home}", "{del}", "xy"}, "xbc", 1},
        {"home and end keep to the caret's line", true, 0, {"ab\ncd", "{home}", "x", "{end}", "y"}, "ab\nxcdy", 7},
        {"left crosses the line break", true, 0, {"ab\ncd", "{home}", "{left}", "{home}", "z"}, "zab\ncd", 1},
    };
    for (const auto& c : cases) {
        Fixture f;
        // Has to come before the typing, because a box with one line would strip the breaks from
        // the steps.
        f.box->setMultiLine(c.multiLine);
        f.box->setMaxLength(c.max);
        f.box->openKeyboard();
        for (const auto& step : c.steps)
            f.type(step);
        EXPECT_EQ(f.box->getText(), c.text) << c.name;
        EXPECT_EQ(f.box->getCursorPosition(), c.caret) << c.name;
        // The label must follow each edit, so it is compared with the text as well.
        EXPECT_EQ(f.box->getTextLabel()->getString(), c.text) << c.name;
    }

    Fixture f;
    f.box->setText("set from code");
    EXPECT_EQ(f.box->getCursorPosition(), 13u) << "setting the text puts the caret at its end";
    f.box->openKeyboard();
    f.type("{left}");
    f.type("{left}");
    f.h.typeText("!");
    // Two steps left from 13 give 11, which is right behind "set from co".
    EXPECT_EQ(f.box->getText(), "set from co!de");
    // Setting the text from code and moving the caret send no events. B comes from opening the
    // keyboard and C from the "!".
    EXPECT_EQ(f.log, "B C");
}

TEST(EditBox, TheCaretBlinksAtTheInsertionPointWhileFocused)
{
    Fixture f;
    const TextCaret& caret = *f.box->getCaret();
    const Label& label = *f.box->getTextLabel();
    f.box->setFontColor({200, 10, 10});
    EXPECT_FALSE(caret.isVisible()) << "no caret before the box is focused";

    f.box->openKeyboard();
    EXPECT_TRUE(caret.isVisible());
    EXPECT_NEAR(f.caretX(), EditBox::kTextInset, 0.5f) << "an empty box has the caret at the text's start";
    // The caret switches every half second. The extra 0.05 carries over to the checks after it, at
    // 1.05 and 1.55, and keeps each of them clear of the moment of switching.
    f.h.advance(0.55);
    EXPECT_FALSE(caret.isVisible()) << "off after half a second";
    f.h.advance(0.5);
    EXPECT_TRUE(caret.isVisible()) << "on again";
    f.h.advance(0.5);
    EXPECT_FALSE(caret.isVisible());
    // The caret is in its dark phase now, so it can only be visible below if typing restarts the
    // blinking.
    f.h.typeText("abc");
    EXPECT_TRUE(caret.isVisible()) << "typing shows the caret at once";
    EXPECT_EQ(caret.getColor(), (Color3B{200, 10, 10})) << "in the text colour";
    EXPECT_GT(caret.getContentSize().height, 0);

    const float end = f.caretX();
    EXPECT_NEAR(end, label.getPositionX() + label.getContentSize().width, 1.0f) << "after the last letter";
    f.type("{left}");
    const float beforeC = f.caretX();
    EXPECT_LT(beforeC, end);
    EXPECT_GT(beforeC, EditBox::kTextInset);
    f.type("{home}");
    EXPECT_NEAR(f.caretX(), EditBox::kTextInset, 0.5f);

    // The input method composes at the caret, and its text stands between the halves.
    f.type("{end}");
    // Puts the caret back between "b" and "c", the place measured as `beforeC`, so the composition
    // has text on both sides.
    f.type("{left}");
    f.h.runtime().getEventDispatcher().dispatchTextEditing("xy", 2);
    EXPECT_EQ(label.getString(), "abxyc");
    EXPECT_GT(f.caretX(), beforeC);
    f.h.typeText("xy");
    EXPECT_EQ(f.box->getText(), "abxyc");
    // Two letters before the insertion point and two committed ones make 4.
    EXPECT_EQ(f.box->getCursorPosition(), 4u);

    f.box->closeKeyboard();
    EXPECT_FALSE(caret.isVisible());
    f.h.advance(1.2);
    EXPECT_FALSE(caret.isVisible()) << "no blinking without the keyboard";
}

TEST(EditBox, ALongLineScrollsToKeepTheCaretInView)
{
    Fixture f;
    f.box->setText(repeat("long text ", 20) + "end");
    f.box->openKeyboard();
    const Label& label = *f.box->getTextLabel();
    // The caret is at the end after setText(), so the line is shifted left until its end sits one
    // inset inside the box.
    EXPECT_FLOAT_EQ(label.getPositionX() + label.getContentSize().width, 300 - EditBox::kTextInset);
    f.type("{home}");
    EXPECT_FLOAT_EQ(label.getPositionX(), EditBox::kTextInset) << "the start shows with the caret there";
    EXPECT_NEAR(f.caretX(), EditBox::kTextInset, 0.5f);
    f.type("{end}");
    EXPECT_FLOAT_EQ(label.getPositionX() + label.getContentSize().width, 300 - EditBox::kTextInset);
    // The small allowance covers float rounding. Beyond it the caret would stand outside the space
    // left for the text.
    EXPECT_LE(f.caretX(), 300 - EditBox::kTextInset + 0.01f);
}

TEST(EditBox, InSeveralLinesTheCaretFollowsItsLine)
{
    Fixture f;
    // Made taller than the default 80 to give the second line room.
    f.box->setContentSize({300, 200});
    f.box->setMultiLine(true);
    f.box->openKeyboard();
    f.h.typeText("ab");
    const float firstLine = f.box->getCaret()->getPositionY();
    const float endOfAb = f.caretX();
    f.h.typeText("\ncd");
    const float secondLine = f.box->getCaret()->getPositionY();
    // Y grows upwards, so the lower line has the smaller value, and the distance between two lines
    // equals the caret's height.
    EXPECT_NEAR(firstLine - secondLine, f.box->getCaret()->getContentSize().height, 0.5f) << "one line lower";
    f.type("{home}");
    EXPECT_NEAR(f.caretX(), EditBox::kTextInset, 0.5f);
    // Home changes only x. A jump to the start of the whole text would have moved the caret up a
    // line.
    EXPECT_FLOAT_EQ(f.box->getCaret()->getPositionY(), secondLine);
    f.type("{left}");                             // over the line break: the end of the first line
    EXPECT_FLOAT_EQ(f.box->getCaret()->getPositionY(), firstLine);
    // The place before the break is the same spot where the caret stood when "ab" was all the
    // text.
    EXPECT_NEAR(f.caretX(), endOfAb, 0.5f);
}
