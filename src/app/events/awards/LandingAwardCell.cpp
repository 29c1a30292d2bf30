/*
 * Fills a reward row from its JSON record. After the base cell's startFill, setData gives up the
 * old face and title, draws background, new face and title into m_contentNode, and ends with the
 * claim control, whose look follows the record's status.
 */
#include "app/events/awards/LandingAwardCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/FaceButton.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr float kTitleSize = 28;
constexpr float kBackgroundScaleY = 180.0f / 230.0f;

}  // namespace

LandingAwardCell::LandingAwardCell(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    : AwardCell(size, std::move(ableBox))
{
}

void LandingAwardCell::setData(const Json& row, ClaimCallback onClaim, UIButton::Callback onFaceTap,
                               UIButtonOptions faceOptions)
{
    startFill(row);
    // Resetting gives up this cell's share of the former nodes; it does not take them off their
    // parent.
    m_face.reset();
    m_title.reset();
    const float height = m_size.height;

    addRowBackground(kBackgroundScaleY);

    auto face = FaceButton::create(row, std::move(onFaceTap), std::move(faceOptions));
    face->setName("face");
    face->data = row;                             // the tooltip shows the row itself
    face->setAnchorPoint({0.5f, 0.5f});
    // Face, title and claim control share the middle line: y = 92.5 in a cell 185 high.
    face->setPosition(kFaceX, height / 2);
    m_contentNode->addChild(face, 1);
    m_face = face;

    m_title = display::newNickNameLabel(Json(readString(row, "title")), kTitleSize);
    m_title->setName("title");
    m_title->setColor(gameSys().WhiteColor);
    m_title->setAnchorPoint({0, 0.5f});
    m_title->setHorizontalAlignment(engine::TextHAlign::Left);
    m_title->setDimensions({kTitleWidth, 0});
    m_title->setPosition(kTitleX, height / 2);
    m_contentNode->addChild(m_title, 1);

    setStatePlace(height / 2, "stateNode");
    createStateNode(readInt(row, "status"), std::move(onClaim));
}
