/*
 * Declares a table row that is created once and filled many times. The size and the ableBox are
 * fixed at creation, while setData brings the record and both callbacks and replaces those of the
 * applicant shown before.
 */
#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

class UIButton;
namespace engine {
class Label;
}

// One applicant of the join applications: face, name on its plate, power, and
// the accept and reject buttons. A button writes its code into the record's
// `tag` and hands the record on.
class GuiApplyCell : public engine::TableViewCell {
public:
    static constexpr float kRowHeight = 152;

    using AnswerCallback = std::function<void(const Json& record)>;
    using FaceCallback = std::function<void(const Json& record)>;

    GuiApplyCell(engine::Size size, std::weak_ptr<engine::Node> ableBox);
    static std::shared_ptr<GuiApplyCell> create(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    {
        return Node::create<GuiApplyCell>(size, std::move(ableBox));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiApplyCell"; }

    void setData(const Json& record, AnswerCallback onAnswer, FaceCallback onFace);

    [[nodiscard]] UIButton* acceptButton() const { return m_accept.get(); }
    [[nodiscard]] UIButton* rejectButton() const { return m_reject.get(); }
    // Null until the first setData and a different button after each one, so the pointer should
    // not be kept across calls.
    [[nodiscard]] UIButton* faceButton() const { return m_face.get(); }
    [[nodiscard]] engine::Label* nameLabel() const { return m_name.get(); }
    [[nodiscard]] engine::Label* powerCaption() const { return m_caption.get(); }
    [[nodiscard]] engine::Label* powerLabel() const { return m_power.get(); }
    [[nodiscard]] const Json& record() const { return m_record; }

private:
    std::shared_ptr<UIButton> answerButton(const char* text, int code, float inset);

    engine::Size m_size;
    // Weak because the applications list passes the very table the cell goes into; a strong
    // pointer would let table and cell keep each other alive.
    std::weak_ptr<engine::Node> m_ableBox;
    // The cell's own copy, an object after any setData; `tag` is written here and not into the
    // caller's list.
    Json m_record;
    AnswerCallback m_onAnswer;
    FaceCallback m_onFace;
    std::shared_ptr<engine::Node> m_plate;
    std::shared_ptr<UIButton> m_face, m_accept, m_reject;
    std::shared_ptr<engine::Label> m_name, m_caption, m_power;
};
