/*
 * Adds a value caption, its number and a server name to the shared rank row. init creates the
 * three labels empty, and setData fills them for the row at hand, so a cell can be reused for
 * another row or kind without being rebuilt.
 */
#include "app/arena/CrossServerCtrlCell.h"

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
constexpr float kValueGap = 15;
constexpr int kPlainTier = 4;
}  // namespace

CrossServerCtrlCell::CrossServerCtrlCell(engine::Size size, std::weak_ptr<engine::Node> ableBox, Tapped onTap)
    : RankRowCell(size, std::move(ableBox), std::move(onTap))
{
}

// A `bg` of 0 gives tier 1 and 2 gives tier 3; 3 gives 4, the same as the plain look. A value
// outside 0 to 3 also gives 4, while a missing `bg` gives 2.
int CrossServerCtrlCell::tierOf(const Json& row)
{
    const Json& bg = field(row, "bg");
    if (isAbsent(bg))
        return 2;
    const int value = toInt(bg, -1);
    return value >= 0 && value <= 3 ? value + 1 : kPlainTier;
}

void CrossServerCtrlCell::init()
{
    RankRowCell::init();
    const GameSys& sys = gameSys();
    const float column = columnX();
    m_fight = display::newOutlinedLabel(Json(""), 26, sys.yellowColor, 2);
    m_fight->setName("fight");
    m_fight->setAnchorPoint({0, 0.5f});
    m_fight->setPosition(column, m_size.height / 2 + 22);
    addChild(m_fight, 2);
    // Gets no position here: it follows the caption, whose width is known only once setData has
    // set the text.
    m_fightNum = display::newOutlinedLabel(Json(""), 26, sys.whiteColor, 2);
    m_fightNum->setName("fight_Num");
    m_fightNum->setAnchorPoint({0, 0.5f});
    addChild(m_fightNum, 2);
    m_serverName = display::newOutlinedLabel(Json(""), 26, sys.greenColor, 2);
    m_serverName->setName("serverName");
    m_serverName->setAnchorPoint({1, 1});
    m_serverName->setPosition(m_size.width - 30, m_size.height - 15);
    addChild(m_serverName, 2);
}

void CrossServerCtrlCell::setData(const Json& row, int kind)
{
    drawRow(row, tierOf(row), false);             // no unranked picture: 0 is a digit
    // Any kind other than 2 is drawn as the power board.
    const bool exploration = kind == 2;
    m_fight->setString(exploration ? display::nameText(field(row, "text")) : langCN("langCN1001214"));
    m_serverName->setString(display::nameText(field(row, "sname")));
    m_fightNum->setString(readString(row, exploration ? "t_time" : "t_atk"));
    // Must come after the caption's text is set, as it measures that text: a caption 80 wide puts
    // the number 95 to the right of the caption's left edge.
    m_fightNum->setPosition(m_fight->getPositionX() + m_fight->getContentSize().width + kValueGap,
                            m_fight->getPositionY());
}
