/*
 * Builds big card art, full cards and the stage medallion as node trees from JSON records. A big
 * face centres its figure, scales itself and then applies the tag rules. A full card takes its
 * size from its shadow picture and adds its layers on top of it, using the big face as art for
 * role cards and role fragments. Layers whose field is missing are mostly left out rather than
 * replaced. The medallion keeps its moving parts in an inner node, so that the floating leaves the
 * outer node's own position to the caller.
 */
#include "app/widgets/face/DisplayBigFaces.h"

#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceFields.h"
#include "data/JsonRead.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/clip/StencilClip.h"
#include "engine/core/WeakBinding.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/shapes/ShapeNode.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayStars.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace display {

namespace {

// These codes must agree with the rows of CardKind, where bigImage and faceImage look them up.
constexpr int kRoleCard = 1;
constexpr int kRoleFragment = 11;
constexpr int kEquipFragment = 13;
constexpr int kPlaceholder = 100;

std::string idText(std::int64_t id) { return std::to_string(id); }

// The role card's figure: the layout of `skin` (else `ico`), then that of `ico`,
// then the flat picture.
void buildRoleFigure(BigFace& face, const Json& record, bool animate)
{
    const auto ico = FaceFields::id(record, "ico");
    const auto skin = FaceFields::id(record, "skin");
    // With neither field, id 0 goes through the same steps, so the face still gets a figure.
    std::int64_t id = skin ? *skin : ico.value_or(0);
    auto path = bigImage(kRoleCard, Json(id));
    // The id is reset along with the path, because the flat picture below uses it too. With `skin`
    // 7 and `ico` 3 the order is card_1_7.layout, card_1_3.layout, card_1_3.png; a skin without a
    // layout is not tried as a flat picture.
    if (!path || !engine::LayoutLoader::exists(*path)) {
        id = ico.value_or(0);
        path = bigImage(kRoleCard, Json(id));
    }
    if (path && engine::LayoutLoader::exists(*path)) {
        engine::LoadedLayout layout = engine::LayoutLoader::load(*path);
        face.figure = layout.node;
        // Kept even when not animated, so the caller can start it later.
        face.timeline = layout.timeline;
        face.fromLayout = true;
        if (animate && face.timeline)
            face.timeline->play(0, true);
        return;
    }
    face.figure = engine::Sprite::create("cardRole/card_1_" + idText(id) + ".png");
}

// Corners lie at 72, 144, 216, 288 and 360 degrees around the origin, so one points along the
// positive x axis. With radius 72 the first is at about (22.2, 68.5) and the last at (72, 0).
std::shared_ptr<engine::ShapeNode> pentagon(float radius)
{
    std::vector<engine::Vec2> corners;
    for (int i = 1; i <= 5; ++i) {
        const double angle = 72.0 * i * std::numbers::pi / 180.0;
        corners.emplace_back(static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle)));
    }
    auto shape = engine::Node::create<engine::ShapeNode>();
    shape->drawPolygon(corners, {1, 1, 1, 1}, 0, {1, 1, 1, 1});
    return shape;
}

}  // namespace

std::shared_ptr<BigFace> createBigFace(const Json& record, bool animate, const Json& show101And102,
                                       const Json& show301)
{
    auto face = engine::Node::create<BigFace>(show101And102, show301);
    const int kind = FaceFields::kind(record);
    // Role fragments (kind 11) take the other branch and so get their flat face picture, not a
    // layout.
    if (kind == kRoleCard) {
        buildRoleFigure(*face, record, animate);
    } else {
        auto id = FaceFields::id(record, "ui_ico");
        if (!id)
            id = FaceFields::id(record, "ico");
        const auto path = id ? faceImage(kind, Json(*id)) : std::nullopt;
        // A missing id or path still yields an empty sprite, because the lines below use the
        // figure without a null check.
        face->figure = path ? engine::Sprite::create(*path) : engine::Sprite::create();
    }
    // The scale is set on the face and not on the figure, so this size stays unscaled.
    const engine::Size size = face->figure->getContentSize();
    face->setContentSize(size);
    face->setAnchorPoint({0.5f, 0.5f});
    face->figure->setAnchorPoint({0.5f, 0.5f});
    face->figure->setPosition(size.width / 2, size.height / 2);
    face->addChild(face->figure);
    // A negative x scale mirrors around the anchor; with the anchor at the centre the art flips in
    // place. A figure 400 wide covers 500 either way.
    face->setScale(readInt(record, "fx") == 1 ? -BigFace::kScale : BigFace::kScale, BigFace::kScale);
    // The rules need the figure in place, since setTagVisible returns at once without one.
    face->show101And102();
    face->show301();
    return face;
}

std::shared_ptr<BigFace> createBigFaceAndInfo(const Json& record, bool animate, engine::Vec2 starPosition)
{
    auto face = createBigFace(record, animate);
    if (has(record, "star")) {
        auto stars = createStar(readInt(record, "star"), 3);
        // The stars are children of the scaled face, so the position is in its unscaled units: the
        // default (55, 90) lies 68.75 and 112.5 from the face's corner in its parent's units.
        stars->setPosition(starPosition);
        face->addChild(stars);
    }
    return face;
}

std::string bigImageBg(int kind, std::int64_t sort)
{
    // For `sort` 2, kind 100 gives "cardOther/card_default_equip_2.png" and other kinds
    // "uiCardBg/card_bg_2.png".
    return (kind == kPlaceholder ? "cardOther/card_default_equip_" : "uiCardBg/card_bg_") + idText(sort) + ".png";
}

std::shared_ptr<BigCard> createBigCard(const Json& record)
{
    auto card = engine::Node::create<BigCard>();
    auto shadow = engine::Sprite::create("uiCardBg/card_bg_shadow.png");
    // The card's size and the positions of its direct children at the edges and centre derive from
    // this picture, so a new shadow picture moves them all.
    const engine::Size size = shadow->getContentSize();
    const float w = size.width, h = size.height;
    card->setContentSize(size);
    card->setAnchorPoint({0.5f, 0.5f});
    shadow->setPosition(w / 2, h / 2);
    card->addChild(shadow);

    const int kind = FaceFields::kind(record);
    const auto sort = FaceFields::id(record, "sort");
    if (sort) {
        auto background = engine::Sprite::create(bigImageBg(kind, *sort));
        background->setPosition(w / 2, h / 2 - 1);
        card->addChild(background);
    }
    // Without `ico` the card has neither badge nor art.
    if (const auto ico = FaceFields::id(record, "ico")) {
        if (kind == kRoleFragment || kind == kEquipFragment) {
            auto badge = engine::Sprite::create(kind == kRoleFragment ? "uiCardBg/card_face_sub_1.png"
                                                                      : "uiCardBg/card_face_sub_2.png");
            // Anchored by its top left corner, so it sits 10 units in from the card's left and top
            // edges whatever its size.
            badge->setAnchorPoint({0, 1});
            badge->setPosition(10, h - 10);
            card->addChild(badge);
        }
        std::shared_ptr<engine::Node> art;
        if (kind == kRoleCard || kind == kRoleFragment) {
            // Shown at the big face's own scale of 1.25, while the pictures of other kinds stay at
            // their own size.
            art = createBigFace(record, true);
        } else {
            const auto path = bigImage(kind, Json(*ico));
            art = path ? engine::Sprite::create(*path) : engine::Sprite::create();
        }
        art->setPosition(w / 2, h / 2);
        card->addChild(art);
    }
    if (readInt(record, "super") == 1) {
        auto pattern = engine::Sprite::create("uiCardBg/card_bg_pat.png");
        pattern->setPosition(w / 2, h / 2);
        card->addChild(pattern);
        auto sweep = engine::Sprite::create();
        sweep->setFlippedX(true);
        sweep->setScale(2);
        const engine::Size patternSize = pattern->getContentSize();
        // The sweep is a child of the pattern, so it is centred by the pattern's size, not the
        // card's.
        sweep->setPosition(patternSize.width / 2, patternSize.height / 2);
        sweep->runAction(engine::RepeatForever::create(newAnimation("animation/kaipaisaoguang2.plist", 0.1f)));
        pattern->addChild(sweep);
    }
    if (has(record, "star")) {
        auto stars = createStar(readInt(record, "star"), 3);
        stars->setPosition(24, 22);
        card->addChild(stars);
    }
    const auto level = asInt64(field(record, "level"));
    // A missing, unreadable, zero or negative level adds no plate, and levelLabel stays null.
    // Without `sort` the plate is "card_bg_level_0.png".
    if (level && *level > 0) {
        auto plate = engine::Sprite::create("uiCardBg/card_bg_level_" + (sort ? idText(*sort) : std::string("0")) +
                                            ".png");
        plate->setPosition(w - 46, 46);
        card->addChild(plate);
        card->levelLabel = engine::CharMapLabel::create(idText(*level), "uiIcon/numeric_3.png", 25, 32, U'0');
        card->levelLabel->setAnchorPoint({0.5f, 0.5f});
        const engine::Size plateSize = plate->getContentSize();
        card->levelLabel->setPosition(plateSize.width / 2, plateSize.height / 2);
        plate->addChild(card->levelLabel);
    }
    return card;
}

std::shared_ptr<engine::Node> stageFace(const Json& stage, std::optional<float> delay)
{
    constexpr float kSide = 224;
    constexpr float kMiddle = kSide / 2;
    // Holds the parts that float together: background, portrait and frame. The shadow and stars go
    // on the outer node and do not rise with them.
    auto inner = engine::Node::create<engine::Node>();
    inner->setContentSize({kSide, kSide});
    if (const auto sort = FaceFields::id(stage, "sort")) {
        auto background = engine::Sprite::create("uiStage/stage_frame_bg_" + idText(*sort) + ".png");
        background->setPosition(kMiddle - 2, kMiddle + 7);
        inner->addChild(background);
    }
    auto clip = engine::StencilClip::create(pentagon(72));
    clip->setPosition(kMiddle, kMiddle + 9);
    if (const auto ico = FaceFields::id(stage, "ico")) {
        auto portrait = engine::Sprite::create("cardRole/card_1_" + idText(*ico) + "_face.png");
        portrait->setScale(1.1f);
        // Relative to the clip's origin, which is also the pentagon's centre.
        portrait->setPosition(0, 12);
        clip->addChild(portrait);
    }
    inner->addChild(clip);
    // Unlike the background and portrait, the frame is drawn even when its field is missing, with
    // number 1.
    const std::int64_t frame = FaceFields::id(stage, "frame").value_or(1);
    auto frameSprite = engine::Sprite::create("uiStage/stage_frame_" + idText(frame) + ".png");
    frameSprite->setPosition(kMiddle, kMiddle);
    inner->addChild(frameSprite);

    auto outer = engine::Node::create<engine::Node>();
    outer->setContentSize({kSide, kSide});
    outer->setAnchorPoint({0.5f, 0.5f});
    auto shadow = engine::Sprite::create("uiStage/stage_frame_shadow.png");
    shadow->setPosition(kMiddle, 30);
    // Order -1 puts the shadow behind the inner node.
    outer->addChild(shadow, -1);
    outer->addChild(inner);
    auto stars = createDarkStar(readInt(stage, "star"), readInt(stage, "t_star"), 8);
    stars->setName("stageStars");
    stars->setAnchorPoint({0.5f, 1});
    stars->setPosition(106, 24);
    outer->addChild(stars);

    // A delay of 0 still floats; an absent one leaves the medallion at rest.
    if (delay) {
        // One cycle is 0.2 + 1 + 1 = 2.2 s. The moves of +8 and -8 cancel and the shadow returns
        // to scale 1, so repeats do not drift; change both halves together.
        auto floating = engine::RepeatForever::create(engine::Sequence::create({
            engine::Delay::create(0.2f),
            engine::Spawn::create({engine::ActOn::create(inner, engine::MoveBy::create(1, {0, 8})),
                                   engine::ActOn::create(shadow, engine::ScaleTo::create(1, 0.8f))}),
            engine::Spawn::create({engine::ActOn::create(inner, engine::MoveBy::create(1, {0, -8})),
                                   engine::ActOn::create(shadow, engine::ScaleTo::create(1, 1))}),
        }));
        // The endless action is started by a call once the delay has passed, as its own action on
        // the outer node, so the sequence itself can finish.
        outer->runAction(engine::Sequence::create(
            {engine::Delay::create(*delay),
             engine::Call::create(
                 engine::weakly(outer.get(), [floating](engine::Node& node) { node.runAction(floating); }))}));
    }
    return outer;
}

}  // namespace display
