/*
 * Sets up what the compact bars share and leaves their own content to two virtual methods. init
 * calls buildContent, then refresh, and from then on NEED_UPDATE_USER_DATA events call refresh
 * again until freeCustomData removes the listener. A tap opens a UserInfoView on the host.
 */
#include "app/widgets/head/CompactHeadBar.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/head/HeadBarWidgets.h"
#include "app/widgets/head/UserInfoView.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kPanelY = 65;
constexpr int kPanelDepth = 10;

}  // namespace

CompactHeadBar::CompactHeadBar(std::weak_ptr<engine::Node> host, engine::Size size)
    : m_host(std::move(host)), m_size(size)
{
}

void CompactHeadBar::init()
{
    BaseCtrl::init();
    // Needed before addTapButton, which sizes the button from the bar's content size.
    setContentSize(m_size);
    setIgnoreAnchorPointForPosition(false);   // hosts place the bar by its top centre
    auto bg = engine::Sprite::create("uiHome/home_top_sbg.png", m_size);
    bg->setPosition({m_size.width / 2, m_size.height / 2});
    addChild(bg);
    m_userFace = display::createFace(readObject(USER_DATA(), "face"));
    m_userFace->setScale(0.5f);
    m_userFace->setPosition({45, m_size.height / 2});
    addChild(m_userFace);

    // Both are pure virtual, so they run from init and not the constructor; refresh comes second
    // because it may use widgets that buildContent made.
    buildContent();
    refresh();
    m_listener = engine::Runtime::instance()->getEventDispatcher().addCustomEventListener(
        NEED_UPDATE_USER_DATA,
        engine::weakly(this, [](CompactHeadBar& self, const engine::NamedEvent&) { self.refresh(); }),
        1);

    m_tapButton = headbar::addTapButton(*this, [this] { openPanel(); });
}

void CompactHeadBar::openPanel()
{
    // The bar does not keep its host alive; once the host is gone a tap does nothing.
    auto host = m_host.lock();
    if (!host)
        return;
    auto panel = engine::Node::create<UserInfoView>();
    panel->setPosition({0, kPanelY});
    host->addChild(panel, kPanelDepth);
}

void CompactHeadBar::freeCustomData()
{
    if (m_listener) {
        engine::Runtime::instance()->getEventDispatcher().removeEventListener(m_listener);
        m_listener.reset();
    }
    BaseCtrl::freeCustomData();
}
