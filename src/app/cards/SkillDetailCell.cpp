/*
 * Builds the table row that shows one card: a tab bar, the card's art, a panel of skill faces and,
 * on tab 1, two counters with a button. init creates the bar, and the bar's first report of its
 * own segment builds the rest through onSegment and initUi, so both must have run before setData
 * can draw. setData may be repeated; it replaces the faces and refills animationTable, from which
 * runSkillAnimation later computes its points. Taps and tab changes leave the row through the
 * callbacks given at construction.
 */
#include "app/cards/SkillDetailCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr const char* kItemPicture = "uiHome/ico_xls_1.png";
constexpr float kCounterGap = 150;                // from the button's centre to a counter's picture

std::string counterText(int value)
{
    return "x" + std::to_string(value);
}

}  // namespace

SkillDetailCell::SkillDetailCell(engine::Size size, OnTrain onTrain, OnTab onTab, int tab)
    : switchTapBack(std::move(onTab)), m_size(size), m_onTrain(std::move(onTrain)), m_tab(tab)
{
}

void SkillDetailCell::init()
{
    TableViewCell::init();
    setName("skillCell");
    setContentSize(m_size);
    display::SegmentBarOptions options;
    options.image = "uiHome/table_0.png";
    options.selectedImage = "uiHome/table_1.png";
    options.fontSize = 24;
    options.showBg = false;
    options.index = m_tab;
    // The bar reports its starting segment before it returns: that report builds the body.
    buttonGroup = display::newSegementBar({Json(langCN("langCN1001259")), Json(langCN("langCN1001260"))},
                                          [this](int segment) { onSegment(segment); }, options);
    buttonGroup->setName("buttonGroup");
    buttonGroup->setPosition(20, m_size.height - 10 - buttonGroup->getContentSize().height);
    addChild(buttonGroup, 3);
}

// A foreign segment is only passed on: m_tab never changes here, so showing another tab takes a
// new row. The row's own segment builds the body once, and m_built keeps a repeated report from
// adding a second set of nodes.
void SkillDetailCell::onSegment(int segment)
{
    if (segment != m_tab) {
        if (switchTapBack)
            switchTapBack(segment);
        return;
    }
    if (m_built)
        return;
    m_built = true;
    initUi(m_size, m_onTrain);
}

void SkillDetailCell::initUi(engine::Size size, const OnTrain& onTrain)
{
    const GameSys& sys = gameSys();
    const float top = size.height;

    auto ribbon = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    ribbon->setName("ribbon");
    ribbon->setScaleX(1.8f);
    ribbon->setPosition(size.width - 200, top - kPanelTop + 40);
    addChild(ribbon, 1);
    auto caption = display::newOutlinedLabel(langCN("langCN1001215"), 36, sys.yellowColor, 2, sys.fontBold);
    caption->setName("ribbonCaption");
    caption->setPosition(size.width - 200, top - kPanelTop + 40);
    addChild(caption, 2);

    // Kept for setData, which places the faces from these two values. In a row 700 high the panel
    // runs from y 110 to y 370.
    m_panelSize = {size.width - 40, kPanelHeight};
    m_panelOrigin = {20, top - kPanelTop - kPanelHeight};
    auto panel = display::scale9ListBg3(m_panelSize);
    panel->setName("skillPanel");
    panel->setAnchorPoint({0, 0});
    panel->setPosition(m_panelOrigin);
    addChild(panel, 1);
    // Holds what setData redraws, so it can be emptied without touching the ribbon or the panel.
    cardInfoNode = engine::Node::create<engine::Node>();
    cardInfoNode->setName("cardInfoNode");
    cardInfoNode->setContentSize(size);
    addChild(cardInfoNode, 2);

    // On other tabs xlNode, both labels and trainButton stay null, which is why setData tests the
    // labels first.
    if (m_tab != 1)
        return;
    xlNode = engine::Node::create<engine::Node>();
    xlNode->setName("xlNode");
    addChild(xlNode, 2);
    const float y = top - kButtonDrop;
    const float middle = size.width / 2;
    // The caption ends 25 left of the picture and the number starts 25 right of it, so longer
    // texts grow away from the picture. The label is handed out through `number` for setData to
    // update.
    const auto counter = [&](float pictureX, const char* captionId, std::shared_ptr<engine::Label>& number,
                             const char* name) {
        auto title = display::newOutlinedLabel(langCN(captionId), 24, sys.purpleColor);
        title->setAnchorPoint({1, 0.5f});
        title->setPosition(pictureX - 25, y);
        xlNode->addChild(title);
        auto picture = engine::Sprite::create(kItemPicture);
        picture->setPosition(pictureX, y);
        xlNode->addChild(picture);
        number = display::newOutlinedLabel(counterText(0), 26, sys.yellowColor);
        number->setName(name);
        number->setAnchorPoint({0, 0.5f});
        number->setPosition(pictureX + 25, y);
        xlNode->addChild(number);
    };
    counter(middle - kCounterGap - 60, "langCN10096", labelM1, "labelM1");
    counter(middle + kCounterGap + 40, "langCN10097", labelM2, "labelM2");
    CaptionOptions trainCaption;
    trainCaption.label = langCN("langCN1001259");
    trainButton = display::createLabelButton(sys.btnBigLongYellow, trainCaption, [this, onTrain](UIButton&) {
        if (onTrain)
            onTrain(*this);
    });
    trainButton->setName("trainButton");
    trainButton->setPosition(middle, y);
    xlNode->addChild(trainButton);
}

// Follows the order of animationTable, so the first point is the main skill's while that face is
// attached. Faces that were destroyed or have no parent are left out, and the result can be empty.
std::vector<engine::Vec2> SkillDetailCell::runSkillAnimation() const
{
    std::vector<engine::Vec2> points;
    for (const auto& weak : animationTable)
        if (const auto target = weak.lock(); target && target->getParent()) {
            const engine::Rect box = target->getBoundingBox();
            points.push_back(target->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
        }
    return points;
}

// Old faces and their burst entries are cleared first. An empty or non-object record stops there,
// leaving the art and the counters as they were.
void SkillDetailCell::setData(const Json& cardInfo, int need, int have, const FaceTap& onFaceTap)
{
    if (!cardInfoNode)
        return;
    cardInfoNode->removeAllChildren();
    animationTable.clear();
    if (!cardInfo.is_object() || cardInfo.empty())
        return;
    const float top = m_size.height;

    // The art hangs on the row itself, at a depth below the panel, so emptying cardInfoNode does
    // not remove it.
    if (m_bigArt)
        m_bigArt->removeFromParent();
    m_bigArt = display::createBigFace(cardInfo, true);
    m_bigArt->setName("bigArt");
    m_bigArt->setScale(0.8f);
    m_bigArt->setPosition(170, top - 200);
    addChild(m_bigArt, 0);

    if (m_tab == 1 && labelM1 && labelM2) {
        labelM1->setString(counterText(need));
        labelM2->setString(counterText(have));
    }

    // An empty handler stays an empty callback; wrapped in the lambda it would throw when called.
    const UIButton::Callback tap = onFaceTap ? UIButton::Callback([onFaceTap](UIButton& face) { onFaceTap(face); })
                                             : UIButton::Callback();
    const float panelTop = m_panelOrigin.y + m_panelSize.height;
    auto main = display::createNameFaceWithInfo(field(cardInfo, "attack_2"), 1.5f, 25, tap);
    main->setName("mainSkill");
    main->setAnchorPoint({0, 1});
    main->setPosition(m_panelOrigin.x + 30, panelTop - 10);
    cardInfoNode->addChild(main);
    animationTable.push_back(main->face);

    const float spacing = (m_panelSize.width - 300) / 3;
    const Json& skills = readArray(cardInfo, "skill");
    for (size_t i = 0; i < skills.size(); ++i) {
        const Json& skill = skills[i];
        auto face = display::FaceButton(skill, tap);
        face->setName("skill" + std::to_string(i + 1));
        // The tap handler receives only the button, so the record has to travel with it.
        face->data = skill;
        const float x = m_panelOrigin.x + kSkillStart + spacing * static_cast<float>(i % 3) + FaceButton::kSide / 2;
        const float y = panelTop - 20 - FaceButton::kSide / 2 - kSkillLine * static_cast<float>(i / 3);
        face->setPosition(x, y);
        cardInfoNode->addChild(face);
        if (readInt(skill, "stat") != 2)
            animationTable.push_back(face);
    }
}
