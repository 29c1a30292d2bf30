#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EditBox.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/label/Label.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// A 300 x 80 box centred at (200, 200), logging its events as "B C R E".
struct Fixture {
    EngineHarness h;
    std::shared_ptr<Scene> scene = h.runEmptyScene();
    std::shared_ptr<EditBox> box = make("");
    std::string log;

    std::shared_ptr<EditBox> make(std::string name, Vec2 at = {200, 200})
    {
        auto background = Node::create<Node>();
        auto b = EditBox::create({300, 80}, background);
        b->setPosition(at);
        b->setPlaceHolder("hint");
        b->setEventHandler([this, name](EditBox::Event e, EditBox&) {
            static const char* const kNames[] = {"B", "C", "R", "E"};
            log += (log.empty() ? "" : " ") + std::string(kNames[static_cast<int>(e)]) + name;
        });
        scene->addChild(b);
        return b;
    }
    void type(const std::string& step)
    {
        if (step == "\b")
            h.key(KeyCode::Backspace);
        else
            h.typeText(step);
    }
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
        size_t max;
        std::vector<std::string> typed;           // "\b" is Backspace
        std::string text;
        int changes;
    };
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
    dispatcher.dispatchTextEditing("zhongwen", 8);
    EXPECT_EQ(f.box->getTextLabel()->getString(), "azhongwen");
    f.h.key(KeyCode::Backspace);                  // the input method's, while composing
    f.h.key(KeyCode::Enter);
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
    EXPECT_EQ(f.log, "B E B E B2 C2");
    EXPECT_EQ(f.box->getText(), "ab");
    EXPECT_EQ(other->getText(), "z");
    EXPECT_EQ(KeyboardFocus::focused(), other.get());

    f.log.clear();
    f.h.drag({200, 200}, {200, 260}, 0.2);        // a drag over a box is no tap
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
    EXPECT_EQ(f.log, "B");

    auto gone = f.make("2");
    gone->openKeyboard();
    gone->removeFromParent();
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
    const Label& label = *f.box->getTextLabel();
    EXPECT_FLOAT_EQ(label.getPositionX() + label.getContentSize().width, 200 - EditBox::kTextInset)
        << "a line longer than the box shows its end";
}
