/*
 * Draws one selectable emblem: a face, a check mark that starts hidden, and a tap area on top that
 * hands the record's `ico` to the callback. The node doesn't mark itself when tapped. EmblemStrip
 * switches the marks through check(), so one place decides the selection.
 */
#include "app/guild/joining/EmblemHead.h"

#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kCheckMark = "uiHome/checked.png";

}  // namespace

// m_ico is read out of m_record, so m_record must stay declared before it. A record that is no
// object becomes an empty one.
EmblemHead::EmblemHead(Json record, std::function<void(const Json& ico)> onTap, std::weak_ptr<engine::Node> ableBox)
    : m_record(record.is_object() ? std::move(record) : Json::object()), m_ico(field(m_record, "ico")),
      m_onTap(std::move(onTap)), m_ableBox(std::move(ableBox))
{
}

void EmblemHead::init()
{
    Node::init();
    auto face = display::createFace(m_record, Json{{"shadow", 1}});
    const engine::Size size{FaceCard::kBareSide, FaceCard::kBareSide};
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    face->setPosition(size.width / 2, size.height / 2);
    addChild(face);

    m_check = engine::Sprite::create(kCheckMark, {40, 40});
    m_check->setName("emblemCheck");
    m_check->setPosition(size.width - 15, 15);
    m_check->setVisible(false);
    addChild(m_check, 2);

    UIButtonOptions options;
    options.scaleAble = 0;
    options.ableBox = m_ableBox;
    m_tap = UIButton::create({0, 0, size.width, size.height}, [this](UIButton&) {
        if (m_onTap)
            m_onTap(m_ico);
    }, options);
    m_tap->setName("emblemTap");
    addChild(m_tap, 3);
}
