/*
 * Tests the scripted input that drives the engine from lines of JSON. A script is first parsed as
 * a whole, which reports the first bad line, and is then fed the game time before each frame so
 * that events go out when they are due. The tests follow those events to touch and key listeners
 * and to an edit box, and check the logged order or the edited text. Errors that depend on the
 * scene appear while feeding, not while parsing.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/InputScript.h"
#include "engine/core/NodeQuery.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/input/EditBox.h"
#include "harness/EngineHarness.h"

using namespace engine;

TEST(EngineInputScript, ReportsTheFirstBadLineByNumber)
{
    struct Case {
        const char* script;
        const char* error;                        // empty: parses
    };
    // Lines are counted from 1, blank lines are accepted, and two events may have the same time.
    // The last two cases have no action and two actions, where exactly one is needed.
    const Case cases[] = {
        {"{\"t\":0,\"tap\":[1,2]}\n\n{\"t\":1.5,\"key\":\"back\"}\n{\"t\":2,\"type\":\"abc\"}", ""},
        {"{\"t\":1,\"drag\":[0,0,10,10,0.5]}\n{\"t\":1,\"tapText\":\"OK\"}", ""},
        {"{\"t\":0,\"tap\":[1,2]}\nnot json", "input line 2: not a JSON object"},
        {"{\"tap\":[1,2]}", "input line 1: \"t\" must be a number of seconds, 0 or more"},
        {"{\"t\":-1,\"tap\":[1,2]}", "input line 1: \"t\" must be a number of seconds, 0 or more"},
        {"{\"t\":1,\"tap\":[1]}", "input line 1: \"tap\" must be [x, y]"},
        {"{\"t\":1,\"drag\":[1,2,3,4,-1]}", "input line 1: \"drag\" must be [x1, y1, x2, y2, seconds]"},
        {"{\"t\":1,\"key\":\"left\"}\n{\"t\":1,\"key\":\"right\"}\n{\"t\":1,\"key\":\"home\"}\n"
         "{\"t\":1,\"key\":\"end\"}\n{\"t\":1,\"key\":\"backspace\"}\n{\"t\":1,\"key\":\"delete\"}", ""},
        {"{\"t\":1,\"key\":\"enter\"}",
         "input line 1: \"key\" must be one of \"back\", \"left\", \"right\", \"home\", \"end\", \"backspace\", "
         "\"delete\""},
        {"{\"t\":1,\"key\":7}",
         "input line 1: \"key\" must be one of \"back\", \"left\", \"right\", \"home\", \"end\", \"backspace\", "
         "\"delete\""},
        {"{\"t\":1}", "input line 1: needs exactly one of tap, tapText, drag, key, type"},
        {"{\"t\":1,\"tap\":[1,2],\"key\":\"back\"}", "input line 1: needs exactly one of tap, tapText, drag, key, type"},
    };
    for (const auto& c : cases) {
        InputScript script;
        std::istringstream in(c.script);
        std::string error;
        // parse() must succeed exactly when the expected error is empty. Each case has its own
        // script and error string, so nothing carries over.
        EXPECT_EQ(script.parse(in, error), std::string(c.error).empty()) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

TEST(EngineInputScript, EventsGoThroughTheDispatcherAtTheirTime)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    struct Label : Node {
        // This is the text that tapText looks for.
        std::string dumpText() const override { return "OK"; }
    };
    auto label = Node::create<Label>();
    // tapText aims at the middle of the node: 300 + 100 / 2 = 350 and 500 + 40 / 2 = 520, the
    // touch logged below.
    label->setContentSize({100, 40});
    label->setPosition(300, 500);
    scene->addChild(label);

    std::string log;
    auto touch = TouchListener::create();
    touch->onTouchBegan = [&](const Touch& t) {
        log += "b" + std::to_string(static_cast<int>(t.getLocation().x)) + "," +
               std::to_string(static_cast<int>(t.getLocation().y)) + " ";
        return true;
    };
    touch->onTouchMoved = [&](const Touch&) { log += "m "; };
    touch->onTouchEnded = [&](const Touch&) { log += "e "; };
    auto keys = KeyListener::create();
    // Logs the same word whichever key comes; back is the one key in this script.
    keys->onKeyPressed = [&](KeyCode) { log += "back "; };
    keys->onTextInput = [&](const std::string& text) { log += "type:" + text + " "; };
    h.runtime().getEventDispatcher().addEventListenerWithFixedPriority(touch, 1);
    h.runtime().getEventDispatcher().addEventListenerWithFixedPriority(keys, 1);

    InputScript script;
    // The first line is due at 0.5 and the second at 0.1, yet the log has the second one first:
    // events go by time, not by their place in the script.
    std::istringstream in("{\"t\":0.5,\"tapText\":\"OK\"}\n{\"t\":0.1,\"tap\":[10,20]}\n"
                          "{\"t\":1,\"drag\":[0,0,30,0,0.1]}\n{\"t\":2,\"key\":\"back\"}\n{\"t\":2,\"type\":\"hi\"}\n"
                          "{\"t\":3,\"tapText\":\"missing\"}");
    std::string error;
    ASSERT_TRUE(script.parse(in, error));
    bool ok = true;
    // Due events are fed before the frame is stepped. The limit of 4 lies past the last event, so
    // the loop also ends if no feed fails.
    while (ok && h.runtime().getGameTime() < 4) {
        ok = script.feed(h.runtime(), h.runtime().getGameTime(), error);
        h.stepFrame();
    }
    EXPECT_FALSE(ok);
    // The text is searched for when the event falls due at 3 s, which is why parse() accepted it.
    // The 6 is still the line's place in the script.
    EXPECT_EQ(error, "input line 6: no visible node shows \"missing\"");
    // The drag of 0.1 s is spread over six moves, and the two events at 2 s keep their script
    // order.
    EXPECT_EQ(log, "b10,20 e b350,520 e b0,0 m m m m m m e back type:hi ");
}

TEST(EngineInputScript, KeyWordsMoveTheCaretAndEditInTheMiddle)
{
    EngineHarness h;
    auto box = EditBox::create({300, 60});
    box->setPosition(375, 600);
    h.runEmptyScene()->addChild(box);

    InputScript script;
    // With | as the caret: helo|, left hel|o, l makes hell|o, home and right h|ello, delete h|llo,
    // end and backspace hll|, left hl|l, and i gives hli|l.
    std::istringstream in("{\"t\":0.1,\"tap\":[375,600]}\n{\"t\":0.2,\"type\":\"helo\"}\n"
                          "{\"t\":0.3,\"key\":\"left\"}\n{\"t\":0.4,\"type\":\"l\"}\n"
                          "{\"t\":0.5,\"key\":\"home\"}\n{\"t\":0.6,\"key\":\"right\"}\n"
                          "{\"t\":0.7,\"key\":\"delete\"}\n{\"t\":0.8,\"key\":\"end\"}\n"
                          "{\"t\":0.9,\"key\":\"backspace\"}\n{\"t\":1.0,\"key\":\"left\"}\n"
                          "{\"t\":1.1,\"type\":\"i\"}");
    std::string error;
    ASSERT_TRUE(script.parse(in, error)) << error;
    // finished() is tested at the top, so a frame is still stepped after the last event has been
    // fed.
    while (!script.finished()) {
        ASSERT_TRUE(script.feed(h.runtime(), h.runtime().getGameTime(), error)) << error;
        h.stepFrame();
    }
    EXPECT_EQ(box->getText(), "hlil");
    // The caret stands behind the typed i and before the last l, not at the end of the text.
    EXPECT_EQ(box->getCursorPosition(), 3u);
    EXPECT_TRUE(box->isEditing());
}
