/*
 * Draws one fight as a row and refills that same row when the table reuses it. init() builds what
 * stays for the cell's life: panel, versus picture and replay button. setData() then has to supply
 * a record, as it adds both faces, the winner's mark and the callback behind the button. The
 * button reads the stored row at the moment of the tap, so one button serves whichever fight the
 * cell shows.
 */
#include "app/guild/war/GuiFightResultCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kVersus = "uiHome/guidevs.png";
constexpr const char* kWinMark = "chImage/stone_get3.png";
constexpr float kMargin = 5;
constexpr float kAttackerX = 90;
constexpr float kVersusX = 200;
constexpr float kDefenderX = 310;
constexpr float kReplayInset = 110;
constexpr float kMarkScale = 1.2f;

}  // namespace

GuiFightResultCell::GuiFightResultCell(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    : m_size(size), m_ableBox(std::move(ableBox))
{
}

void GuiFightResultCell::init()
{
    TableViewCell::init();
    setContentSize(m_size);
    // The panel is 5 smaller on each side, so a row 185 high gets one 175 high.
    auto background = display::scale9ListBg3({m_size.width - 2 * kMargin, m_size.height - 2 * kMargin});
    background->setPosition(kMargin, kMargin);
    addChild(background);

    auto versus = engine::Sprite::create(kVersus);
    versus->setName("versus");
    versus->setPosition(kVersusX, m_size.height / 2);
    addChild(versus, 1);

    CaptionOptions caption;
    caption.label = langCN("langCN10040");
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    m_replay = display::createLabelButton(gameSys().btnMidYellow, caption, [this](UIButton&) {
        if (m_onReplay)
            m_onReplay(m_row);
    }, options);
    m_replay->setName("replayButton");
    m_replay->setAnchorPoint({0.5f, 0.5f});
    m_replay->setPosition(m_size.width - kReplayInset, m_size.height / 2);
    addChild(m_replay, 2);
}

std::shared_ptr<engine::Node> GuiFightResultCell::sideFace(const Json& side, float x)
{
    const Json& face = field(side, "face");
    // The face is copied because the name is written into it; a side without a face still gives a
    // record holding just the nickname.
    Json record = face.is_object() ? face : Json::object();
    record["name"] = readString(side, "nickname");
    NameFaceItemOptions options;
    options.isbt = false;
    auto item = display::createNameFaceItem(record, options);
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(x, m_size.height / 2);
    addChild(item, 1);
    return item;
}

void GuiFightResultCell::setData(const Json& row, ReplayCallback onReplay)
{
    m_row = row.is_object() ? row : Json::object();
    m_onReplay = std::move(onReplay);
    // The old faces leave first, and the old mark goes with them, as it hangs under the winner's
    // face.
    for (auto* node : {m_attacker.get(), m_defender.get()})
        if (node)
            node->removeFromParent();
    m_attacker = sideFace(field(m_row, "atk_user"), kAttackerX);
    m_defender = sideFace(field(m_row, "user"), kDefenderX);

    // The mark goes on the winner's face, over the middle of its picture.
    auto* winner = static_cast<NameFace*>(readInt(m_row, "is_atk_win") == 1 ? m_attacker.get() : m_defender.get());
    auto mark = engine::Sprite::create(kWinMark);
    mark->setName("winMark");
    mark->setScale(kMarkScale);
    // Without a face picture the mark falls back to the whole item; a picture 100 by 100 takes it
    // at 50, 50. Any is_atk_win other than 1 counts as the defender's win.
    engine::Node* face = winner->face ? winner->face.get() : winner;
    const engine::Size faceSize = face->getContentSize();
    mark->setPosition(faceSize.width / 2, faceSize.height / 2);
    face->addChild(mark, 10);
}
