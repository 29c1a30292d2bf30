#include "app/frame/TabBarController.h"

#include "app/core/AppContext.h"
#include "app/core/AppGlobals.h"
#include "app/core/BaseCtrl.h"
#include "app/core/FrameServices.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

#include <string>

namespace {
constexpr float kBandCut = 60;     // the bar image's top part that screens may cover
constexpr float kPopDelay = 0.1f;
}  // namespace

TabBarController::TabBarController(engine::Size size, float barHeight, RootFactory roots, HeadVisibility head,
                                   std::function<void(int tab)> selectedCallback)
    : m_roots(std::move(roots)), m_head(std::move(head)), m_selectedCallback(std::move(selectedCallback))
{
    setContentSize(size);
    m_contentView = engine::Node::create<engine::Node>();
    addChild(m_contentView, 1);
    m_tabbar = engine::Node::create<engine::Node>();
    m_tabbar->setContentSize({size.width, barHeight});
    addChild(m_tabbar, 2);
    m_tabBarHeight = barHeight - kBandCut;
    computeSizes(size, m_tabBarHeight, gameSys().mainHeadHeight);
}

void TabBarController::computeSizes(engine::Size size, float tabBarHeight, float headHeight)
{
    const float w = size.width, h = size.height, t = tabBarHeight;
    GameSys& sys = gameSys();
    sys.contentSize1 = engine::Size{w, h - t + 1};
    sys.contentSize2 = engine::Size{w, h - t + headHeight};
    sys.contentSize3 = sys.contentSize2;
    sys.contentSize4 = engine::Size{w, h + 4 + headHeight};
    sys.contentSize5 = engine::Size{w, h};
    sys.contentSize6 = engine::Size{w, h - t + 10};
}

TabBarController::Placement TabBarController::placementFor(engine::Size screenSize) const
{
    const GameSys& sys = gameSys();
    const float t = m_tabBarHeight;
    const std::optional<engine::Size>* classes[] = {&sys.contentSize1, &sys.contentSize2, &sys.contentSize3,
                                                    &sys.contentSize4, &sys.contentSize5, &sys.contentSize6};
    const Placement byClass[] = {{t, {}, {}, true},    {t, false, {}, true}, {t, false, {}, true},
                                 {t - 4, {}, {}, true}, {0, {}, {}, true},    {t, {}, {}, true}};
    for (size_t i = 0; i < 6; ++i)
        if (*classes[i] && **classes[i] == screenSize)
            return byClass[i];
    return {0, false, false, false};
}

std::shared_ptr<engine::Node> TabBarController::setTabBarIndex(int tab, const Json& args)
{
    if (ALERT_SHOW() || !m_roots)
        return nullptr;
    if (tab == 0) {
        if (auto market = m_roots(0, args))
            AppContext::get().frame().presenModelViewCtrl(market);
        return nullptr;
    }
    for (auto& entry : m_stack)
        freeScreen(*entry.ctrl);
    m_stack.clear();
    AppContext::get().frame().netDataRequestFinish("goButtomTab" + std::to_string(tab));
    m_currentIndex = tab;
    auto root = m_roots(tab, args);
    if (root)
        pushController(root);
    if (m_selectedCallback)
        m_selectedCallback(tab);
    return root;
}

void TabBarController::pushController(std::shared_ptr<engine::Node> screen, bool headVisible, bool tabBarVisible)
{
    if (!screen)
        return;
    m_contentView->removeAllChildren(false);
    const Placement place = placementFor(screen->getContentSize());
    if (place.sized)
        m_contentView->setContentSize(screen->getContentSize());
    Entry entry{screen, place.y, place.head.value_or(headVisible), place.tabBar.value_or(tabBarVisible)};
    m_tabbar->setVisible(entry.tabBar);
    if (m_head)
        m_head(entry.head);
    screen->setPosition(0, 0);
    m_contentView->setPosition(0, entry.y);
    m_contentView->addChild(screen);
    if (!screen->isRunning())   // a running tree has just told the screen itself
        screen->onEnter();
    m_stack.push_back(std::move(entry));
}

void TabBarController::popCtrl()
{
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPopDelay), engine::CallFunc::create([this] { popController(); })}));
}

bool TabBarController::popController()
{
    if (m_stack.size() <= 1)
        return false;
    m_contentView->removeAllChildren(true);
    freeScreen(*m_stack.back().ctrl);
    m_stack.pop_back();
    reveal(m_stack.back());
    return true;
}

void TabBarController::popRootController()
{
    if (m_stack.size() <= 1)
        return;
    m_contentView->removeAllChildren(true);
    for (size_t i = 1; i < m_stack.size(); ++i)
        freeScreen(*m_stack[i].ctrl);
    m_stack.resize(1);
    reveal(m_stack.front());
}

void TabBarController::replaceCtrl(std::shared_ptr<engine::Node> screen)
{
    if (!screen)
        return;
    if (!m_stack.empty()) {
        freeScreen(*m_stack.back().ctrl);
        m_stack.pop_back();
    }
    pushController(std::move(screen));
}

void TabBarController::freeCustomData()
{
    stopAllActions();
    for (auto& entry : m_stack)
        freeScreen(*entry.ctrl);
    m_stack.clear();
    m_contentView->removeAllChildren(true);
}

std::shared_ptr<engine::Node> TabBarController::getTopCtrl() const
{
    return m_stack.empty() ? nullptr : m_stack.back().ctrl;
}

void TabBarController::reveal(const Entry& entry)
{
    m_contentView->setPosition(0, entry.y);
    m_tabbar->setVisible(entry.tabBar);
    if (m_head)
        m_head(entry.head);
    m_contentView->addChild(entry.ctrl);
    if (!entry.ctrl->isRunning())
        entry.ctrl->onEnter();
}

void TabBarController::freeScreen(engine::Node& screen)
{
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(&screen))
        ctrl->freeCustomData();
}
