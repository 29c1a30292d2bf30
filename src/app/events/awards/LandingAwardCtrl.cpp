/*
 * Lays out the login reward list and gives the base list what differs here: row height, claim
 * parameters and cell type. init hangs a header picture under the frame and fits the table below
 * it; requestFinishAlertCallback later marks the remembered row as claimed and redraws the table.
 */
#include "app/events/awards/LandingAwardCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/request/ServerApi.h"
#include "app/events/awards/LandingAwardCell.h"
#include "app/widgets/reward/RewardState.h"
#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"

LandingAwardCtrl::LandingAwardCtrl(engine::Size size) : AwardListCtrl(size) {}

void LandingAwardCtrl::init()
{
    BaseCtrl::init();
    const float width = m_size.width;
    const float height = m_size.height;
    const float boardTop = buildFrame("chImage/word_mrdljl.png");

    auto header = engine::Sprite::create("uiHome/dljl_bg.png");
    header->setName("header");
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(width / 2, height - kHeaderDrop);
    addChild(header, 1);
    const float headerHeight = header->getContentSize().height;

    const engine::Size list{width - kListNarrower, height - kListShorter - headerHeight};
    // The header's height shortens the list and lowers its top by the same amount, so it cancels
    // out of the lower edge: boardTop - 14 - (height - 188) = boardTop + 174 - height.
    const float listTop = boardTop - kListDrop - headerHeight;
    buildTable({{kListNarrower / 2, listTop - list.height}, list});
}

float LandingAwardCtrl::rowHeight() const
{
    return LandingAwardCell::kRowHeight;
}

Json LandingAwardCtrl::claimParams(const Json& row) const
{
    return Json{{"award_type", field(row, "award_type")}, {"id", field(row, "id")}};
}

std::shared_ptr<AwardCell> LandingAwardCtrl::newCell(engine::Size size)
{
    return engine::Node::create<LandingAwardCell>(size, m_tableView);
}

void LandingAwardCtrl::requestFinishAlertCallback(const Json& /*reply*/, const std::string& path)
{
    // Only a confirmed request of this list's own claim marks the remembered row.
    if (isFreed() || !m_currentCellData || path.empty() || path != AppContext::get().serverApi()[claimApi()])
        return;
    // The index outlives the tap that set it, so it is checked against the rows held now.
    const size_t index = *m_currentCellData;
    if (index >= m_rows.size() || !m_rows[index].is_object())
        return;
    m_rows[index]["status"] = RewardState::kClaimed;
    if (m_tableView)
        m_tableView->reloadData(true);
}
