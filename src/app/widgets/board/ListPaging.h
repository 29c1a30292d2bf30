#pragma once

#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class TableView;
}
class LoadingMoreCell;

// The paging of a list screen that loads its rows page by page: how many pages
// arrived, the server's page total, the load-more row at the end while pages
// remain, and the scroll that keeps the player where that row was.
class ListPaging {
public:
    static constexpr float kMoreRowHeight = 120;

    // A page with rows arrived: it counts, and its total (0 when missing) is taken.
    void pageArrived(int pageTotal);
    void reset();

    [[nodiscard]] int loadedPages() const { return m_loaded; }
    [[nodiscard]] int pageTotal() const { return m_total; }
    [[nodiscard]] int nextPage() const { return m_loaded + 1; }
    [[nodiscard]] bool showMorebutton() const { return m_loaded < m_total; }
    // The row count with the load-more row, for `rows` rows.
    [[nodiscard]] size_t rowCount(size_t rows) const { return rows + (showMorebutton() ? 1 : 0); }

    // The load-more row, `width` by `height`, with `text` (empty: the default caption); a tap runs `onTap`.
    [[nodiscard]] static std::shared_ptr<LoadingMoreCell> createMoreCell(float width, std::function<void()> onTap,
                                                                          float height = kMoreRowHeight,
                                                                          std::string text = {});
    // After a reload, the bottom of the `heldHeight` high rows held before now
    // stands at the bottom of the view (or as near as the table scrolls).
    static void keepHeldBottom(engine::TableView& table, float heldHeight);

private:
    int m_loaded = 0;
    int m_total = 0;
};
