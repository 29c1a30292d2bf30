/*
 * Builds one reward row for a table. init() lays down the lasting parts, the background, the
 * content node and the title, and setData() fills them, again and again as the table reuses the
 * cell. The faces stand under one holder, m_awardInfo, which is replaced as a whole with each
 * valid row, so faces of two rows never mix. createAwardInfo() makes a single face with its name
 * and touches no cell state.
 */
#include "app/arena/ArenaAwardCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayText.h"

namespace {
constexpr engine::Size kBackground{698, 180};
constexpr float kTitleLeft = 26;
constexpr float kTitleAbove = 6;
constexpr float kNameDrop = 25;
}  // namespace

ArenaAwardCell::ArenaAwardCell(engine::Size size) : m_size(size) {}

void ArenaAwardCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    auto background = engine::Sprite::create("uiHome/list_item_bg.png", kBackground);
    background->setName("awardRowBackground");
    background->setAnchorPoint({0.5f, 0});
    background->setPosition(m_size.width / 2, 0);
    // Depth -1 keeps the background behind the faces in m_content, and the title at 1 is drawn
    // over both.
    addChild(background, -1);
    m_content = Node::create<engine::Node>();
    m_content->setContentSize({m_size.width, m_size.height - 5});
    m_content->setPosition(0, -5);
    addChild(m_content);
    m_title = display::newOutlinedLabel(Json(""), 28, gameSys().redColor, 1);
    m_title->setName("awardTitle");
    m_title->setAnchorPoint({0, 0});
    // The caption stands above the background, not on it: a height of 180 puts its lower edge at
    // 186.
    m_title->setPosition(kTitleLeft, background->getContentSize().height + kTitleAbove);
    addChild(m_title, 1);
}

std::shared_ptr<engine::Node> ArenaAwardCell::createAwardInfo(const Json& item, UIButton::Callback onTap,
                                                              const UIButtonOptions& uiOpts)
{
    if (!item.is_object())
        return nullptr;
    auto holder = engine::Node::create<engine::Node>();
    holder->setName("awardInfoItem");
    holder->setContentSize({FaceButton::kSide, FaceButton::kSide});
    auto face = display::FaceButton(item, std::move(onTap), uiOpts);
    // The tap handler receives just the button, so the board's showTip() reads the item back from
    // here.
    face->data = item;
    face->setName("awardFace");
    face->setPosition(FaceButton::kSide / 2, FaceButton::kSide / 2);
    holder->addChild(face);
    auto name = display::newOutlinedLabel(display::nameText(field(item, "name")), 20, gameSys().yellowColor, 2);
    name->setName("awardName");
    name->setLetterSpacing(-3);
    // The holder is as large as the face, so the negative y puts the name below it.
    name->setPosition(FaceButton::kSide / 2, -kNameDrop);
    holder->addChild(name);
    return holder;
}

void ArenaAwardCell::setData(const Json& row, const UIButton::Callback& onTap, const UIButtonOptions& uiOpts)
{
    if (!row.is_object())
        return;
    if (m_awardInfo)
        m_awardInfo->removeFromParent();
    m_title->setString(display::nameText(field(row, "title")));
    m_awardInfo = Node::create<engine::Node>();
    m_awardInfo->setName("awardInfo");
    const Json& awards = readArray(row, "award");
    for (size_t i = 0; i < awards.size(); ++i) {
        // onTap is copied for each face, since createAwardInfo() moves its argument into the
        // button.
        auto info = createAwardInfo(awards[i], onTap, uiOpts);
        if (!info)
            continue;
        // The index counts skipped entries too, so an entry that is not an object leaves a gap:
        // entry 2 stands at 10 + 135 * 2 = 280 whether or not entry 1 got a face.
        info->setPosition(kFaceLeft + kFaceStep * static_cast<float>(i), kFaceY);
        m_awardInfo->addChild(info);
    }
    m_content->addChild(m_awardInfo);
}
