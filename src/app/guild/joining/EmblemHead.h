#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <functional>
#include <memory>

class UIButton;

// One emblem of an emblem strip: its face, the check mark at the face's
// bottom right (shown while selected) and a tap area the size of the face.
// It remembers its `ico`.
class EmblemHead : public engine::Node {
public:
    EmblemHead(Json record, std::function<void(const Json& ico)> onTap, std::weak_ptr<engine::Node> ableBox);
    static std::shared_ptr<EmblemHead> create(const Json& record, std::function<void(const Json& ico)> onTap,
                                              std::weak_ptr<engine::Node> ableBox)
    {
        return Node::create<EmblemHead>(record, std::move(onTap), std::move(ableBox));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "EmblemHead"; }

    [[nodiscard]] const Json& ico() const { return m_ico; }
    [[nodiscard]] engine::Node* check() const { return m_check.get(); }
    [[nodiscard]] UIButton* tapArea() const { return m_tap.get(); }

private:
    Json m_record;
    Json m_ico;
    std::function<void(const Json&)> m_onTap;
    std::weak_ptr<engine::Node> m_ableBox;
    std::shared_ptr<engine::Node> m_check;
    std::shared_ptr<UIButton> m_tap;
};
