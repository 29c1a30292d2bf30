/*
 * Draws one activity stage row. init creates the title and times labels once, on the cell at depth
 * 3; setData changes their text and rebuilds the rest inside m_content, with the background at 0,
 * the clipped art at 1 and the open mark at 2. The row is kept afterwards, so that a tap can read
 * its id from the cell. init must run before setData.
 */
#include "app/stages/FBactivitiesCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/widgets/box/StageArt.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/clip/StencilClip.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

namespace {
constexpr float kBgDrop = 13;
constexpr float kArtInset = 26;
constexpr float kArtScale = 0.7f;
constexpr float kTimesRight = 30;
constexpr float kTimesBottom = 15;

// The picture number runs against the sort: 1 gives 3, 2 gives 2, anything else gives 1. A row
// without a sort counts as 1 and so gets picture 3.
int backgroundIndex(const Json& row)
{
    switch (readInt(row, "sort", 1)) {
    case 1:
        return 3;
    case 2:
        return 2;
    default:
        return 1;
    }
}
}  // namespace

FBactivitiesCell::FBactivitiesCell(engine::Size size, std::weak_ptr<FBactivitiesCtrl> owner)
    : m_size(size), m_owner(std::move(owner))
{
}

void FBactivitiesCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    m_content = Node::create<engine::Node>();
    addChild(m_content);
    m_title = StageArt::boldLabel("", 35, gameSys().yellowColor);
    m_title->enableOutline(2);
    m_title->setName("rowTitle");
    m_title->setPosition(m_size.width / 2, m_size.height / 2);
    addChild(m_title, 3);
    m_times = display::newLabel(Json(""), 28);
    m_times->setName("rowTimes");
    m_times->setAnchorPoint({1, 0});
    m_times->setPosition(m_size.width - kTimesRight, kTimesBottom);
    addChild(m_times, 3);
}

// Takes the row by mutable reference because setLeftFace may add a field to the caller's own
// element.
void FBactivitiesCell::setData(Json& row)
{
    m_content->removeAllChildren();
    auto bg = engine::Sprite::create("uiStage/list_ac_bg_" + std::to_string(backgroundIndex(row)) + ".png",
                                     {m_size.width, m_size.height - 20});
    bg->setName("rowBackground");
    bg->setTag(backgroundIndex(row));
    bg->setPosition(m_size.width / 2, m_size.height / 2 - kBgDrop);
    m_content->addChild(bg, 0);
    setLeftFace(row);
    m_title->setString(display::nameText(field(row, "name")));
    // Shows fights left over fights allowed: 5 allowed and 2 used read "3/5" after the leading
    // text.
    const auto [allowed, used] = CopyDetailCtrl::fightCounters(true, toText(field(row, "id"), ""));
    m_times->setString(langCN("langCN1001222") + std::to_string(allowed - used) + "/" + std::to_string(allowed));
    auto mark = engine::Sprite::create(readInt(row, "open") == 1 ? "chImage/ico_tg_state4.png"
                                                                 : "chImage/ico_tg_state3.png",
                                       {80, 40});
    mark->setName("rowMark");
    mark->setPosition(m_size.width - 70, m_size.height - 40);
    m_content->addChild(mark, 2);
    // Stored last, so the kept row includes a `type` that setLeftFace added.
    m_row = row;
}

// Adds to the content without clearing it, so it relies on setData having emptied it. In a row 181
// high the window is 155 high, from y 13 to 168, and spans x 0 to 400.
void FBactivitiesCell::setLeftFace(Json& row)
{
    // Set before the row goes to createBigFace; an existing type is left alone.
    if (!has(row, "type"))
        row["type"] = 1;
    const float height = m_size.height - kArtInset;
    const float bottom = (m_size.height - height) / 2;
    const std::vector<engine::Vec2> window{
        {0, bottom}, {kArtWindowWidth, bottom}, {kArtWindowWidth, bottom + height}, {0, bottom + height}};
    auto clip = display::drawMask(window);
    clip->setName("artClip");
    m_content->addChild(clip, 1);
    std::shared_ptr<engine::Node> art;
    // An absent ico and an ico of 0 both lead to the placeholder, which keeps its full scale.
    if (has(row, "ico") && readInt(row, "ico") != 0) {
        art = display::createBigFace(row, true);
        art->setScale(kArtScale);
        art->setName("rowArt");
    } else {
        art = engine::Sprite::create("uiHome/jjc_kw.png", {160, 160});
        art->setName("rowPlaceholder");
    }
    art->setPosition(kArtLeft, m_size.height / 2);
    // The art must be a child of the clip, not of the content, or it would be drawn beyond the
    // window.
    clip->addChild(art);
}
