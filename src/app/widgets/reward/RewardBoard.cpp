/*
 * Builds the pieces a reward dialog is put together from: a dimmed board, a close button, a dark
 * panel with a table, and rows of named faces. The board goes in first, because the close button
 * is placed from its bounding box. When the table asks for cells, rowsFor gives the row count,
 * emptyCell supplies a blank cell and fillRow puts one slice of the entries into it. No state is
 * kept here; the caller owns what is returned.
 */
#include "app/widgets/reward/RewardBoard.h"

#include "app/core/AppContext.h"
#include "app/core/BaseCtrl.h"
#include "app/core/FrameServices.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "engine/core/ColorLayer.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"

namespace rewardBoard {

size_t rowsFor(size_t entries)
{
    // Integer division rounds down, so adding 4 first rounds up: 0 entries give 0 rows, 5 give 9 /
    // 5 = 1, and 6 give 10 / 5 = 2.
    return (entries + kRowEntries - 1) / kRowEntries;
}

void closeDialog(engine::Node& dialog)
{
    FrameServices& frame = AppContext::get().frame();
    std::shared_ptr<engine::Node> top;
    // Indices start at 1 and the walk ends at the first null, so the last view found is the top
    // one. With no views at all, top stays null and the dialog is closed by the second path.
    for (int index = 1; auto view = frame.getViewCtrlByIndex(index); ++index)
        top = view;
    if (top.get() == &dialog) {
        frame.dismissModelViewCtrl();
        return;
    }
    // Leaving the parent may release the last other owner, so this reference keeps the dialog
    // alive until the function ends.
    const auto keepAlive = dialog.shared_from_this();
    // The isFreed test keeps the custom data from being freed a second time.
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(&dialog); ctrl && !ctrl->isFreed())
        ctrl->freeCustomData();
    dialog.removeFromParent();
}

std::shared_ptr<engine::Node> addDimAndBoard(engine::Node& parent)
{
    auto dim = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 127},
                                                        engine::Size{display::width(), display::height()});
    parent.addChild(dim);
    auto board = display::scale9Bg({display::width(), kBoardHeight});
    board->setName("rewardBoard");
    board->setPosition(display::cx(), display::cy() + kBoardHeight / 2);
    parent.addChild(board);
    return board;
}

std::shared_ptr<UIButton> addCloseButton(engine::Node& parent, const engine::Node& board)
{
    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png", {70, 70});
    auto close = UIButton::newButton(
        "uiHome/ico_close_0.png", [](UIButton&) { AppContext::get().frame().dismissModelViewCtrl(); }, options,
        {70, 70});
    close->setName("rewardClose");
    const engine::Rect box = board.getBoundingBox();
    const engine::Size size = close->getContentSize();
    close->setPosition(box.maxX() - size.width / 2, box.maxY() - size.height / 2);
    parent.addChild(close, 2);
    return close;
}

PanelTable addPanelTable(engine::Node& parent, float top, float height,
                         std::weak_ptr<engine::TableViewDataSource> source)
{
    const float width = display::width();
    PanelTable made;
    made.panel = display::scale9DarkBg({width - 60, height});
    made.panel->setName("rewardPanel");
    made.panel->setContentSize({width - 60, height});
    made.panel->setAnchorPoint({0, 0});
    made.panel->setPosition(30, top - height);
    parent.addChild(made.panel, 1);
    made.table = engine::TableView::create(std::move(source), {width - 80, height - 6});
    made.table->setDirection(engine::ScrollView::Direction::Vertical);
    made.table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    // The table is inset 10 at each side of the panel (40 against 30) and 3 at its top and bottom.
    made.table->setPosition(40, top - height + 3);
    parent.addChild(made.table, 2);
    return made;
}

std::shared_ptr<engine::TableViewCell> emptyCell(engine::TableView& table)
{
    auto cell = table.dequeueCell();
    if (!cell)
        return engine::TableViewCell::create();
    cell->removeAllChildren();
    return cell;
}

std::vector<std::shared_ptr<NameFace>> fillRow(engine::Node& cell, const Json& entries, size_t row,
                                               UIButton::Callback onTap, std::weak_ptr<engine::Node> ableBox)
{
    std::vector<std::shared_ptr<NameFace>> faces;
    if (!entries.is_array())
        return faces;
    NameFaceItemOptions options;
    options.fontSize = 21;
    for (size_t column = 0; column < kRowEntries; ++column) {
        const size_t index = row * kRowEntries + column;
        // The last row may be short: with 7 entries, row 1 takes indices 5 and 6 and stops at 7.
        if (index >= entries.size())
            break;
        UIButtonOptions buttonOptions;
        buttonOptions.ableBox = ableBox;
        auto face = display::createNameFaceItem(entries[index], options, onTap, buttonOptions);
        face->setAnchorPoint({0, 0.5f});
        face->setPosition(kFirstX + kStepX * static_cast<float>(column), kRowHeight / 2);
        // The tag is the index in the whole list, not the column, so a tapped face leads straight
        // back to its entry.
        face->setTag(static_cast<int>(index));
        cell.addChild(face);
        faces.push_back(face);
    }
    return faces;
}

}  // namespace rewardBoard
