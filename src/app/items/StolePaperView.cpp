/*
 * Draws one table row of drafts. create sizes the row and gives it a placeholder title;
 * setCellData then throws away the previous content and builds background, faces and title anew,
 * so a redrawn row carries nothing over. Background, faces, locks and bursts hang under one
 * content node and go with it. Title and plate are direct children of the row, which is why
 * addTitle has to remove its own predecessors.
 */
#include "app/items/StolePaperView.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/items/DraftRow.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"

#include <string>

namespace {

constexpr engine::Size kBackground{740, 230};
constexpr engine::Size kPlate{200, 44};
constexpr float kFaceDrop = 30;
// Four faces at kFaceGap 160 each. In a row 740 wide the faces stand at x = 50 + 80 + 160k, that
// is 130, 290, 450 and 610.
constexpr float kFaceSpan = 640;
constexpr float kTitleDrop = 55;
constexpr float kLockInset = 20;
constexpr const char* kEffect = "animation/qianghua_ani.plist";

}  // namespace

std::shared_ptr<StolePaperView> StolePaperView::create(engine::Size size)
{
    auto row = engine::Node::create<StolePaperView>();
    row->setContentSize(size);
    row->setIdentifier("drafts");
    row->addTitle(langCN("langCN1001266"), 1);   // until the first data
    return row;
}

void StolePaperView::init()
{
    engine::TableViewCell::init();
    setName("StolePaperView");
}

std::string StolePaperView::backgroundOf(const Json& sort)
{
    // readInt wants an object and a key, so the bare value is wrapped first. An absent sort counts
    // as 1.
    const int kind = isAbsent(sort) ? 1 : readInt(Json{{"sort", sort}}, "sort", 0);
    // The number becomes part of the file name, so only 1 to 4 may pass: 3 gives
    // "uiHome/dz_xbg_3.png", while 0 or 5 takes the fixed picture below.
    if (kind >= 1 && kind <= 4)
        return "uiHome/dz_xbg_" + std::to_string(kind) + ".png";
    return "uiHome/word_dz_4.png";
}

void StolePaperView::setCellData(const Json& rowData, TapHandler onTap, std::weak_ptr<engine::Node> ableBox)
{
    // Removing the content node takes the old faces, locks and running bursts off the row. m_faces
    // shares ownership of the buttons, so it must be cleared as well or faces() would still list
    // the old ones.
    if (m_content)
        m_content->removeFromParent();
    m_faces.clear();
    m_content = engine::Node::create<engine::Node>();
    m_content->setName("content");
    addChild(m_content);
    const engine::Size size = getContentSize();
    const DraftRow row = DraftRow::fromJson(rowData);

    m_background = engine::Sprite::create(backgroundOf(field(rowData, "sort")), kBackground);
    m_background->setName("rowBackground");
    m_background->setAnchorPoint({0.5f, 0});
    m_background->setPosition(size.width / 2, 0);
    m_content->addChild(m_background);

    UIButtonOptions options;
    options.ableBox = std::move(ableBox);
    for (size_t k = 0; k < row.list.size(); ++k) {
        const Json& draft = row.list[k];
        // Each face keeps its own copy of the handler, which therefore outlives this call. With an
        // empty handler a tap does nothing.
        auto face = display::FaceButton(draft, [onTap](UIButton& tapped) {
            if (onTap)
                onTap(tapped);
        }, options);
        face->setName("draft" + std::to_string(k + 1));
        // The handler receives only the tapped button, so the draft has to travel on it.
        face->data = draft;
        face->setTag(readInt(draft, "ico"));
        face->setPosition((size.width - kFaceSpan) / 2 + kFaceGap / 2 + kFaceGap * static_cast<float>(k),
                          size.height / 2 - kFaceDrop);
        m_content->addChild(face, 1);
        m_faces.push_back(face);
        const int status = readInt(draft, "status");
        // Status 0 darkens the face and pins a lock on it, 1 plays the unlock burst, and any other
        // value leaves the face plain.
        if (status == 0) {
            display::darkNode(face.get());
            auto lock = engine::Sprite::create("roleSkill/card_bg_lock.png", {40, 48});
            lock->setName("lock");
            lock->setAnchorPoint({1, 0});
            lock->setPosition(face->getContentSize().width - kLockInset, 0);
            face->addChild(lock, 5);
        } else if (status == 1) {
            addUnlockBurst(*face);
        }
    }
    addTitle(row.title, field(rowData, "sort"));
}

void StolePaperView::addUnlockBurst(UIButton& face)
{
    const engine::Size faceSize = face.getContentSize();
    auto burst = engine::Sprite::create();
    burst->setName("unlockBurst");
    burst->setPosition(faceSize.width / 2, faceSize.height / 2);
    // The face owns the burst, whose action holds this callback, so a strong reference back to the
    // face would form a cycle.
    auto showCaption = engine::weakly(&face, [](UIButton& target) {
        auto caption = display::newOutlinedLabel(langCN("langCN1001267"), 24, gameSys().redColor2, 2);
        caption->setName("unlockCaption");
        caption->setLetterSpacing(-2);
        caption->setPosition(target.getContentSize().width / 2, target.getContentSize().height);
        target.addChild(caption, 6);
    });
    // The caption appears only after the last animation frame. It is added to the face, not to the
    // burst, so it stays when the burst removes itself.
    burst->runAction(engine::Sequence::create(
        {display::newAnimation(kEffect, 0.1f), engine::Call::create(showCaption), engine::RemoveSelf::create()}));
    face.addChild(burst, 6);
    display::Sound(display::SOUND_PATH_LIANHUA);
}

void StolePaperView::addTitle(const Json& text, const Json& sort)
{
    if (m_title)
        m_title->removeFromParent();
    // No field holds the plate, so its name is the only handle. The name set below must match this
    // one, or old plates would pile up.
    if (auto* plate = getChildByName("titlePlate"))
        plate->removeFromParent();
    const engine::Size size = getContentSize();
    m_title = display::newOutlinedLabel(Json(display::nameText(text)), 28, display::nickNameColor(sort), 2);
    m_title->setName("titleLabel");
    m_title->setPosition(size.width / 2, size.height - kTitleDrop);
    addChild(m_title, 3);
    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png", kPlate);
    plate->setName("titlePlate");
    const float width = plate->getContentSize().width;
    // The plate is stretched to the title's width: a title 100 wide on a plate 200 wide gives 0.5.
    // The lower limit of 1 keeps the scale above 0 for an empty title, and the check avoids
    // dividing by 0.
    if (width > 0)
        plate->setScaleX(std::max(m_title->getContentSize().width, 1.f) / width);
    plate->setPosition(m_title->getPosition());
    addChild(plate, 2);
}
