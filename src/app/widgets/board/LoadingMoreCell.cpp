/*
 * Builds a tappable table row whose size and caption are fixed at construction, while its child
 * nodes are made in init(). A tap passes from the button to the stored callback, and an empty
 * callback leaves the row visible but inert.
 */
#include "app/widgets/board/LoadingMoreCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayLabelStyle.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

LoadingMoreCell::LoadingMoreCell(engine::Size size, TapCallback onTap, std::string text)
    : m_size(size), m_onTap(std::move(onTap)), m_text(text.empty() ? langCN("langCN1001241") : std::move(text))
{
}

void LoadingMoreCell::init()
{
    TableViewCell::init();
    setContentSize(m_size);

    m_button = UIButton::create({0, 0, m_size.width, m_size.height}, [this](UIButton& button) {
        if (m_onTap)
            m_onTap(button);
    });
    // The bar keeps its picture's size and sits at the bottom centre; the tap area comes from the
    // button's rectangle, not from the picture.
    auto bar = engine::Sprite::create("uiHome/list_item_bg_more.png");
    bar->setAnchorPoint({0.5f, 0});
    bar->setPosition(m_size.width / 2, 0);
    m_button->addChild(bar);
    addChild(m_button);

    auto label = display::newLabel(Json(m_text), 40, gameSys().fontBold);
    label->setColor(gameSys().whiteColor);
    label->enableOutline(3, engine::Label::kBlack);
    label->enableShadow(display::kBrownShadow, {0, -2});
    label->setPosition(m_size.width / 2, m_size.height / 2);
    addChild(label);
}
