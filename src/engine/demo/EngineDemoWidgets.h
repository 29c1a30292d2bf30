#pragma once
#include <memory>

#include "engine/core/Node.h"
#include "engine/math/Rect.h"
#include "engine/views/TableViewDataSource.h"

namespace engine {

class TableView;

// The upper part of the --engine-demo scene: a list of 800 rows, an edit box, a frame
// animation and a particle fountain, all on pictures made in memory. It stands above
// y = 700, placed from the scene's bottom-left corner; the rectangles say where.
class EngineDemoWidgets : public Node, public TableViewDataSource {
public:
    static constexpr size_t kRowCount = 800;
    static constexpr float kRowHeight = 48;
    static constexpr Rect kListRect{20, 720, 340, 480};
    static constexpr Rect kEditRect{400, 1150, 330, 56};
    static constexpr Vec2 kAnimationCentre{480, 960};
    static constexpr float kAnimationFrameDelay = 0.25f;
    static constexpr Vec2 kEmitterPosition{640, 800};

    void init() override;
    [[nodiscard]] const char* className() const override { return "EngineDemoWidgets"; }

    [[nodiscard]] size_t numberOfCellsInTableView(TableView& table) override;
    [[nodiscard]] Size cellSizeForTable(TableView& table, size_t idx) override;
    [[nodiscard]] std::shared_ptr<TableViewCell> tableCellAtIndex(TableView& table, size_t idx) override;

private:
    void addList();
    void addEditBox();
    void addAnimation();
    void addParticles();
};

} // namespace engine
