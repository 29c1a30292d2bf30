/*
 * Builds the card from three centred layers, background, picture and word, stacked by the z-orders
 * 0, 1 and 2.
 */
#include "app/guild/war/GuiEmptyNode.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {

constexpr float kPictureWidth = 96;

}  // namespace

void GuiEmptyNode::init()
{
    Node::init();
    setContentSize(kCardSize);
    const engine::Vec2 centre{kCardSize.width / 2, kCardSize.height / 2};
    auto card = engine::Sprite::create("uiCardBg/card_face_bg_3_0.png", kCardSize);
    card->setPosition(centre);
    addChild(card, 0);
    auto picture = engine::Sprite::create("uiHome/jjc_kw.png", {96, 96});
    // Scaling by the width the picture really has makes it 96 wide: one of 192 gets 0.5. The lower
    // bound of 1 keeps a zero width from dividing.
    picture->setScale(kPictureWidth / std::max(1.f, picture->getContentSize().width));
    picture->setPosition(centre);
    addChild(picture, 1);
    auto word = display::newOutlinedLabel(Json(langCN("langCN10011")), gameSys().fontSize24, gameSys().whiteColor, 2);
    word->setName("emptyWord");
    word->setPosition(centre);
    addChild(word, 2);
}
