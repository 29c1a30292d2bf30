#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButton.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Label;
}

// One row of four forge drafts: the tier's background, the row's title on its
// plate and the draft faces, locked ones darkened with a lock, newly unlocked ones
// with their unlock burst and caption each time the row is drawn. Each face is a
// button that carries its draft in `data` and the draft's id as its tag.
class StolePaperView : public engine::TableViewCell {
public:
    using TapHandler = std::function<void(UIButton& face)>;
    static constexpr float kFaceGap = 160;
    static constexpr float kRowHeight = 240;

    static std::shared_ptr<StolePaperView> create(engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "StolePaperView"; }

    void setCellData(const Json& row, TapHandler onTap, std::weak_ptr<engine::Node> ableBox = {});
    // The background picture of a row's `sort`.
    [[nodiscard]] static std::string backgroundOf(const Json& sort);

    [[nodiscard]] const std::vector<std::shared_ptr<UIButton>>& faces() const { return m_faces; }
    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }
    [[nodiscard]] engine::Node* background() const { return m_background.get(); }

private:
    void addTitle(const Json& text, const Json& sort);
    void addUnlockBurst(UIButton& face);

    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Node> m_background;
    std::shared_ptr<engine::Label> m_title;
    std::vector<std::shared_ptr<UIButton>> m_faces;
};
