/*
 * Passes frame calls on to their owners: the live main scene for the modal stack, the tab
 * controller for tabs and screen stacks, and the home, guide and chat classes for much of the
 * rest. The scene is looked up afresh by the calls that need it, so no pointer to it is stored
 * here. Both popup builders end in presenModelViewCtrl, which puts their views on the same modal
 * stack. Calls aimed at one screen take a plain engine::Node and find its real type by
 * dynamic_cast.
 */
#include "app/frame/MainFrameServices.h"

#include "app/chat/BarrageCtrl.h"
#include "app/core/AppContext.h"
#include "app/core/BaseCtrl.h"
#include "app/core/popups/ViewRequestTaker.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/frame/GuideView.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/widgets/reward/CustomPopView.h"
#include "app/widgets/reward/RewardScreens.h"

std::shared_ptr<BaseCtrl> MainFrameServices::liveMainScene()
{
    return MainScene::getInstance();
}

void MainFrameServices::presenModelViewCtrl(std::shared_ptr<engine::Node> view)
{
    // Without a live scene the view is simply released when this call returns.
    if (auto scene = MainScene::getInstance())
        scene->presenModelViewCtrl(std::move(view));
}

void MainFrameServices::dismissModelViewCtrl()
{
    if (auto scene = MainScene::getInstance())
        scene->dismissModelViewCtrl();
}

void MainFrameServices::dismissModelViewCtrl(const std::shared_ptr<engine::Node>& view)
{
    if (auto scene = MainScene::getInstance())
        scene->dismissModelViewCtrl(view);
}

void MainFrameServices::dismissAllModelViewCtrl()
{
    if (auto scene = MainScene::getInstance())
        scene->dismissAllModelViewCtrl();
}

std::shared_ptr<engine::Node> MainFrameServices::getViewCtrlByIndex(int index)
{
    auto scene = MainScene::getInstance();
    // Null means either that no scene is live or that the index is outside the modal stack.
    return scene ? scene->getViewCtrlByIndex(index) : nullptr;
}

std::shared_ptr<engine::Node> MainFrameServices::setSelectedIndex(int tab, const Json& args)
{
    return TabBarController::setSelectedIndex(tab, args);
}

void MainFrameServices::pushCtrl(std::shared_ptr<engine::Node> screen)
{
    TabBarController::pushCtrl(std::move(screen));
}

void MainFrameServices::popRootCtrl()
{
    TabBarController::popRootCtrl();
}

void MainFrameServices::popCtrl()
{
    TabBarController::popCtrl();
}

void MainFrameServices::replaceCtrl(std::shared_ptr<engine::Node> screen)
{
    TabBarController::replaceCtrl(std::move(screen));
}

std::shared_ptr<engine::Node> MainFrameServices::getTopCtrl()
{
    return TabBarController::getTopCtrl();
}

void MainFrameServices::setTeamCentreButtonHandler(std::function<void(int button)> handler)
{
    TabBarController::setTeamCentreButtonHandler(std::move(handler));
}

void MainFrameServices::goPayCtrl()
{
    TabBarController::goPayCtrl();
}

void MainFrameServices::netDataRequestFinish(const std::string& pathOrHook)
{
    GuideView::netDataRequestFinish(pathOrHook);
}

void MainFrameServices::showGuide(int guideId)
{
    MainScene::showGuide(guideId);
}

void MainFrameServices::resetGuideState()
{
    GuideView::resetState();
}

void MainFrameServices::showBarrageMsgWithText(const Json& message, int kind)
{
    MainScene::showBarrageMsgWithText(message, kind);
}

void MainFrameServices::openHomePanel(engine::Node& icon, const Json& reply)
{
    HomeCtrl::openPanel(icon, reply);
}

void MainFrameServices::setLeftListData(const Json& channels)
{
    BarrageCtrl::setLeftListData(channels);
}

std::shared_ptr<engine::Node> MainFrameServices::selectTab(engine::Node& homeRoot, int feature, const Json& info)
{
    // Casting the address gives null for a root of another type, where a reference cast would
    // throw std::bad_cast.
    auto* home = dynamic_cast<HomeCtrl*>(&homeRoot);
    return home ? home->selectTab(feature, info) : nullptr;   // another root has no features
}

void MainFrameServices::scaleButtonClick(engine::Node& listScreen)
{
    // Works on BaseCtrl's virtual hook, so the list's concrete class need not be known here; other
    // nodes ignore the call.
    if (auto* screen = dynamic_cast<BaseCtrl*>(&listScreen))
        screen->saleButtonTapped();
}

void MainFrameServices::saleitemCallback(engine::Node& bagRoot)
{
    if (auto* screen = dynamic_cast<BaseCtrl*>(&bagRoot))
        screen->itemSaleTapped();
}

std::function<void()> MainFrameServices::requestPageData(engine::Node& view)
{
    // The screen's own request wins. An empty function means it has none, and the question then
    // goes on to m_logged.
    if (auto* screen = dynamic_cast<BaseCtrl*>(&view))
        if (auto ask = screen->pageRequest())
            return ask;
    return m_logged.requestPageData(view);
}

void MainFrameServices::presentBuyPropTips(const Json& content, ViewRequest request)
{
    // The popup belongs to the shops: built by name, then given the opener's request.
    auto view = AppContext::get().screens().create(screen::BuyPropTips, {std::nullopt, content});
    // The request must be in place before the view is presented, because presenting calls the
    // view's onEnter at once. If the registry gives null, the cast gives null too and the scene
    // ignores the empty view.
    if (auto* taker = dynamic_cast<ViewRequestTaker*>(view.get()))
        taker->setViewRequest(std::move(request));
    presenModelViewCtrl(std::move(view));
}

void MainFrameServices::presentCustomPopView(const Json& popup, bool readOnly, ViewRequest request)
{
    presenModelViewCtrl(RewardScreens::makeCustomPopView(popup, readOnly, std::move(request)));
}

void MainFrameServices::setHttpMsgWithText(const Json& message)
{
    BarrageCtrl::setHttpMsgWithText(message);
}
