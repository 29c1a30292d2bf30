/*
 * Sets up the level reward list: init places a dark panel under the frame's board and the table
 * inside it, and the overrides give the base list its row height, claim parameters and cells.
 */
#include "app/events/awards/LevelAwardCtrl.h"

#include "app/events/awards/LevelAwardCell.h"
#include "data/JsonRead.h"
#include "quillkit/display/DisplayPanels.h"

LevelAwardCtrl::LevelAwardCtrl(engine::Size size) : AwardListCtrl(size) {}

void LevelAwardCtrl::init()
{
    BaseCtrl::init();
    const float width = m_size.width;
    const float height = m_size.height;
    const float boardTop = buildFrame("chImage/word_sjjl.png");

    const engine::Size panelSize{width - kPanelNarrower, height - kPanelShorter};
    const float panelTop = boardTop - kPanelDrop;
    auto panel = display::scale9DarkBg(panelSize);   // anchored at its lower left
    panel->setName("darkPanel");
    panel->setPosition(kPanelNarrower / 2, panelTop - panelSize.height);
    addChild(panel, 1);

    const engine::Size list{width - kListNarrower, height - kListShorter};
    const float listTop = panelTop - kListDrop;
    // The list ends 3 above the panel's lower edge: boardTop - 71 - (height - 240) is boardTop +
    // 169 - height, against boardTop + 166 - height for the panel.
    buildTable({{kListNarrower / 2, listTop - list.height}, list});
}

float LevelAwardCtrl::rowHeight() const
{
    return LevelAwardCell::kRowHeight;
}

Json LevelAwardCtrl::claimParams(const Json& row) const
{
    return Json{{"id", field(row, "id")}};
}

std::shared_ptr<AwardCell> LevelAwardCtrl::newCell(engine::Size size)
{
    return engine::Node::create<LevelAwardCell>(size);
}
