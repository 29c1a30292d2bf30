/*
 * Takes the world chat bar through opening its list, tapping portraits, sending and closing.
 * Opening requests the history, and while the list is open an accepted send adds its line at the
 * end. Each send accepted here also reaches the onSent callback, which the fixture collects in
 * lines, whether the list is open or not. Closing empties the messages, so the next opening starts
 * from the server's history.
 */
#include "app/chat/ChatCtrl.h"
#include "app/core/AppScene.h"
#include "app/core/BaseCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "engine/input/EditBox.h"
#include "engine/views/TableView.h"
#include "support/ChatWorld.h"

#include <gtest/gtest.h>

namespace {

using chattest::Params;

// A host screen with the world chat bar along its bottom.
class ChatCtrlTest : public chattest::ChatWorld {
protected:
    ChatCtrlTest()
    {
        // The player's face and v_level are set before the bar is built. A sent line carries
        // v_level as the level inside its face, which the send test reads back as 25.
        USER_DATA()["face"] = {{"type", 1}, {"ico", 312}, {"sort", 4}};
        USER_DATA()["v_level"] = 25;
        host = BaseCtrl::create<BaseCtrl>();
        host->setContentSize({750, 1334});
        bar = BaseCtrl::create<ChatCtrl>(engine::Size{750, 400}, [this](const Json& line) { lines.push_back(line); });
        host->addChild(bar);
        app.runtime().replaceScene(createScene(host));
        app.advance(0.1);
    }
    ~ChatCtrlTest() override { bar->freeCustomData(); }

    void press(const std::string& name)
    {
        app.tap(*bar->getChildByName(name));
        app.advance(0.2);
    }

    std::shared_ptr<BaseCtrl> host;
    std::shared_ptr<ChatCtrl> bar;
    std::vector<Json> lines;
};

TEST_F(ChatCtrlTest, ASendWhileTheListIsOpenAppendsTheLineAndScrollsToIt)
{
    size_t before = requestCount("/room/log");
    press("chatBarList");
    EXPECT_EQ(waitForRequest("/room/log", before), Params{}) << "the history is asked with no fields";
    ASSERT_NE(bar->table(), nullptr);
    EXPECT_EQ(bar->messages().size(), 3u);

    // A portrait tap hands the sender and a place beside the portrait to the host.
    std::vector<std::pair<Json, engine::Vec2>> taps;
    bar->userinfoCallback = [&](const Json& user, engine::Vec2 at) { taps.emplace_back(user, at); };
    // Row 0 is another player's line and row 2 the player's own. The place handed over lies to the
    // left of the portrait in the first case and to the right in the second, and lower by a
    // different amount.
    for (const size_t row : {0u, 2u}) {
        auto* cell = bar->table()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        auto* face = cell->getChildByName("chatFaceButton");
        ASSERT_NE(face, nullptr);
        // The portrait's box is in the cell's coordinates, so the cell's transform turns it into
        // the screen position that a tap needs.
        const engine::Rect box = cell->getNodeToWorldTransform().apply(face->getBoundingBox());
        app.tap(box.origin + engine::Vec2{box.size.width / 2, box.size.height / 2});
        app.advance(0.2);
        ASSERT_EQ(taps.size(), row == 0 ? 1u : 2u);
        const engine::Vec2 centre = box.origin + engine::Vec2{box.size.width / 2, box.size.height / 2};
        const engine::Vec2 offset = row == 0 ? engine::Vec2{-60, -120} : engine::Vec2{60, -180};
        EXPECT_NEAR(taps.back().second.x, centre.x + offset.x, 0.5) << row;
        EXPECT_NEAR(taps.back().second.y, centre.y + offset.y, 0.5) << row;
    }
    EXPECT_EQ(readString(taps[0].first, "nickname"), "Rook");
    EXPECT_EQ(readString(taps[1].first, "nickname"), "Demo Player");

    for (int i = 0; i < 3; ++i) {
        before = requestCount("/room/chat");
        bar->textEdit()->setText("hello " + std::to_string(i));
        press("chatBarSend");
        EXPECT_EQ(waitForRequest("/room/chat", before), (Params{{"msg", "hello " + std::to_string(i)}}));
    }
    // Three lines of history plus three sent. The newest is last here, so the list has to scroll
    // down to show it.
    ASSERT_EQ(bar->messages().size(), 6u);
    EXPECT_EQ(readString(bar->messages().back(), "msg"), "hello 2") << "at the bottom";
    EXPECT_EQ(readInt(field(field(bar->messages().back(), "user"), "face"), "level"), 25) << "v_level as level";
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(bar->textEdit()->getText(), "");
    auto& table = *bar->table();
    // The content must be taller than the view, or an offset of 0 would not prove that the list
    // scrolled.
    ASSERT_GT(table.getContainerSize().height, table.getViewSize().height);
    EXPECT_FLOAT_EQ(table.getContentOffset().y, 0) << "scrolled to the end, where the newest line is";
    EXPECT_NE(table.cellAtIndex(5), nullptr);

    // Closing empties the list; reopening shows the server's history, not what was sent.
    app.tap(*bar->tablePanel()->getChildByName("closeButton"));
    app.advance(0.2);
    EXPECT_EQ(bar->tablePanel(), nullptr);
    EXPECT_TRUE(bar->messages().empty());
    before = requestCount("/room/log");
    press("chatBarList");
    waitForRequest("/room/log", before);
    EXPECT_EQ(bar->messages().size(), 3u);
}

TEST_F(ChatCtrlTest, AnEmptyInputSendsNothingAndLinesSentWhileClosedAreNotKept)
{
    const size_t before = requestCount("/room/chat");
    press("chatBarSend");
    app.advance(0.5);
    EXPECT_EQ(requestCount("/room/chat"), before);
    // With the list closed, the send still goes out and onSent gets the line, but messages stays
    // empty.
    bar->textEdit()->setText("closed");
    press("chatBarSend");
    waitForRequest("/room/chat", before);
    EXPECT_EQ(lines.size(), 1u) << "onSent hears it";
    EXPECT_TRUE(bar->messages().empty());
}

}  // namespace
