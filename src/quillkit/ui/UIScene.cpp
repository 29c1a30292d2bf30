/*
 * init creates the spinner; startIndicator and stopIndicator use it without a check, so init must
 * run first.
 */
#include "quillkit/ui/UIScene.h"

void UIScene::init()
{
    activity = Node::create<UIActivityIndicator>();
    activity->setPosition(0, 0);
    addChild(activity, kIndicatorDepth);
}

void UIScene::onExit()
{
    removeChildByTag(kBannerStackTag);
}

void UIScene::startIndicator(bool swallow)
{
    activity->startAni(swallow);
}

void UIScene::stopIndicator()
{
    activity->stopAni();
}
