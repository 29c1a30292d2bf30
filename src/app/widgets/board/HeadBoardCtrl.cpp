/*
 * Builds the shared shell of a board dialog in layers: the dim lies at z -1 and contentNode at z
 * 1, so what a subclass adds to that node stays above the dim. contentNode is created in init(),
 * not in the constructor, and is null until then.
 */
#include "app/widgets/board/HeadBoardCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/widgets/board/WorldGuildChannels.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"

HeadBoardCtrl::HeadBoardCtrl(engine::Size size, Json title, CloseHandler onClose)
    : m_size(size), m_title(std::move(title)), m_onClose(std::move(onClose))
{
}

void HeadBoardCtrl::init()
{
    BaseCtrl::init();
    const engine::Size screen = display::size();
    const engine::Vec2 centre{screen.width / 2, screen.height / 2};
    setContentSize(screen);

    // Brace initialisation does not turn a float into an integer implicitly, hence the cast; 128
    // of 255 is about half black.
    auto dim = Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, static_cast<uint8_t>(kDimAlpha)}, screen);
    addChild(dim, -1);

    contentNode = Node::create<engine::Node>();
    contentNode->setContentSize(m_size);
    contentNode->setAnchorPoint({0.5f, 0.5f});
    contentNode->setPosition(centre);
    addChild(contentNode, 1);

    // The close item always shows; it calls onClose when there is one.
    display::scale9MsgBg(this, m_size, m_title, {centre.x, centre.y + m_size.height / 2},
                         [this](engine::MenuItem&) {
                             if (m_onClose)
                                 m_onClose();
                         });

    setTouchOneByOne();
}

void HeadBoardCtrl::setDanmuData()
{
    setWorldGuildChannels();
}
