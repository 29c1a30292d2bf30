/*
 * Draws the player's figures from USER_DATA() on one bar that is registered as the live one. init
 * builds the widgets with empty text, registers the bar and then runs both refreshers, which fill
 * the text in. The refreshers split the data: refreshAp draws stamina, level and EXP, while
 * updateData draws the rest and passes on the red dot count. The static entry points look the live
 * bar up on each call, and the red dot sink sits in module state, so it can be set without a bar.
 */
#include "app/frame/headView/HomeHeadView.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/FrameState.h"
#include "app/frame/HomeCtrl.h"
#include "app/widgets/head/HeadBarWidgets.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/ProgressBar.h"

namespace {

constexpr engine::Size kBarSize{750, 120};

}  // namespace

HomeHeadView::HomeHeadView(std::string background) : m_background(std::move(background)) {}

void HomeHeadView::init()
{
    Node::init();
    // Drops the earlier registration first, so the static refreshers find no bar until this one is
    // held below.
    AppContext::get().live().forget<HomeHeadView>();
    auto bg = engine::Sprite::create(m_background, kBarSize);
    bg->setAnchorPoint({0, 0});
    addChild(bg);
    const engine::Size size = bg->getContentSize();
    setContentSize(size);

    m_nickName = display::newNickNameLabel("", 24);
    m_nickName->setAnchorPoint({0, 0.5f});
    m_nickName->setPosition({140, size.height - 30});
    addChild(m_nickName);

    auto lvIcon = engine::Sprite::create("uiHome/home_ico_lv.png", {40, 30});
    lvIcon->setPosition({160, size.height - 70});
    addChild(lvIcon);
    m_level = engine::CharMapLabel::create("", "uiIcon/numeric_1.png", 18, 26, U'0');
    m_level->setAnchorPoint({0, 0.5f});
    m_level->setPosition({185, size.height - 70});
    addChild(m_level);
    m_expBar = display::creaeProgress("uiHome/loading_exp_bg.png", "uiHome/loading_exp_yellow.png");
    m_expBar->setPosition({200, size.height - 95});
    addChild(m_expBar);

    const float moneySizes[3] = {24, 24, 25};
    // Columns are 140 apart: the icons are centred at x 330, 470 and 610, and each amount starts
    // 25 to the right of its icon's centre.
    for (int i = 0; i < 3; ++i) {
        auto icon = engine::Sprite::create("uiHome/ico_money_" + std::to_string(i + 1) + ".png", {40, 40});
        icon->setPosition({330.0f + 140 * i, size.height - 30});
        addChild(icon);
        m_money[i] = display::newLabel("", moneySizes[i]);
        m_money[i]->setAnchorPoint({0, 0.5f});
        m_money[i]->setPosition({355.0f + 140 * i, size.height - 30});
        m_money[i]->setColor(i == 2 ? gameSys().purpleColor : gameSys().yellowColor);
        addChild(m_money[i]);
    }

    m_apBar = display::creaeProgress("uiHome/loading_ap_0.png", "uiHome/loading_ap_1.png");
    m_apBar->setScaleX(0.75f);
    m_apBar->setPosition({420, 20});
    addChild(m_apBar);
    m_apLabel = headbar::addValueLabel(*this, 22, {1, 0.5f}, {500, 20}, {90, 200, 255}, 2);
    m_fight = headbar::addValueLabel(*this, 23, {0, 0.5f}, {560, 20}, {255, 220, 60}, 2);

    // Must come before updateAp, which reaches the bar through this registration and would
    // otherwise skip it, leaving stamina, level and EXP blank.
    AppContext::get().live().hold(std::static_pointer_cast<HomeHeadView>(shared_from_this()));
    updateAp();
    updateData();
}

// The raw pointer does not keep the bar alive, so look it up again instead of storing it.
HomeHeadView* HomeHeadView::live()
{
    return AppContext::get().live().get<HomeHeadView>().get();
}

void HomeHeadView::setRedDotSink(RedDotSink sink)
{
    moduleState<HomeHeadState>().redDotSink = std::move(sink);
}

void HomeHeadView::updateAp()
{
    if (auto bar = AppContext::get().live().get<HomeHeadView>())
        bar->refreshAp();
}

void HomeHeadView::updateOtheData()
{
    if (auto bar = AppContext::get().live().get<HomeHeadView>())
        bar->updateData();
}

// Level and EXP are redrawn here and not in updateData, so a change to them needs updateAp.
// `i_exp` is passed on unscaled as a percentage: 45 means 45 percent.
void HomeHeadView::refreshAp()
{
    const Json& user = USER_DATA();
    headbar::showStamina(readObject(user, "ap1"), *m_apLabel, *m_apBar);
    m_level->setString(display::valueText(field(user, "v_level")));
    m_expBar->progress->setPercentage(static_cast<float>(readNumber(user, "i_exp", 0)));
}

void HomeHeadView::updateData()
{
    const Json& user = USER_DATA();
    m_nickName->setString(display::nameText(field(user, "nickname")));
    for (int i = 0; i < 3; ++i)
        m_money[i]->setString(display::valueText(field(user, "v_money" + std::to_string(i + 1))));
    display::setWarKingLabel(user, m_nickName.get());
    m_fight->setString(numberText(readNumber(user, "t_atk", 0)));

    const Json& face = readObject(user, "face");
    const int ico = readInt(face, "ico", 0);
    const int vip = readInt(face, "vip", 0);
    // The face is rebuilt just when its picture or vip level differs from the one shown. The null
    // test matters on the first call: a user with ico 0 and vip 0 equals the initial fields and
    // would otherwise get no face.
    if (!m_userFace || ico != m_faceIco || vip != m_faceVip) {
        if (m_userFace)
            m_userFace->removeFromParent();
        m_userFace = display::createFace(face, Json{{"shadow", 1}});
        m_userFace->setPosition({70, getContentSize().height / 2});
        addChild(m_userFace, 1);
        m_faceIco = ico;
        m_faceVip = vip;
    }

    const RedDotSink sink = moduleState<HomeHeadState>().redDotSink;   // a copy: the call may reset the state
    if (sink)
        sink(kMallTab, readInt(readObject(user, "remind"), "shop", 0));
    HomeCtrl::msgIndex1();
}
