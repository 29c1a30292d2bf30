/*
 * Places the rules and ranking buttons at the top right and hangs two damage panels below them.
 * init builds everything and wires the buttons; after that setData feeds the total ranking and
 * setAtkData the summary of the latest attack. Both setters use panels made in init, so it must
 * run first.
 */
#include "app/raids/menus/RaidTopMenu.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/raids/panels/CurrentHurtRankView.h"
#include "app/raids/panels/TotalHurtRankView.h"
#include "app/raids/panels/WorldBossViews.h"
#include "app/raids/scene/RaidCtrl.h"
#include "app/widgets/board/RuleTipsCtrl.h"
#include "data/JsonRead.h"
#include "engine/menu/PictureButton.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"

RaidTopMenu::RaidTopMenu(RaidCtrl& raid) : m_raid(raid) {}

void RaidTopMenu::init()
{
    setName("topMenuNode");
    const engine::Size screen = m_raid.visibleSize;
    setContentSize(screen);

    m_rules = display::createControButton(kRulesImage);
    m_rules->setName("raidRules");
    const engine::Size rulesSize = m_rules->getContentSize();
    m_rules->setPosition(screen.width - kMargin - rulesSize.width / 2, screen.height - kButtonsDrop);
    const int kind = m_raid.variant().rulesKind;
    // The handler captures a copy of the kind and nothing of this menu.
    m_rules->addTouchUpInsideHandler([kind](engine::PictureButton&) {
        AppContext::get().frame().presenModelViewCtrl(
            RuleTipsCtrl::create(gameSys().contentSize1.value_or(display::size()), kind));
    });
    addChild(m_rules);

    m_ranking = display::createControButton(kRankingImage);
    m_ranking->setName("raidRanking");
    const engine::Size rankingSize = m_ranking->getContentSize();
    // Works leftwards from the rules button. On a screen 750 wide with both buttons 80 wide, the
    // rules centre is at 690 and this one at 690 - 40 - 20 - 40 = 590.
    const float rankingX = m_rules->getPositionX() - rulesSize.width / 2 - kMargin - rankingSize.width / 2;
    m_ranking->setPosition(rankingX, screen.height - kButtonsDrop);
    addChild(m_ranking);

    // Both panels hang by their top right corner below the ranking button.
    m_views = WorldBossViews::create(screen);
    addChild(m_views);
    const engine::Vec2 anchor{screen.width - kMargin,
                              screen.height - kButtonsDrop - rankingSize.height / 2 - kPanelsGap};
    m_current = m_views->showCurrentHurtRankView(anchor);
    m_total = m_views->showTotalHurtRankView(anchor);
    // The two panels share one anchor, so the total ranking starts hidden and leaves the place to
    // the summary.
    m_total->setVisible(false);
    // The button just shows the panel; pressing it while the ranking is open changes nothing.
    m_ranking->addTouchUpInsideHandler([this](engine::PictureButton&) { m_total->setVisible(true); });
}

void RaidTopMenu::setData(const Json& record)
{
    // A record without "top_list" keeps the ranking already shown.
    if (has(record, "top_list"))
        m_total->setData(field(record, "top_list"));
}

void RaidTopMenu::setAtkData(const Json& myAtk)
{
    m_current->setData(myAtk);
}
