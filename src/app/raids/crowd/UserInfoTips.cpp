/*
 * Builds a small bubble for one player's record above a given point and opens that player's lineup
 * on request. The constructor just stores the screen size, the point and the record; init lays out
 * the close button, the bubble and its contents from them. The same record colours the name and
 * later travels to the lineup popup.
 */
#include "app/raids/crowd/UserInfoTips.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/scene/BossRoleRecord.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

UserInfoTips::UserInfoTips(engine::Size screen, engine::Vec2 point, Json record)
    : m_screen(screen), m_point(point), m_record(std::move(record))
{
}

void UserInfoTips::init()
{
    setName("userInfoTips");
    setContentSize(m_screen);
    // Stays at the default order, while the bubble is added at order 1 and so lies above it.
    auto close = UIButton::create({0, 0, m_screen.width, m_screen.height}, [this](UIButton&) { removeFromParent(); },
                                  UIButtonOptions{0, true});
    close->setName("tipsClose");
    addChild(close);

    // The stretched middle leaves a border of 20 on each side: 20 + 136 + 20 = 176 and 20 + 260 +
    // 20 = 300.
    auto bubble = display::scale9Sprite("uiStage/xq_dt.png", {0, 0, 176, 300}, {20, 20, 136, 260}, kBubbleSize);
    bubble->setName("tipsBubble");
    bubble->setAnchorPoint({0.5f, 0.5f});
    // The bubble is 150 high around its centre, so its lower edge lies 140 - 75 = 65 above the
    // point.
    bubble->setPosition(m_point + engine::Vec2{0, kRise});
    addChild(bubble, 1);
    auto name = display::newNickNameLabel(field(m_record, "nickname"), 21);
    // The player's own name is green; another's colour follows the sort of his face.
    const engine::Color3B colour = BossRoleRecord::isLocalPlayer(m_record)
                                       ? gameSys().greenColor
                                       : display::nickNameColor(field(field(m_record, "face"), "sort"));
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    // Within the 240 by 150 bubble the name sits at y 120, the line at 95 and the button at 45,
    // all centred on x 120.
    name->setPosition(kBubbleSize.width / 2, kBubbleSize.height - 30);
    bubble->addChild(name);
    auto line = engine::NineSliceSprite::create("uiHome/tip_fight_line.png", {}, {1.5f, 1.5f, 1, 1},
                                                {kBubbleSize.width - 30, 3});
    line->setAnchorPoint({0.5f, 0.5f});
    line->setPosition(kBubbleSize.width / 2, kBubbleSize.height - 55);
    bubble->addChild(line);
    CaptionOptions caption{langCN("langCN1001332")};
    auto lineup = display::createLabelButton(gameSys().btnMidGreen, caption, [this](UIButton&) { openLineup(); },
                                             UIButtonOptions{1, true});
    lineup->setName("tipsLineup");
    lineup->setPosition(kBubbleSize.width / 2, 45);
    bubble->addChild(lineup);
}

void UserInfoTips::openLineup()
{
    // The bubble stays open beneath the popup.
    ScreenRegistry::Request request;
    request.size = gameSys().contentSize2;
    request.args = {{"target", m_record}};
    // When the registry gives back no popup, nothing is presented.
    if (auto popup = AppContext::get().screens().create(screen::EnemyFormationCtrl, request))
        AppContext::get().frame().presenModelViewCtrl(popup);
}
