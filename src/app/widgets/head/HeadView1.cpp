/*
 * Lays out three groups of icon and value along the top bar, for stamina, fight value and premium
 * currency; refresh() copies the player record into the nodes that buildContent() made, so it must
 * run second.
 */
#include "app/widgets/head/HeadView1.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "app/widgets/head/HeadBarWidgets.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/ProgressBar.h"

void HeadView1::buildContent()
{
    const float y = kSize.height / 2 + 9;
    headbar::addIcon(*this, "chImage/ti.png", {36, 36}, {120, y});
    m_apBar = display::creaeProgress("uiHome/loading_ap_0.png", "uiHome/loading_ap_1.png");
    m_apBar->setScale(0.75f);
    m_apBar->setPosition({220, y});
    addChild(m_apBar);
    // Anchored at its right end, so longer text grows leftwards from x 300; the two other values
    // grow rightwards from 375 and 585.
    m_apLabel = headbar::addValueLabel(*this, 22, {1, 0.5f}, {300, y}, {90, 200, 255}, 2);
    headbar::addIcon(*this, "chImage/zhan.png", {36, 36}, {350, y});
    m_fight = headbar::addValueLabel(*this, 23, {0, 0.5f}, {375, y}, {255, 220, 60}, 2);
    headbar::addIcon(*this, "uiHome/ico_money_3.png", {40, 40}, {560, y});
    m_premium = headbar::addValueLabel(*this, 23, {0, 0.5f}, {585, y}, gameSys().purpleColor, 0);
}

void HeadView1::refresh()
{
    const Json& user = USER_DATA();
    headbar::showStamina(readObject(user, "ap1"), *m_apLabel, *m_apBar);
    m_fight->setString(display::valueText(field(user, "t_atk")));
    // An empty premium text is shown as 0, while the fight value goes in as it comes.
    const std::string premium = display::valueText(field(user, "v_money3"));
    m_premium->setString(premium.empty() ? "0" : premium);
}
