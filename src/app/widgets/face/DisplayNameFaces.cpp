/*
 * Builds faces with text around them: name faces, list cells, faces with info, and material faces.
 * The builders measure the face or picture and place the labels from its size, with y counted up
 * from the node's bottom edge. The finished parts are also stored in the returned node's fields,
 * so callers can reach the face and labels without searching the children. Tap callbacks and
 * button options are moved on into the button.
 */
#include "app/widgets/face/DisplayNameFaces.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace display {

namespace {

constexpr float kNameRoom = 26;                   // below the face of a name face

// The name label of the name faces, `width` wide with the text centred.
std::shared_ptr<engine::Label> nameLabel(const Json& record, float fontSize, float width,
                                         std::optional<engine::Color3B> color)
{
    auto label = newLabel(Json(nameText(field(record, "name"))), fontSize);
    label->setDimensions({width, 0});
    label->setHorizontalAlignment(engine::TextHAlign::Centre);
    label->setLetterSpacing(-2);
    if (color) {
        label->setColor(*color);
    } else {
        label->setColor(nickNameColor(field(record, "sort")));
        label->enableOutline(2, engine::Label::kBlack);
    }
    return label;
}

// Lays out a face (or button) with its name below it; `size` is its unscaled size.
std::shared_ptr<NameFace> nameFaceAround(std::shared_ptr<engine::Node> face, engine::Size size, const Json& record,
                                         float scale, float fontSize, std::optional<engine::Color3B> color)
{
    // The node follows the scaled face: 118 x 118 at scale 0.5 gives 59 x 59 for the face and 59 x
    // 85 for the node.
    const float width = size.width * scale;
    const float height = size.height * scale;
    auto node = engine::Node::create<NameFace>();
    node->setContentSize({width, height + kNameRoom});
    node->setAnchorPoint({0.5f, 0.5f});
    face->setScale(scale);
    // placed by its bottom centre, whatever its own anchor
    const engine::Vec2 anchor = face->getAnchorPoint();
    // For a face 100 x 100 after scaling, anchor (0.5, 0.5) gives (50, 76) and anchor (0, 0) gives
    // (0, 26); both cover the same area above the name strip.
    face->setPosition(width / 2 + (anchor.x - 0.5f) * width, kNameRoom + anchor.y * height);
    node->addChild(face);
    node->face = face;

    auto label = nameLabel(record, fontSize, width, color);
    label->setAnchorPoint({0.5f, 1});
    // The label's top at 24 leaves 2 units free below the face, which starts at kNameRoom.
    label->setPosition(width / 2, 24);
    node->addChild(label);
    node->nameLabel = label;
    return node;
}

std::shared_ptr<engine::Label> infoStyleLabel(const Json& record, const char* key, float fontSize)
{
    auto label = newLabel(Json(nameText(field(record, key))), fontSize);
    label->setColor(nickNameColor(field(record, "sort")));
    label->enableOutline(2, engine::Label::kBlack);
    label->setLetterSpacing(-2);
    return label;
}

}  // namespace

std::shared_ptr<::FaceButton> FaceButton(const Json& record, UIButton::Callback onTap, UIButtonOptions options)
{
    // The leading :: names the class; inside this namespace the plain name means this function.
    return ::FaceButton::create(record, std::move(onTap), std::move(options));
}

std::shared_ptr<NameFace> createNameFace(const Json& record, float scale, float fontSize,
                                         std::optional<engine::Color3B> color)
{
    auto face = createFace(record);
    // Read before the move in the next line, which leaves `face` empty.
    const engine::Size size = face->getContentSize();
    return nameFaceAround(std::move(face), size, record, scale, fontSize, color);
}

std::shared_ptr<NameFace> createNameFaceButton(const Json& record, float scale, float fontSize,
                                               std::optional<engine::Color3B> color, UIButton::Callback onTap,
                                               UIButtonOptions options)
{
    auto button = FaceButton(record, std::move(onTap), std::move(options));
    const engine::Size size = button->getContentSize();
    return nameFaceAround(std::move(button), size, record, scale, fontSize, color);
}

std::shared_ptr<NameFace> createNameFaceItem(const Json& record, const NameFaceItemOptions& options,
                                             UIButton::Callback onTap, UIButtonOptions buttonOptions, float gap)
{
    constexpr engine::Size kCell{118, 160};
    auto node = engine::Node::create<NameFace>();
    node->setContentSize(kCell);
    // The conditional gives a temporary whose life this reference extends to the end of the
    // method. A record that is not an object counts as an empty one, so the cell still gets its
    // face and label.
    const Json& shown = record.is_object() ? record : Json::object();

    std::shared_ptr<engine::Node> face;
    // Without `isbt` the callback and button options have no effect.
    if (options.isbt) {
        auto button = FaceButton(shown, std::move(onTap), std::move(buttonOptions));
        button->data = shown;
        face = button;
    } else {
        face = createFace(shown);
    }
    const float height = face->getContentSize().height;
    face->setAnchorPoint({0.5f, 0.5f});
    // The unscaled face touches the cell's top, and scaling then shrinks it towards its centre. A
    // 121 high button has its centre at 99.5; at scale 0.8 it spans 51.1 to 147.9.
    face->setPosition(kCell.width / 2, kCell.height - height / 2);
    face->setScale(options.facescale);
    node->addChild(face);
    node->face = face;

    const Json& text = has(shown, "rate") ? field(shown, "rate") : field(shown, "name");
    auto label = newLabel(Json(nameText(text)), options.fontSize);
    label->setDimensions({kCell.width, 60});
    label->setAlignment(engine::TextHAlign::Centre, engine::TextVAlign::Centre);
    label->setLetterSpacing(options.kerning);
    label->enableShadow(engine::Label::kBlack, {0, -2});
    // The outline depends on this option alone; unlike in nameLabel, a given colour does not
    // remove it.
    if (options.outline > 0)
        label->enableOutline(options.outline, engine::Label::kBlack);
    label->setColor(options.color.value_or(nickNameColor(field(shown, "sort"))));
    // Read after position and scale are set, so the label follows the drawn face: in the example
    // above, 51.1 less the default gap of 24 puts it at 27.1.
    const float lowest = face->getBoundingBox().minY();
    label->setPosition(kCell.width / 2, lowest - gap);
    node->addChild(label);
    node->nameLabel = label;
    return node;
}

std::shared_ptr<NameFace> createNameFaceWithInfo(const Json& record, float scale, float fontSize,
                                                 UIButton::Callback onTap, UIButtonOptions options)
{
    auto node = engine::Node::create<NameFace>();
    // Both labels are built first because the layout stacks upwards from the info, and their
    // measured heights decide where the button goes.
    auto info = infoStyleLabel(record, "info", fontSize);
    auto name = infoStyleLabel(record, "name", fontSize);
    auto button = FaceButton(record, std::move(onTap), std::move(options));
    button->data = record;
    button->setScale(scale);

    const engine::Size faceSize = button->getContentSize();
    const float width =
        std::max({faceSize.width, info->getContentSize().width, name->getContentSize().width});
    info->setAnchorPoint({0.5f, 0});
    info->setPosition(width / 2, 0);
    // With both labels 24 high and a 121 button at scale 1, the name starts at 27, the face at 58,
    // the button's centre is at 118.5 and the node is 179 high.
    const float nameBase = info->getContentSize().height + 3;
    name->setAnchorPoint({0.5f, 0});
    name->setPosition(width / 2, nameBase);
    const float faceBase = nameBase + name->getContentSize().height + 7;
    button->setPosition(width / 2, faceBase + faceSize.height * scale / 2);   // anchored at its centre
    node->setContentSize({width, faceBase + faceSize.height});
    node->addChild(info);
    node->addChild(name);
    node->addChild(button);
    node->face = button;
    node->nameLabel = name;
    return node;
}

std::shared_ptr<StuffFace> createStuffFace(const Json& material, int colorKind, UIButton::Callback onTap)
{
    const GameSys& sys = gameSys();
    auto node = engine::Node::create<StuffFace>();
    auto picture = createFaceIcoSprite(material);
    // The picture's size sets the node's size and places the ring, plate, counts and button, so it
    // is measured before they are built.
    const engine::Size size = picture->getContentSize();
    node->setContentSize(size);
    node->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(size.width / 2, size.height / 2);
    node->addChild(picture);

    auto ring = engine::Sprite::create("uiHome/ypan" + std::to_string(colorKind) + "_4.png");
    ring->setPosition(size.width / 2, size.height / 2);
    node->addChild(ring);

    node->nameBgSprite = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    // The plate's position lies 25 above the picture's top edge, outside the node's content size.
    node->nameBgSprite->setPosition(size.width / 2, size.height + 25);
    node->addChild(node->nameBgSprite);
    node->title = createLabelColor(colorKind);
    node->title->setString(nameText(field(material, "name")));
    const engine::Size plate = node->nameBgSprite->getContentSize();
    // The title is a child of the plate, so it is centred in the plate's units.
    node->title->setPosition(plate.width / 2, plate.height / 2);
    node->nameBgSprite->addChild(node->title);

    const double owned = readNumber(material, "i_num", 0);
    const double needed = readNumber(material, "need_num", 0);
    node->num = newLabel(numberText(owned) + "/" + numberText(needed), 26);
    node->num->setLetterSpacing(-3);
    node->num->enableOutline(2, engine::Label::kBlack);
    // Missing counts are read as 0. Equal counts, 0 and 0 included, keep the label's own colour.
    if (owned < needed)
        node->num->setColor(sys.redColor2);
    node->num->setPosition(size.width / 2, 0);
    node->addChild(node->num);

    // The tap area is the picture's rectangle and does not take in the name plate above it.
    node->button = UIButton::create({0, 0, size.width, size.height}, std::move(onTap));
    node->button->data = material;
    node->addChild(node->button);
    return node;
}

}  // namespace display
