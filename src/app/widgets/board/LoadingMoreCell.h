#pragma once

#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>
#include <string>

class UIButton;

// The load-more row at the end of a paged list: a bar picture inside a button
// that covers the whole cell, with a caption ("tap to load more" by default).
class LoadingMoreCell : public engine::TableViewCell {
public:
    using TapCallback = std::function<void(UIButton& button)>;

    // An empty text takes the default caption.
    LoadingMoreCell(engine::Size size, TapCallback onTap, std::string text = {});

    static std::shared_ptr<LoadingMoreCell> create(engine::Size size, TapCallback onTap, std::string text = {})
    {
        return Node::create<LoadingMoreCell>(size, std::move(onTap), std::move(text));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "LoadingMoreCell"; }

    [[nodiscard]] UIButton* getButton() const { return m_button.get(); }

private:
    engine::Size m_size;
    TapCallback m_onTap;
    std::string m_text;
    std::shared_ptr<UIButton> m_button;
};
