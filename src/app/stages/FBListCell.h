#pragma once

#include "app/stages/ChapterRecord.h"
#include "app/stages/ChapterRowState.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// One row of the stage-map tab: the row picture as a button, the title plate,
// the stars of a chapter or the times left of an elite copy with its card art,
// the state icon or the current row's ring, and a copy's box or tip face.
class FBListCell : public engine::TableViewCell {
public:
    static constexpr engine::Size kRowSize{740, 240};
    static constexpr float kGreyWeightSort2 = 0.28f;
    static constexpr float kGreyWeight = 0.41f;
    static constexpr int kArrowTag = 199;

    // What a tap hit: the row, a copy's tip face (with the face node) or its box.
    enum class Tap { Row, TipFace, Box };
    using Callback = std::function<void(FBListCell& cell, Tap tap, engine::Node* node)>;

    FBListCell(engine::Size size, Callback callback, std::weak_ptr<engine::Node> ableBox);
    void init() override;
    [[nodiscard]] const char* className() const override { return "FBListCell"; }

    // Draws the row; `mode` 1 a chapter, 2 an elite copy; `position` counts from 0.
    void setData(const ChapterRecord& row, int stars, ChapterRowState state, int mode, size_t position);
    // A copy's box for box states 1 to 3, its tip face for 0.
    void updateCopyBox(const ChapterRecord& row, int boxState);
    void drakState(int kind);
    // The times-left label: the format's "%d"s take the times left and the limit.
    [[nodiscard]] static std::string timesLeftText(const std::string& format, int left, int limit);

    [[nodiscard]] ChapterRowState cellState() const { return m_cellState; }
    [[nodiscard]] const ChapterRecord& row() const { return m_row; }
    [[nodiscard]] size_t position() const { return m_position; }
    [[nodiscard]] int boxState() const { return m_boxState; }   // -1 without a box or face
    [[nodiscard]] engine::Node* rowButton() const { return m_rowButton.get(); }
    [[nodiscard]] engine::Node* rowPicture() const;
    [[nodiscard]] engine::Node* boxNode() const { return m_box.get(); }
    [[nodiscard]] engine::Node* ringSprite() const;
    [[nodiscard]] engine::Node* stateIcon() const { return m_stateIcon.get(); }
    [[nodiscard]] engine::Node* arrow() const;
    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }
    [[nodiscard]] engine::Label* numberLabel() const { return m_number.get(); }
    [[nodiscard]] float greyWeight() const;      // 0 while not greyed

    int cellType = 0;

private:
    void drawChapterStars(int stars, const ChapterRecord& row);
    void drawCopyTimes(const ChapterRecord& row);
    void drawState(ChapterRowState state, const ChapterRecord& row);
    void call(Tap tap, engine::Node* node);

    engine::Size m_size;
    Callback m_callback;
    std::weak_ptr<engine::Node> m_ableBox;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Node> m_rowButton;
    std::shared_ptr<engine::Node> m_box;
    std::shared_ptr<engine::Sprite> m_ring;
    std::shared_ptr<engine::Node> m_stateIcon;
    std::shared_ptr<engine::Label> m_title, m_subtitle, m_number, m_total, m_description;
    ChapterRecord m_row;
    ChapterRowState m_cellState = ChapterRowState::Open;
    size_t m_position = 0;
    int m_boxState = -1;
};
