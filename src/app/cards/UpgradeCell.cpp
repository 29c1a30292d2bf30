/*
 * Builds the two-column rows of the material list. Each setter hands its slot to replace, which
 * removes the old button, builds a new one through createEquip and tags it; the setter then names
 * and places the result. Buttons are built afresh on each call, so a recycled row carries nothing
 * over from the materials it showed before.
 */
#include "app/cards/UpgradeCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr engine::Size kItemSize{340, 126};

}  // namespace

std::shared_ptr<UpgradeCell> UpgradeCell::create()
{
    return engine::Node::create<UpgradeCell>();
}

std::shared_ptr<UIButton> UpgradeCell::createEquip(const Json& material, const Handler& handler,
                                                   const std::weak_ptr<engine::Node>& bounding)
{
    const GameSys& sys = gameSys();
    UIButtonOptions options;
    options.scaleAble = 0;
    options.ableBox = bounding;
    auto item = UIButton::newButton(
        "uiHome/list_item_sbg.png", [handler](UIButton& button) { if (handler) handler(button); }, options,
        kItemSize);
    const engine::Size size = item->getContentSize();

    auto face = display::createFace(material, Json{{"shadow", 1}});
    face->setName("face");
    face->setAnchorPoint({0, 0});
    face->setPosition(-2, 8);
    item->addChild(face, 1);
    // The text column starts 10 past the face's right edge: a face 110 wide gives -2 + 110 + 10 =
    // 118.
    const float left = -2 + face->getContentSize().width + 10;

    // The floor of 1 keeps the plate's width positive beside a very wide face.
    const float plateWidth = std::max(1.f, size.width - 18 - left);
    auto plate = display::scale9Dark1Bg({plateWidth, 40});
    plate->setPosition(left, size.height - 15 - 40);
    item->addChild(plate, 1);
    auto name = display::newNickNameLabel(field(material, "name"), 24);
    name->setTextColor({display::nickNameColor(field(material, "sort")), 255});
    name->setName("nameLabel");
    name->setAnchorPoint({0, 1});
    name->setPosition(5, 40 - 8);
    plate->addChild(name);

    auto exp = display::newOutlinedLabel("EXP", 24, sys.blueColor, 2, sys.fontBold);
    exp->enableShadow();
    exp->setAnchorPoint({0, 0});
    exp->setPosition(left, 24);
    item->addChild(exp, 1);
    auto value = display::newLabel(Json(readInt(material, "exp")), 30);
    value->setTextColor({sys.blackColor, 255});
    value->setName("expLabel");
    value->setAnchorPoint({0, 0});
    value->setPosition(left + 73, 18);
    item->addChild(value, 1);

    auto check = engine::Sprite::create("uiHome/ico_checked.png");
    check->setName("stateSprite");
    check->setPosition(size.width - 200, size.height / 2);
    // The mark is read from the material, so an item rebuilt by scrolling or a reload still shows
    // its pick.
    check->setVisible(readBool(material, "selectedState"));
    item->addChild(check, 2);
    return item;
}

std::shared_ptr<UIButton> UpgradeCell::replace(std::shared_ptr<UIButton>& slot, const Json& material,
                                               const Handler& handler, int tag,
                                               const std::weak_ptr<engine::Node>& bounding)
{
    // The old button goes even when no material follows; otherwise a recycled row would keep a
    // stale item in its empty half.
    if (slot) {
        slot->removeFromParent();
        slot.reset();
    }
    // Null tells the setters that there is nothing to name or place.
    if (!material.is_object())
        return nullptr;
    slot = createEquip(material, handler, bounding);
    slot->setTag(tag);
    addChild(slot);
    return slot;
}

void UpgradeCell::setleftItem(const Json& material, const Handler& handler, int tag,
                              const std::weak_ptr<engine::Node>& bounding)
{
    if (auto item = replace(leftItem, material, handler, tag, bounding)) {
        item->setName("leftItem");
        item->setAnchorPoint({1, 0});
        // The two items meet around the middle with a gap of 4: in a row 680 wide the left one
        // ends at 338 and the right one starts at 342.
        item->setPosition(getContentSize().width / 2 - 2, 0);
    }
}

void UpgradeCell::setRightItem(const Json& material, const Handler& handler, int tag,
                               const std::weak_ptr<engine::Node>& bounding)
{
    if (auto item = replace(rightItem, material, handler, tag, bounding)) {
        item->setName("rightItem");
        item->setAnchorPoint({0, 0});
        item->setPosition(getContentSize().width / 2 + 2, 0);
    }
}
