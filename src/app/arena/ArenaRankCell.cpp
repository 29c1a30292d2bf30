/*
 * Draws one leaderboard row and reports a tap on it by row index. init builds what outlives a row:
 * the touch button, the text labels and an empty content node. setData then fills the cell for one
 * row: it empties the content node, rebuilds background, rank and face inside it, and sets the
 * label texts. The kind given to the constructor decides which extra parts exist, the kind given
 * to setData how the value texts are formed, so both should get the same one. init must run before
 * setData, which uses its nodes unchecked.
 */
#include "app/arena/ArenaRankCell.h"

#include "app/arena/ArenaCell.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {
constexpr float kRankX = 75;
constexpr float kFaceX = 200;
constexpr float kFaceScale = 0.8f;
constexpr float kColumnX = 280;
constexpr float kValueRaise = 22;
constexpr float kNameDrop = 28;
constexpr float kUnrankedScale = 0.8f;
}  // namespace

ArenaRankCell::ArenaRankCell(engine::Size size, std::weak_ptr<engine::Node> ableBox, Tapped onTap, int kind)
    : m_size(size), m_ableBox(std::move(ableBox)), m_onTap(std::move(onTap)), m_kind(kind)
{
}

std::shared_ptr<engine::CharMapLabel> ArenaRankCell::createArtNumLabel(int tier)
{
    return ArenaCell::createArtNumLabel(tier);
}

void ArenaRankCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    UIButtonOptions options;
    options.scaleAble = 0;
    options.ableBox = m_ableBox;
    auto touch = UIButton::create(engine::Rect{0, 0, m_size.width, m_size.height},
                                  [this](UIButton&) {
                                      // The index is read at the tap, not when the button is made,
                                      // because a reused cell stands for another row by then.
                                      if (m_onTap)
                                          m_onTap(getIdx());
                                  },
                                  options);
    touch->setName("rowTouch");
    addChild(touch, -1);
    m_content = Node::create<engine::Node>();
    m_content->setName("contentNode");
    m_content->setContentSize({kContentWidth, m_size.height});
    // Centres the fixed-width content; a cell narrower than kContentWidth gets a negative x and
    // the content overhangs both sides equally.
    m_content->setPosition((m_size.width - kContentWidth) / 2, 0);
    addChild(m_content);

    const GameSys& sys = gameSys();
    // The labels hang on the cell, not on m_content, because setData removes the children of
    // m_content. Their x therefore adds the content's own x, which must be set before this point.
    m_fightNum = display::newOutlinedLabel(Json(""), 26, sys.yellowColor, 2);
    m_fightNum->setName("fight_Num");
    m_fightNum->setAnchorPoint({0, 0.5f});
    m_fightNum->setPosition(m_content->getPositionX() + kColumnX, m_size.height / 2 + kValueRaise);
    addChild(m_fightNum, 2);
    // Gets no position here, since its place depends on the caption's width, known in setData.
    m_scoreNumber = display::newOutlinedLabel(Json(""), 26, sys.whiteColor, 2);
    m_scoreNumber->setName("scoreNumber");
    m_scoreNumber->setAnchorPoint({0, 0.5f});
    addChild(m_scoreNumber, 2);
    m_name = display::newOutlinedLabel(Json(""), 28, sys.whiteColor, 2);
    m_name->setName("name");
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(m_content->getPositionX() + kColumnX, m_size.height / 2 - kNameDrop);
    addChild(m_name, 2);
    if (m_kind == 4) {
        m_serverName = display::newOutlinedLabel(Json(""), 26, sys.greenColor, 2);
        m_serverName->setName("serverName");
        // Anchored at its top right corner, so a longer name grows to the left: in a cell 700 wide
        // the text ends at x 670.
        m_serverName->setAnchorPoint({1, 1});
        m_serverName->setPosition(m_size.width - 30, m_size.height - 15);
        addChild(m_serverName, 2);
    } else if (m_kind == 3) {
        auto logo = engine::Sprite::create("uiHome/ico_logo_3.png", {120, 120});
        logo->setName("examLogo");
        logo->setPosition(m_size.width - 100, m_size.height / 2);
        addChild(logo, 1);
    }
}

void ArenaRankCell::setData(size_t /*index*/, const Json& row, int kind)
{
    m_content->removeAllChildren();
    m_row = row;
    const int tier = ArenaCell::tierOf(field(row, "bg"));
    auto background = ArenaCell::CreateBgSprite(tier);
    background->setTag(tier);
    background->setPosition(kContentWidth / 2, 0);
    m_content->addChild(background, -1);

    const Json& no = field(row, "no");
    // Number 0 gives the unranked picture, 7 gives the digit 7, and an absent place gives an empty
    // digit label.
    if (no.is_number() && toNumber(no) == 0) {    // the text "0" is drawn as a digit
        auto unranked = engine::Sprite::create("chImage/norank.png", {160, 60});
        unranked->setName("rankingSprite");
        unranked->setScale(kUnrankedScale);
        unranked->setPosition(kRankX, m_size.height / 2);
        m_content->addChild(unranked, 1);
    } else {
        auto digits = ArenaCell::createArtNumLabel(tier);
        digits->setString(isAbsent(no) ? "" : toText(no));
        digits->setAnchorPoint({0.5f, 0.5f});
        digits->setPosition(kRankX, m_size.height / 2);
        m_content->addChild(digits, 1);
    }

    const Json& face = field(row, "face");
    auto faceNode = display::createFace(face.is_object() ? face : Json::object());
    faceNode->setName("rowFace");
    faceNode->setScale(kFaceScale);
    faceNode->setPosition(kFaceX, m_size.height / 2);
    m_content->addChild(faceNode, 1);

    m_name->setString(readString(row, "nickname"));
    m_name->setColor(display::nickNameColor(field(face, "sort")));
    display::setWarKingLabel(row, m_name.get());

    std::string caption;
    std::string value;
    switch (kind) {
    // Without a score both texts stay empty, so the caption never stands alone; with score 250 the
    // caption is yellow and 250 follows in white.
    case 3:
        value = readString(row, "score");
        caption = value.empty() ? "" : langCN("langCN1001205");
        break;
    case 4:
        caption = langCN("langCN1001206");
        value = readString(row, "luckly_nums") + langCN("langCN1001207");
        if (const std::string server = readString(row, "sname"); !server.empty() && m_serverName)
            m_serverName->setString(server);
        break;
    // Power is joined to its caption in the one yellow label, and the white label is left empty.
    default:
        if (const std::string power = readString(row, "t_atk"); !power.empty())
            caption = langCN("langCN1001208") + power;
        break;
    }
    m_fightNum->setString(caption);
    m_scoreNumber->setString(value);
    // Must follow the caption's setString, as it measures the new text: a caption 80 wide puts the
    // value 85 to the right of the caption's start.
    m_scoreNumber->setPosition(m_fightNum->getPositionX() + m_fightNum->getContentSize().width + 5,
                               m_fightNum->getPositionY());
}
