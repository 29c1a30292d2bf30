#include "app/frame/MainFrameServices.h"

#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"

std::shared_ptr<BaseCtrl> MainFrameServices::liveMainScene()
{
    return MainScene::getInstance();
}

void MainFrameServices::presenModelViewCtrl(std::shared_ptr<engine::Node> view)
{
    if (auto scene = MainScene::getInstance())
        scene->presenModelViewCtrl(std::move(view));
}

void MainFrameServices::dismissModelViewCtrl()
{
    if (auto scene = MainScene::getInstance())
        scene->dismissModelViewCtrl();
}

void MainFrameServices::dismissAllModelViewCtrl()
{
    if (auto scene = MainScene::getInstance())
        scene->dismissAllModelViewCtrl();
}

std::shared_ptr<engine::Node> MainFrameServices::getViewCtrlByIndex(int index)
{
    auto scene = MainScene::getInstance();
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

void MainFrameServices::goPayCtrl()
{
    TabBarController::goPayCtrl();
}
