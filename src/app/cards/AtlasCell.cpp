/*
 * Shows one titled group of card faces as a table cell. init builds the parts that last, the gold
 * line and the title, while setMemberList fills the cell for a group and can be called again on
 * the same cell: it replaces the m_faces node, and with it the old faces, panel and plate. Tab 2
 * gets a panel and a title plate, the other tabs the gold line, and both then share one grid
 * layout.
 */
#include "app/cards/AtlasCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {

constexpr const char* kBlackOverlay = "uiCardBg/card_face_bg_black.png";
constexpr const char* kTitlePlate = "uiHome/cardinfo_sub_title.png";

}  // namespace

AtlasCell::AtlasCell(engine::Size size, std::weak_ptr<engine::Node> boundingNode)
    : m_size(size), m_bounding(std::move(boundingNode))
{
}

void AtlasCell::init()
{
    TableViewCell::init();
    setContentSize(m_size);
    contentNode = engine::Node::create<engine::Node>();
    contentNode->setName("contentNode");
    addChild(contentNode);
    lineSprite = engine::Sprite::create("uiHome/line_gold.png");
    lineSprite->setName("lineSprite");
    contentNode->addChild(lineSprite, 1);
    titleLabel = display::newOutlinedLabel("", 28, gameSys().whiteColor);
    titleLabel->setName("titleLabel");
    titleLabel->setAnchorPoint({0, 1});
    contentNode->addChild(titleLabel, 3);
}

// Spreads the width left by 120 wide faces and both margins over the spaces between faces. At
// width 640 with 5 faces and a margin of 10 that is (640 - 600 - 20) / 4 = 5. perRow must be above
// 1, as it is divided by per - 1.
float AtlasCell::gap(float width, int tab)
{
    const int per = perRow(tab);
    return (width - 120.f * static_cast<float>(per) - 2 * margin(tab)) / static_cast<float>(per - 1);
}

void AtlasCell::setMemberList(const Json& group, Tap onTap, int tab, size_t row)
{
    // Lays out from the cell's current size, so a height that depends on the group has to be set
    // before this call.
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    setContentSize({w, h});
    contentNode->setContentSize({w, h});
    if (m_faces)
        m_faces->removeFromParent();
    m_faces = engine::Node::create<engine::Node>();
    m_faces->setName("faces");
    contentNode->addChild(m_faces, 2);

    titleLabel->setString(display::nameText(field(group, "title")));
    titleLabel->setTextColor({display::nickNameColor(field(group, "sort")), 255});

    float firstTop = 0;
    if (tab == 2) {
        firstTop = 90;
        lineSprite->setVisible(false);
        auto panel = display::scale9ListBg3({std::max(0.f, w - 40), std::max(0.f, h - 50)});
        panel->setName("listPanel");
        panel->setPosition(20, 0);
        m_faces->addChild(panel, -1);
        // Measured after setString above, so the plate fits the new title with 10 to spare on
        // either side.
        const float plateWidth = titleLabel->getContentSize().width + 20;
        auto plate = display::scale9Sprite(kTitlePlate, {0, 0, 196, 62}, {50, 25, 96, 12}, {plateWidth, 60});
        plate->setName("titlePlate");
        plate->setPosition(20, h - 20 - 60);
        m_faces->addChild(plate, 0);
        titleLabel->setPosition(30, h - 35);
    } else {
        const bool first = row == 0;
        firstTop = first ? 60 : 50;
        lineSprite->setVisible(true);
        lineSprite->setPosition(w / 2, 10);
        // A picture without width would make the scale divide by zero.
        if (const float lineWidth = lineSprite->getContentSize().width; lineWidth > 0)
            lineSprite->setScaleX((w - 20) / lineWidth);
        titleLabel->setPosition(20, h - (first ? 20 : 10));
    }

    const int per = perRow(tab);
    const float m = margin(tab);
    const float step = kFaceStep + gap(w, tab);
    UIButtonOptions options;
    options.ableBox = m_bounding;
    const Json& entries = readArray(group, "list");
    for (size_t i = 0; i < entries.size(); ++i) {
        const Json& entry = entries[i];
        auto face = display::FaceButton(
            entry, [onTap](UIButton& button) { if (onTap) onTap(button.data); }, options);
        face->setName("face" + std::to_string(i + 1));
        face->data = entry;
        face->setAnchorPoint({0, 1});
        const auto column = static_cast<float>(i % static_cast<size_t>(per));
        const auto line = static_cast<float>(i / static_cast<size_t>(per));
        face->setPosition(m + column * step, h - firstTop - line * step);
        // Any status other than 1 darkens the face, yet it keeps its tap handler.
        if (readInt(entry, "status") != 1) {
            auto overlay = engine::Sprite::create(kBlackOverlay);
            overlay->setName("blackOverlay");
            const engine::Size size = face->getContentSize();
            overlay->setPosition(size.width / 2, size.height / 2);
            face->addChild(overlay, 5);
        }
        m_faces->addChild(face, 1);
    }
}
