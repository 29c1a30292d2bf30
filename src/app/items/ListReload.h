#pragma once

namespace engine {
class TableView;
}

// Reloads a list where the player left it: the content offset is kept, but
// when the content's top edge would then lie below the view's top (fewer rows
// than before), the offset moves so that the first row meets the view's top.
class ListReload {
public:
    static void keepingOffset(engine::TableView& table);
};
