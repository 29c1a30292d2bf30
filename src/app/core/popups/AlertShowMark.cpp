#include "app/core/popups/AlertShowMark.h"

#include "app/core/state/AppGlobals.h"
#include "engine/core/Runtime.h"

void AlertShowMark::attach(engine::Node& dialog)
{
    ALERT_SHOW() = true;
    dialog.addChild(engine::Node::create<AlertShowMark>(++gameState().alertShowHolder()));
}

void AlertShowMark::onExit()
{
    engine::Node::onExit();
    // The dialog is still linked while it exits: look again at the next frame.
    std::weak_ptr<engine::Node> dialog;
    if (auto* parent = getParent())
        dialog = parent->weak_from_this();
    if (auto* runtime = engine::Runtime::instance())
        runtime->post([holder = m_holder, dialog] { settle(holder, dialog); });
}

void AlertShowMark::settle(int holder, const std::weak_ptr<engine::Node>& dialog)
{
    if (holder != gameState().alertShowHolder())
        return;   // a later dialog owns the flag
    const auto shown = dialog.lock();
    if (shown && shown->getScene())
        return;   // still on a scene, perhaps under a pushed one
    ALERT_SHOW() = false;
}
