/*
 * Fills a leaderboard row on top of what RankRowCell draws. The labels are made once in init, and
 * setData then changes their texts each time the cell gets a record, so init must have run first.
 * The kind given to the constructor decides which extra nodes exist, while the kind given to
 * setData decides which fields are read.
 */
#include "app/widgets/rank/ArenaRankCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/rank/RankTier.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {
// Raised 22 above the row's middle, the value line clears the name, which RankRowCell hangs 28
// below it.
constexpr float kValueRaise = 22;
}  // namespace

ArenaRankCell::ArenaRankCell(engine::Size size, std::weak_ptr<engine::Node> ableBox, Tapped onTap, int kind)
    : RankRowCell(size, std::move(ableBox), std::move(onTap)), m_kind(kind)
{
}

std::shared_ptr<engine::CharMapLabel> ArenaRankCell::createArtNumLabel(int tier)
{
    return RankTier::createArtNumLabel(tier);
}

void ArenaRankCell::init()
{
    // Must come first: columnX() reads the content node that the base init creates.
    RankRowCell::init();
    const GameSys& sys = gameSys();
    m_fightNum = display::newOutlinedLabel(Json(""), 26, sys.yellowColor, 2);
    m_fightNum->setName("fight_Num");
    m_fightNum->setAnchorPoint({0, 0.5f});
    m_fightNum->setPosition(columnX(), m_size.height / 2 + kValueRaise);
    addChild(m_fightNum, 2);
    m_scoreNumber = display::newOutlinedLabel(Json(""), 26, sys.whiteColor, 2);
    m_scoreNumber->setName("scoreNumber");
    m_scoreNumber->setAnchorPoint({0, 0.5f});
    addChild(m_scoreNumber, 2);
    // Only a cell built with kind 4 gets m_serverName; for other kinds it stays null, so setData
    // tests it before use.
    if (m_kind == 4) {
        m_serverName = display::newOutlinedLabel(Json(""), 26, sys.greenColor, 2);
        m_serverName->setName("serverName");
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
    m_row = row;
    drawRow(row, RankTier::tierOf(field(row, "bg")), true);

    std::string caption;
    std::string value;
    switch (kind) {
    case 3:
        value = readString(row, "score");
        caption = value.empty() ? "" : langCN("langCN1001205");
        break;
    case 4:
        caption = langCN("langCN1001206");
        value = readString(row, "luckly_nums") + langCN("langCN1001207");
        if (const std::string server = display::nameText(field(row, "sname")); !server.empty() && m_serverName)
            m_serverName->setString(server);
        break;
    default:
        // Power goes into the caption itself; value stays empty, which clears m_scoreNumber when
        // the cell is reused.
        if (const std::string power = readString(row, "t_atk"); !power.empty())
            caption = langCN("langCN1001208") + power;
        break;
    }
    m_fightNum->setString(caption);
    m_scoreNumber->setString(value);
    // Placed after both texts are set, because the caption's width depends on its text. With the
    // caption at x 306 and 120 wide, the value starts at 306 + 120 + 5 = 431.
    m_scoreNumber->setPosition(m_fightNum->getPositionX() + m_fightNum->getContentSize().width + 5,
                               m_fightNum->getPositionY());
}
