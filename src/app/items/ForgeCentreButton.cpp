/*
 * Builds a tappable square and lays a plus picture and a caption over it as separate children, so
 * these two can be hidden without touching the button. init() has to run before
 * hiddenSpriteAndFont(), which uses both without a check.
 */
#include "app/items/ForgeCentreButton.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayText.h"

void ForgeCentreButton::init()
{
    engine::Node::init();
    UIButtonOptions options;
    options.scaleAble = 0;
    // Starts at minus half the size, so the square runs from -75 to 75 around the node's origin.
    m_button = UIButton::create({-kSize.width / 2, -kSize.height / 2, kSize.width, kSize.height}, m_onTap, options);
    m_button->setName("centreButton");
    addChild(m_button);
    m_plus = engine::Sprite::create("uiHome/btn_dzpl.png", {120, 120});
    m_plus->setName("plus");
    addChild(m_plus, 1);
    m_caption = display::newOutlinedLabel(langCN("langCN1001178"), 28, gameSys().yellowColor, 2);
    m_caption->setName("plusCaption");
    m_caption->setLetterSpacing(-4);
    m_caption->setPosition(0, -80);
    addChild(m_caption, 1);
}

// Despite the name, true shows the two and false hides them.
void ForgeCentreButton::hiddenSpriteAndFont(bool visible)
{
    m_plus->setVisible(visible);
    m_caption->setVisible(visible);
}
