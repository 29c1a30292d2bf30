#pragma once

#include "data/Json.h"
#include "engine/math/Color3B.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Label;
}

// What the mall's four draw cells share: the cell's size, the list whose
// visible area their buttons answer in, the title plate, the draw buttons
// (tagged, their parameters in `data`'s "parmter"), the red badges and the
// currency count lines. setCellData rebuilds the whole cell from the record;
// without a record it does nothing.
class MallDrawCell : public engine::TableViewCell {
public:
    // A draw button's tap: the button and whether it is a fragment box.
    using Callback = std::function<void(UIButton& button, bool fromFragmentBox)>;

    MallDrawCell(engine::Size size, std::weak_ptr<engine::Node> list);
    // A cell of a kind, handed out again only for `identifier`.
    template <class Cell>
    static std::shared_ptr<Cell> create(engine::Size size, std::weak_ptr<engine::Node> list, std::string identifier)
    {
        auto cell = Node::create<Cell>(size, std::move(list));
        cell->setIdentifier(std::move(identifier));
        return cell;
    }

    void init() override;
    void setCellData(const Json& record);

    // The draw button of a tag; null when the cell has none.
    [[nodiscard]] UIButton* drawButton(int tag) const;
    // The badge on a button's tag; null when hidden.
    [[nodiscard]] engine::Node* badge(int tag) const;

    Callback callback;

    // The red badge with a count at size 26; the same picture all over the mall.
    [[nodiscard]] static std::shared_ptr<engine::Node> createBadge(int count);
    // The caption and the three tier counts of the player (`userKeyStem` 1 to 3,
    // icons `iconStem` 1 to 3), 160 apart, each "x" and the count at size 28 in the tier's colour.
    static void addCountLine(engine::Node& parent, const Json& caption, const std::string& iconStem,
                             const std::string& userKeyStem, engine::Vec2 start);
    // An icon followed by "x" and a text, in a colour.
    [[nodiscard]] static std::shared_ptr<engine::Node> costNode(const std::string& icon, const std::string& text,
                                                                float fontSize, engine::Color3B color,
                                                                float iconScale = 1);

    // The height a text takes at size 28 wrapped to a width; 0 for an absent text.
    [[nodiscard]] static float textHeight(const Json& text, float width);

protected:
    virtual void build(const Json& record) = 0;

    // The title plate centred `drop` below the top; returns its bottom.
    float addTitlePlate(const Json& caption, float top);
    std::shared_ptr<UIButton> addDrawButton(const std::string& image, int tag, const Json& params, engine::Vec2 position,
                                            bool fromFragmentBox = false);
    // An invisible button of a size (the fragment boxes).
    std::shared_ptr<UIButton> addBoxButton(engine::Size size, int tag, engine::Vec2 position);
    void setBadge(int tag, int count);
    // A wrapped text of size 28 under `top`; returns its bottom.
    float addDescription(const std::string& text, engine::Color3B color, float top);

    [[nodiscard]] engine::Size cellSize() const { return m_size; }
    [[nodiscard]] engine::Node& content() const { return *m_content; }

private:
    engine::Size m_size;
    std::weak_ptr<engine::Node> m_list;
    std::shared_ptr<engine::Node> m_content;
    std::map<int, std::shared_ptr<UIButton>> m_buttons;
    std::map<int, std::shared_ptr<engine::Node>> m_badges;
};
