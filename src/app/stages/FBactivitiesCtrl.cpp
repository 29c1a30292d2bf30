/*
 * Lists the stages of an activity and turns a row tap into a request whose reply opens the stage
 * modal. Rows arrive through setContentData, either from the request init sends or from a caller,
 * and are handed to the cells as the table asks for them. One flag, m_connecting, lets a single
 * stage request run at a time. The controller registers itself as the live one in init and
 * withdraws in freeCustomData.
 */
#include "app/stages/FBactivitiesCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/stages/FBactivitiesCell.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

namespace {
constexpr unsigned char kDimAlpha = 180;
constexpr float kBoardTop = 82;
constexpr float kBoardBottom = 120;
constexpr float kInfoDrop = 110;
}  // namespace

FBactivitiesCtrl::FBactivitiesCtrl(engine::Size size, std::optional<Json> params)
    : m_size(size), m_params(std::move(params))
{
}

std::shared_ptr<FBactivitiesCtrl> FBactivitiesCtrl::live()
{
    return AppContext::get().live().get<FBactivitiesCtrl>();
}

// Uses shared_from_this, so the controller must already be owned by a shared pointer; this work
// could not be done in the constructor.
void FBactivitiesCtrl::init()
{
    BaseCtrl::init();
    // Registered before the table is built, because tableCellAtIndex passes live() to each new
    // cell as its owner.
    AppContext::get().live().hold(std::static_pointer_cast<FBactivitiesCtrl>(shared_from_this()));
    setName("FBactivitiesCtrl");
    setContentSize(m_size);
    setTouchOneByOne();
    const engine::Size screen = display::size();
    // The layer is twice the screen's height and centred on the controller. With a controller 960
    // high and a screen 1136 high it runs from y -656 to 1616, so it covers the screen even when
    // the controller is smaller or shifted.
    auto dim = Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha},
                                                engine::Size{screen.width, screen.height * 2});
    dim->setPosition(m_size.width / 2 - screen.width / 2, m_size.height / 2 - screen.height);
    addChild(dim, -2);
    display::addNewCommonHead(this, Json(langCN("langCN1001066")), [this](engine::MenuItem&) {
        AppContext::get().frame().dismissModelViewCtrl(shared_from_this());
    });

    // A height of 1000 gives a board of 798, from y 120 up to 918. The table inside it is 776 high
    // and starts at 131, which leaves 11 above and below and 20 at each side.
    const engine::Size board{m_size.width, m_size.height - kBoardTop - kBoardBottom};
    auto bg = display::scale9Bg(board);
    bg->setPosition(m_size.width / 2, m_size.height - kBoardTop);   // anchored at its top centre
    addChild(bg, -1);
    m_table = engine::TableView::create(std::static_pointer_cast<FBactivitiesCtrl>(shared_from_this()),
                                        engine::Size{board.width - 40, board.height - 22});
    m_table->setName("activityTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setDelegate(std::static_pointer_cast<FBactivitiesCtrl>(shared_from_this()));
    m_table->setPosition(20, kBoardBottom + 11);
    addChild(m_table, 1);

    m_info = display::newNickNameLabel(Json(""), infoLableTextSize);
    m_info->setName("infoLabel");
    m_info->setColor(gameSys().yellowColor);
    m_info->setDimensions({m_size.width - 60, 0});
    m_info->setPosition(m_size.width / 2, m_size.height - kBoardTop - kInfoDrop);
    addChild(m_info, 2);

    // Sent last, since the reply handler uses both the table and the info label. Without
    // parameters nothing is requested and the list stays empty until setContentData is called.
    if (m_params)
        sendRequest("stage_act_sublist", &FBactivitiesCtrl::setContentData, *m_params);
}

// Each cell reads the fight counters again in setData, so coming back to the list shows the
// current numbers.
void FBactivitiesCtrl::onEnter()
{
    BaseCtrl::onEnter();
    reload();
}

void FBactivitiesCtrl::reload()
{
    if (m_table)
        m_table->reloadData(true);
}

// The rows are replaced before the reload, because the table asks this controller for the count
// and the cells. The info text is written only for an empty list.
void FBactivitiesCtrl::setContentData(const Json& payload)
{
    m_rows = readArray(payload, "list");
    reload();
    if (m_rows.empty())
        m_info->setString(readString(payload, "info"));
}

size_t FBactivitiesCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size FBactivitiesCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> FBactivitiesCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The cast gives null both when there is no cell to reuse and when it is of another type;
    // either way a new one is made.
    auto cell = std::dynamic_pointer_cast<FBactivitiesCell>(table.dequeueCell());
    if (!cell)
        cell = engine::Node::create<FBactivitiesCell>(engine::Size{table.getViewSize().width, kRowHeight}, live());
    // The cell gets the stored element itself, so a `type` it adds stays in m_rows.
    if (idx < m_rows.size())
        cell->setData(m_rows[idx]);
    return cell;
}

// Taps are ignored while a stage request is running, which keeps a double tap from opening two
// modals.
void FBactivitiesCtrl::tableCellTouched(engine::TableView& /*table*/, engine::TableViewCell& cell)
{
    auto* row = dynamic_cast<FBactivitiesCell*>(&cell);
    if (m_connecting || !row)
        return;
    m_connecting = true;
    // These callbacks can run after the list is gone, so they do not capture a bare `this`.
    auto clear = engine::weakly(this, [](FBactivitiesCtrl& list) { list.m_connecting = false; });
    sendRequest(
        "stage_act_info",
        [clear, reload = engine::weakly(this, [](FBactivitiesCtrl& list) { list.reload(); })](const Json& payload) {
            // The flag is also released in both callbacks passed after the parameters; if one of
            // these paths left it set, the list would ignore every later tap.
            clear();
            // The modal receives `reload`, so it can have the rows redrawn while the list stays
            // underneath.
            auto modal = CopyDetailCtrl::create(payload, true, reload);
            modal->isAct = true;
            modal->setTag(kStageModalTag);
            AppContext::get().frame().presenModelViewCtrl(modal);
        },
        Json{{"id", field(row->row(), "id")}}, [clear](const Json&) { clear(); }, clear);
}

void FBactivitiesCtrl::freeCustomData()
{
    // Another list may have registered since; freeing this one must then leave that registration
    // and the modules alone.
    if (live().get() == this) {
        AppContext::get().live().forget(this);
        static constexpr const char* kOpened[] = {"CopyDetailCtrl", "FBactivitiesCell", "UserInfoView"};
        gameState().modules().replace(kOpened);
    }
    BaseCtrl::freeCustomData();
}
