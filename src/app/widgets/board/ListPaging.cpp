/*
 * Counts arrived pages against the latest total to decide whether a load-more row follows the
 * data, and corrects the scroll offset after a reload. With a total of 3 and 2 pages loaded,
 * rowCount(20) is 21.
 */
#include "app/widgets/board/ListPaging.h"

#include "app/widgets/board/LoadingMoreCell.h"
#include "engine/views/TableView.h"

#include <algorithm>

void ListPaging::pageArrived(int pageTotal)
{
    ++m_loaded;
    m_total = std::max(pageTotal, 0);
}

void ListPaging::reset()
{
    m_loaded = 0;
    m_total = 0;
}

std::shared_ptr<LoadingMoreCell> ListPaging::createMoreCell(float width, std::function<void()> onTap, float height,
                                                            std::string text)
{
    return LoadingMoreCell::create({width, height}, [onTap = std::move(onTap)](UIButton&) {
        if (onTap)
            onTap();
    }, std::move(text));
}

void ListPaging::keepHeldBottom(engine::TableView& table, float heldHeight)
{
    // Top-down rows: the held rows end `heldHeight` below the container's top.
    const float container = table.getContainerSize().height;
    const float view = table.getViewSize().height;
    if (container <= view)
        return;                                   // everything is in sight already
    // Container 1000, view 400 and held 600 give offset -400; held 300 gives -700, clamped to
    // -600, the top of the list. The early return above keeps the lower bound below zero, as
    // std::clamp requires.
    table.setContentOffset({0, std::clamp(heldHeight - container, view - container, 0.f)});
}
