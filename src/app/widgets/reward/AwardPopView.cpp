/*
 * Shows an award's list in a table on a dimmed board, acting as the table's own data source. init
 * closes the dialog that was open before, registers this one as the live view, then lays out
 * title, panel, table and OK button from the board's top downwards. The table asks back for row
 * count, cell size and cells, which are worked out from m_award on each call.
 */
#include "app/widgets/reward/AwardPopView.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/FrameServices.h"
#include "data/JsonRead.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/reward/RewardBoard.h"
#include "engine/label/Label.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayLabelStyle.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr float kTitleDrop = 90;                  // the title's top below the board's top
constexpr float kTitleBoxHeight = 100;
constexpr float kPanelDrop = 80;                  // the panel's top below the title's top

}  // namespace

// An award that is not an object becomes an empty one, so the later field reads find nothing and
// the default title is used.
AwardPopView::AwardPopView(const Json& award) : m_award(award.is_object() ? award : Json::object()) {}

std::shared_ptr<AwardPopView> AwardPopView::moduleView()
{
    return AppContext::get().live().get<AwardPopView>();
}

const Json& AwardPopView::moduleAward()
{
    // Static because the method returns a reference, which must outlive the call. With a dialog
    // open the reference points into that dialog, so use it only while the dialog lives.
    static const Json kNone;
    const auto view = moduleView();
    return view ? view->m_award : kNone;
}

void AwardPopView::init()
{
    BaseCtrl::init();
    // The older dialog is looked up and closed before hold() registers this one; afterwards
    // moduleView() would no longer lead to it.
    if (auto older = moduleView(); older && older.get() != this)
        rewardBoard::closeDialog(*older);
    AppContext::get().live().hold(std::static_pointer_cast<AwardPopView>(shared_from_this()));

    const float width = display::width();
    setContentSize({width, display::height()});
    setTouchOneByOne();
    auto board = rewardBoard::addDimAndBoard(*this);
    const float boardTop = board->getBoundingBox().maxY();
    const float boardBottom = board->getBoundingBox().minY();

    const Json& title = has(m_award, "title") ? field(m_award, "title") : Json(langCN("langCN1001209"));
    titleLabel = display::newLabel(title, 34);
    titleLabel->setName("awardPopTitle");
    titleLabel->setColor(gameSys().yellowColor);
    titleLabel->setLetterSpacing(-3);
    titleLabel->setDimensions({width - 160, kTitleBoxHeight});
    titleLabel->setAlignment(engine::TextHAlign::Centre, engine::TextVAlign::Centre);
    titleLabel->enableOutline(3, engine::Label::kBlack);
    titleLabel->enableShadow(display::kBrownShadow, {0, -2});
    titleLabel->setAnchorPoint({0.5f, 1});
    // Each top is measured from the one above: with the board's top at 1000, the title's top is at
    // 910 and the panel's at 830.
    const float titleTop = boardTop - kTitleDrop;
    titleLabel->setPosition(width / 2, titleTop);
    addChild(titleLabel, 1);

    // One row or none gets the low panel, two or more the tall one.
    const float panelHeight = getItemNumbers() <= 1 ? 190 : 260;
    rewardBoard::addCloseButton(*this, *board);
    // The dialog passes itself as the data source. shared_from_this needs a shared owner, so this
    // can't move into the constructor.
    auto [panel, table] = rewardBoard::addPanelTable(*this, titleTop - kPanelDrop, panelHeight,
                                                     std::static_pointer_cast<AwardPopView>(shared_from_this()));
    m_panel = panel;
    m_tableView = table;
    // Runs after m_tableView is set, because tableCellAtIndex hands that member to fillRow.
    m_tableView->reloadData();

    CaptionOptions caption;
    caption.label = langCN("langCN1001014");
    auto ok = display::createLabelButton(gameSys().btnBigLongYellow, caption,
                                         [](UIButton&) { AppContext::get().frame().dismissModelViewCtrl(); });
    ok->setName("awardPopOk");
    ok->setPosition(width / 2, (m_panel->getPositionY() + boardBottom + 20) / 2);
    addChild(ok, 2);
}

size_t AwardPopView::getItemNumbers() const
{
    return rewardBoard::rowsFor(readArray(m_award, "list").size());
}

size_t AwardPopView::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return getItemNumbers();
}

engine::Size AwardPopView::cellSizeForTable(engine::TableView& /*table*/, size_t /*idx*/)
{
    return rewardBoard::kCellSize;
}

std::shared_ptr<engine::TableViewCell> AwardPopView::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = rewardBoard::emptyCell(table);
    // The button handler does nothing, so the entries have no tap action of their own here.
    rewardBoard::fillRow(*cell, readArray(m_award, "list"), idx, [](UIButton&) {}, m_tableView);
    return cell;
}
