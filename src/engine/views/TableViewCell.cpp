#include "engine/views/TableViewCell.h"

namespace engine {

std::shared_ptr<TableViewCell> TableViewCell::create(std::string identifier)
{
    auto cell = Node::create<TableViewCell>();
    cell->setIdentifier(std::move(identifier));
    return cell;
}

} // namespace engine
