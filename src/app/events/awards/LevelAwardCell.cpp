/*
 * Fills a level reward row: heading at the top left, a gold line below it, then one named face per
 * entry of the record's award array, and the claim control. setData rebuilds all of it for the
 * record given and keeps the new faces in m_rewards for the getter.
 */
#include "app/events/awards/LevelAwardCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr float kTitleSize = 28;
constexpr float kTitleX = 30;
constexpr float kTitleDrop = 22;
constexpr float kLineDrop = 60;
constexpr float kBackgroundScaleY = 226.0f / 230.0f;

NameFaceItemOptions rewardOptions()
{
    NameFaceItemOptions options;
    options.facescale = 0.9f;
    options.fontSize = 17;
    options.kerning = 0;
    options.outline = 2;
    return options;
}

}  // namespace

LevelAwardCell::LevelAwardCell(engine::Size size) : AwardCell(size, {}) {}

void LevelAwardCell::setData(const Json& row, ClaimCallback onClaim, UIButton::Callback onFaceTap,
                             UIButtonOptions faceOptions)
{
    startFill(row);
    m_title.reset();
    m_rewards.clear();
    // The constructor hands the base an empty box, so the list's box is set here, ahead of
    // createStateNode.
    m_ableBox = faceOptions.ableBox;   // the claim control takes the list as its touch box too
    const float width = m_size.width;
    const float height = m_size.height;

    addRowBackground(kBackgroundScaleY);

    m_title = display::newOutlinedLabel(Json(display::nameText(field(row, "title"))), kTitleSize, gameSys().WhiteColor);
    m_title->setName("title");
    m_title->enableShadow();
    m_title->setAnchorPoint({0, 1});
    m_title->setPosition(kTitleX, height - kTitleDrop);
    m_contentNode->addChild(m_title, 1);

    auto line = engine::Sprite::create("uiHome/line_gold.png");
    line->setName("goldLine");
    line->setPosition(width / 2, height - kLineDrop);
    m_contentNode->addChild(line, 1);

    const Json& awards = readArray(row, "award");
    // Faces stand at x = 90, 210, 330 and so on, named reward1, reward2, reward3. The tap handler
    // and options are passed without a move, because the next round needs them again.
    for (size_t i = 0; i < awards.size(); ++i) {
        auto item = display::createNameFaceItem(awards[i], rewardOptions(), onFaceTap, faceOptions);
        item->setName("reward" + std::to_string(i + 1));
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(kFirstRewardX + kRewardStep * static_cast<float>(i), kRewardY);
        m_contentNode->addChild(item, 2);
        m_rewards.push_back(item);
    }

    // Centres the control in the space below the gold line: (226 - 60) / 2 = 83 for a row 226
    // high.
    setStatePlace((height - kLineDrop) / 2, "rightBt");
    createStateNode(readInt(row, "status"), std::move(onClaim));
}
