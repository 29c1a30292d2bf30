#pragma once

#include "app/events/promotions/PromotionCell.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "quillkit/ui/UIButton.h"

#include <functional>
#include <memory>

class CellButton;

// Builds the cells of the promotion pages by their `type`: banners, reward
// rows, exchange rows, button rows, ranking boxes, text and rich text boxes and
// single rewards. Every control in a cell takes touches only inside the touch
// box (the body list) and reports to onEvent: what 1 a button (its data the
// button's record), what 2 a face (its data the face's record).
class ActivityCellMager {
public:
    using OnEvent = std::function<void(int type, engine::Node& node, int what)>;
    using TouchBox = std::weak_ptr<engine::Node>;

    static constexpr int kButtonPressed = 1;
    static constexpr int kFacePressed = 2;
    static constexpr float kBannerHeight = 300;
    static constexpr float kRowHeight = 185;
    static constexpr float kButtonRowHeight = 180;
    static constexpr float kRankRowHeight = 180;
    static constexpr float kRankBoxExtra = 110;
    static constexpr float kRichBoxHeight = 300;
    static constexpr float kTextBoxLeast = 76;

    // The cell of the record's kind; a type the table does not list gives an empty cell without setData.
    [[nodiscard]] static std::shared_ptr<PromotionCell> createCell(const TouchBox& list, engine::Size size,
                                                                   const OnEvent& onEvent, const Json& record);
    // The height of a record's cell in a list `width` wide; 0 for a type the table does not list.
    [[nodiscard]] static float getCellHeight(const Json& record, float width);
    [[nodiscard]] static float cell6Height(const Json& record, float width);
    [[nodiscard]] static float getCell5Height(const Json& record);

    [[nodiscard]] static std::shared_ptr<PromotionCell> createCell1(engine::Size size, const Json& record = Json(),
                                                                    const TouchBox& touchBox = {},
                                                                    const OnEvent& onEvent = {});
    [[nodiscard]] static std::shared_ptr<PromotionCell> createCell2(engine::Size size, const Json& record,
                                                                    const TouchBox& touchBox, const OnEvent& onEvent);
    [[nodiscard]] static std::shared_ptr<PromotionCell> createCell3(engine::Size size, const Json& record,
                                                                    const TouchBox& touchBox, const OnEvent& onEvent);
    [[nodiscard]] static std::shared_ptr<PromotionCell> createCell4(engine::Size size, const Json& record,
                                                                    const TouchBox& touchBox, const OnEvent& onEvent);
    [[nodiscard]] static std::shared_ptr<PromotionCell> createCell5(engine::Size size, const Json& record,
                                                                    const TouchBox& touchBox, const OnEvent& onEvent);
    [[nodiscard]] static std::shared_ptr<PromotionCell> createCell6(engine::Size size, const Json& record,
                                                                    const TouchBox& touchBox, const OnEvent& onEvent);
    [[nodiscard]] static std::shared_ptr<PromotionCell> createCell7(engine::Size size, const Json& record,
                                                                    const TouchBox& touchBox, const OnEvent& onEvent);
    [[nodiscard]] static std::shared_ptr<PromotionCell> createCell8(engine::Size size, const Json& record,
                                                                    const TouchBox& touchBox, const OnEvent& onEvent);

    // The server button of a record; the pressed button carries the record as `data`.
    [[nodiscard]] static std::shared_ptr<CellButton> createCellBt(const Json& buttonData, UIButton::Callback callback,
                                                                  const TouchBox& touchBox);
};
