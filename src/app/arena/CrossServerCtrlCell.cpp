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
constexpr float kRankX = 75;
constexpr float kFaceX = 200;
constexpr float kFaceScale = 0.8f;
constexpr float kColumnX = 280;
constexpr float kValueGap = 15;
constexpr int kPlainTier = 4;
}  // namespace

CrossServerCtrlCell::CrossServerCtrlCell(engine::Size size, std::weak_ptr<engine::Node> ableBox, Tapped onTap)
    : m_size(size), m_ableBox(std::move(ableBox)), m_onTap(std::move(onTap))
{
}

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
    engine::TableViewCell::init();
    setContentSize(m_size);
    UIButtonOptions options;
    options.scaleAble = 0;
    options.ableBox = m_ableBox;
    auto touch = UIButton::create(engine::Rect{0, 0, m_size.width, m_size.height},
                                  [this](UIButton&) {
                                      if (m_onTap)
                                          m_onTap(getIdx());
                                  },
                                  options);
    touch->setName("rowTouch");
    addChild(touch, -1);
    m_content = Node::create<engine::Node>();
    m_content->setName("contentNode");
    m_content->setContentSize({kContentWidth, m_size.height});
    m_content->setPosition((m_size.width - kContentWidth) / 2, 0);
    addChild(m_content);

    const GameSys& sys = gameSys();
    const float column = m_content->getPositionX() + kColumnX;
    m_fight = display::newOutlinedLabel(Json(""), 26, sys.yellowColor, 2);
    m_fight->setName("fight");
    m_fight->setAnchorPoint({0, 0.5f});
    m_fight->setPosition(column, m_size.height / 2 + 22);
    addChild(m_fight, 2);
    m_fightNum = display::newOutlinedLabel(Json(""), 26, sys.whiteColor, 2);
    m_fightNum->setName("fight_Num");
    m_fightNum->setAnchorPoint({0, 0.5f});
    addChild(m_fightNum, 2);
    m_name = display::newOutlinedLabel(Json(""), 28, sys.whiteColor, 2);
    m_name->setName("name");
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(column, m_size.height / 2 - 28);
    addChild(m_name, 2);
    m_serverName = display::newOutlinedLabel(Json(""), 26, sys.greenColor, 2);
    m_serverName->setName("serverName");
    m_serverName->setAnchorPoint({1, 1});
    m_serverName->setPosition(m_size.width - 30, m_size.height - 15);
    addChild(m_serverName, 2);
}

void CrossServerCtrlCell::setData(const Json& row, int kind)
{
    m_content->removeAllChildren();
    const int tier = tierOf(row);
    const bool exploration = kind == 2;
    m_fight->setString(exploration ? readString(row, "text") : langCN("langCN1001214"));

    auto background = ArenaCell::CreateBgSprite(tier);
    background->setTag(tier);
    background->setPosition(kContentWidth / 2, 0);
    m_content->addChild(background, -1);
    auto digits = ArenaCell::createArtNumLabel(tier);
    const Json& no = field(row, "no");
    digits->setString(isAbsent(no) ? "" : toText(no));   // 0 is a digit here
    digits->setAnchorPoint({0.5f, 0.5f});
    digits->setPosition(kRankX, m_size.height / 2);
    m_content->addChild(digits, 1);

    m_serverName->setString(readString(row, "sname"));
    const Json& face = field(row, "face");
    auto faceNode = display::createFace(face.is_object() ? face : Json::object());
    faceNode->setName("rowFace");
    faceNode->setScale(kFaceScale);
    faceNode->setPosition(kFaceX, m_size.height / 2);
    m_content->addChild(faceNode, 1);
    m_name->setString(readString(row, "nickname"));
    m_name->setColor(display::nickNameColor(field(face, "sort")));
    display::setWarKingLabel(row, m_name.get());

    m_fightNum->setString(readString(row, exploration ? "t_time" : "t_atk"));
    m_fightNum->setPosition(m_fight->getPositionX() + m_fight->getContentSize().width + kValueGap,
                            m_fight->getPositionY());
}
