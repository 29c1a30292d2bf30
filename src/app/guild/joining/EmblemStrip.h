#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <memory>
#include <vector>

class EmblemHead;
namespace engine {
class ScrollView;
}

// The emblems of a founding form or an emblem list in a horizontal scroll view
// 138 high: the i-th (from 1) centred at 70 + 140 (i - 1), the content 140 per
// emblem. A tap on an emblem selects it; one selection, shown by its check mark.
class EmblemStrip : public engine::Node {
public:
    static constexpr float kHeight = 138;
    static constexpr float kPitch = 140;
    static constexpr float kFirstCentre = 70;

    EmblemStrip(float width, Json list);
    static std::shared_ptr<EmblemStrip> create(float width, const Json& list)
    {
        return Node::create<EmblemStrip>(width, list);
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "EmblemStrip"; }

    // One emblem node of a record, not yet placed.
    std::shared_ptr<EmblemHead> createHead(const Json& record);
    // Shows the check mark of the emblem with this `ico` alone and keeps it as the
    // selection; an `ico` that no emblem has hides every mark and keeps the selection.
    void updateCheck(const Json& ico);
    // Brings the `index`-th (from 1) of the emblems into view: the end of the strip
    // for one of the last four, else that emblem to the left edge.
    void scrollTo(size_t index);
    // The strip's content offset that scrollTo asks for.
    [[nodiscard]] static float offsetFor(size_t index, size_t count);

    // The position (from 1) of the emblem with this `ico`; 0 for none.
    [[nodiscard]] size_t indexOf(const Json& ico) const;
    [[nodiscard]] const Json& selection() const { return m_selection; }
    [[nodiscard]] const std::vector<std::shared_ptr<EmblemHead>>& icons() const { return m_icons; }
    [[nodiscard]] engine::ScrollView* scroll() const { return m_scroll.get(); }

private:
    float m_width;
    Json m_list;
    Json m_selection;                              // null: nothing selected
    std::vector<std::shared_ptr<EmblemHead>> m_icons;
    std::shared_ptr<engine::ScrollView> m_scroll;
};
