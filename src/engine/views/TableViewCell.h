#pragma once
#include <cstddef>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

// One row (or column) of a table view. The table sets its index and position each
// time it shows the cell; a cell scrolled out of sight waits, with its children,
// listeners and timers intact, to be handed out again by dequeueCell.
class TableViewCell : public Node {
public:
    static constexpr size_t kInvalidIndex = std::numeric_limits<size_t>::max();

    static std::shared_ptr<TableViewCell> create(std::string identifier = {});

    [[nodiscard]] const char* className() const override { return "TableViewCell"; }

    [[nodiscard]] size_t getIdx() const { return m_idx; }
    void setIdx(size_t idx) { m_idx = idx; }
    // Cells are handed back only to a request for the same identifier.
    void setIdentifier(std::string identifier) { m_identifier = std::move(identifier); }
    [[nodiscard]] const std::string& getIdentifier() const { return m_identifier; }
    virtual void reset() { m_idx = kInvalidIndex; }

private:
    size_t m_idx = kInvalidIndex;
    std::string m_identifier;
};

} // namespace engine
