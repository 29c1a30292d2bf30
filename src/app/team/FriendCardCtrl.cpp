/*
 * Shows the buddy slots and lets the player fill, replace or unlock them. `updateData` asks the
 * server for the slots, and `onBuddies` throws the old grid away and has `createZZNode` build a
 * new one. A tap leads to `onSlotButton`, which sends an unlock request or opens the card picker;
 * both come back to `updateData`. The view never edits a slot itself, so what it draws is what the
 * last reply said.
 */
#include "app/team/FriendCardCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/team/FirendSelectedCard.h"
#include "app/widgets/board/TeamModalFrame.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kContentHeight = 900;
constexpr float kGridTopGap = 160;
constexpr float kFirstRow = 100;
constexpr float kRowPitch = 185;
constexpr float kTile = 118;

}  // namespace

void FriendCardCtrl::init()
{
    BaseCtrl::init();
    auto* runtime = engine::Runtime::instance();
    const engine::Size screen = runtime ? runtime->getVisibleSize() : engine::Size{750, 1334};
    setContentSize(screen);
    m_content = TeamModalFrame::addFramedContent(*this, {screen.width, kContentHeight}, kContentHeight);
    const display::CommonHead head = display::addCommonHead(m_content.get(), langCN("langCN1001084"),
                                                            [this](engine::PictureButton&) { close(); });
    // The frame reaches from the bottom up to the bar.
    if (auto* frame = dynamic_cast<engine::NineSliceSprite*>(m_content->getChildByName("listFrame")))
        frame->setPreferredSize({screen.width, kContentHeight - head.size.height});

    bottomLabel = display::newLabel(langCN("langCN1001085"), 24);
    bottomLabel->setName("buddyText");
    bottomLabel->setColor(gameSys().yellowColor);
    bottomLabel->setDimensions({screen.width - 100, 0});
    bottomLabel->setAnchorPoint({0.5f, 0});
    bottomLabel->setPosition(screen.width / 2, 60);
    m_content->addChild(bottomLabel, 3);
    setTouchOneByOne();
    // Comes last because the reply writes to `bottomLabel` and adds the grid to `m_content`.
    updateData();
}

void FriendCardCtrl::freeCustomData()
{
    gameState().modules().replace("FirendSelectedCard");
    BaseCtrl::freeCustomData();
}

// Reloads whatever the reply or path was, so the slots match the server again.
void FriendCardCtrl::requestFinishAlertCallback(const Json& /*reply*/, const std::string& /*path*/)
{
    updateData();
}

void FriendCardCtrl::updateData()
{
    sendRequest("cardbuddies", &FriendCardCtrl::onBuddies);
}

void FriendCardCtrl::onBuddies(const Json& payload)
{
    bottomLabel->setString(readString(payload, "text"));
    // The old grid is found by its tag, so it has to go before the new one is added under the same
    // tag.
    if (auto* old = m_content->getChildByTag(kGridTag))
        old->removeFromParent();
    m_content->addChild(createZZNode(readArray(payload, "buddies")), 2, kGridTag);
}

// Lays the slots out in pairs, left then right, 185 apart from row to row. The grid is 740 high,
// so the first row is at y 640 and the fourth slot, index 3, is on the right at y 455. `tiles` and
// `buttons` are emptied first and then describe this grid alone.
std::shared_ptr<engine::Node> FriendCardCtrl::createZZNode(const Json& buddies)
{
    const GameSys& sys = gameSys();
    const float W = m_content->getContentSize().width;
    const float H = kContentHeight - kGridTopGap;
    auto grid = engine::Node::create<engine::Node>();
    grid->setName("buddyGrid");
    grid->setContentSize({W, H});
    tiles.clear();
    buttons.clear();
    static const Json openFace{{"ico", 10}, {"type", 100}};
    static const Json lockedFace{{"ico", 11}, {"type", 100}};
    for (size_t i = 0; i < buddies.size(); ++i) {
        const Json& buddy = buddies[i];
        const bool left = i % 2 == 0;
        const float y = H - kFirstRow - kRowPitch * static_cast<float>(i / 2);
        // On a 750 wide screen the number is at x 92.5 on the left and 412.5 on the right. The
        // tile and its button stand 140 further on.
        const float numberX = left ? W / 4 - 95 : 3 * W / 4 - 150;
        // Shows the slot's own `position`, not its index in the list.
        auto number = engine::CharMapLabel::create(readString(buddy, "position"), "uiIcon/ranknum_4.png", 40, 54, U'0');
        number->setPosition(numberX, y);
        grid->addChild(number);

        const int status = static_cast<int>(readInt(buddy, "status"));
        auto tile = engine::Node::create<engine::Node>();
        tile->setName("buddyTile");
        tile->setContentSize({kTile, kTile});
        tile->setAnchorPoint({0.5f, 0.5f});
        tile->setPosition(numberX + 140, y);
        // Status 0 draws the slot's own record as a card, 1 the open face, and any other value the
        // locked face.
        auto face = display::createFace(status == 0 ? buddy : status == 1 ? openFace : lockedFace);
        face->setPosition(kTile / 2, kTile / 2);
        tile->addChild(face);
        // The level is written over the locked face, and only if the server names one.
        if (status != 0 && status != 1 && has(buddy, "need_level")) {
            auto level = display::newOutlinedLabel(field(buddy, "need_level"), 21, sys.WhiteColor, 2, sys.fontBold);
            level->setName("needLevel");
            level->setPosition(kTile / 2, kTile / 2);
            tile->addChild(level, 1);
        }
        grid->addChild(tile);
        tiles.push_back(tile);
        if (status == kLockedWithoutButton) {
            // The null entry keeps `buttons` in step with `tiles`, so one index serves both.
            buttons.emplace_back();
            continue;
        }
        CaptionOptions caption;
        caption.label = langCN(status == 0 ? "langCN1001325" : status == 1 ? "langCN1001302" : "langCN1001339");
        auto button = display::createLabelButton(sys.btnSmallYellow, caption,
                                                 [this, buddy](UIButton&) { onSlotButton(buddy); });
        button->setName("buddyButton");
        // Centres the button on the tile's lower edge, half a tile below its middle.
        button->setPosition(numberX + 140, y - kTile / 2);
        grid->addChild(button, 2);
        buttons.push_back(button);
    }
    return grid;
}

// Status 2 sends the unlock request and stops there. Any other status that has a button, filled or
// open, goes on to the picker.
void FriendCardCtrl::onSlotButton(const Json& buddy)
{
    const Json& position = field(buddy, "position");
    if (readInt(buddy, "status") == kLockedWithButton) {
        sendRequest("cardunlock_buddies", engine::weakly(this, [](FriendCardCtrl& self, const Json&) { self.updateData(); }),
                    Json{{"position", position}});
        return;
    }
    // The picker takes this view's own size when `contentSize2` is not set.
    const engine::Size size = gameSys().contentSize2.value_or(getContentSize());
    // The picker sends this `parmter` with its list request and reuses `type` and `position` when
    // a card is chosen. The callback goes through `weakly`, not a bare `this`, as it runs later,
    // from the picker.
    auto picker = BaseCtrl::create<FirendSelectedCard>(
        size, Json{{"parmter", {{"team_type", 2}, {"type", 1}, {"position", position}}}},
        engine::weakly(this, [](FriendCardCtrl& self, const Json&) { self.updateData(); }));
    AppContext::get().frame().presenModelViewCtrl(picker);
}

void FriendCardCtrl::close()
{
    AppContext::get().frame().dismissModelViewCtrl(std::static_pointer_cast<engine::Node>(shared_from_this()));
}
