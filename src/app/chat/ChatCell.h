#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

// One row of a chat history list. A player's line shows the sender's portrait,
// name and a speech bubble: the player's own on the left, others mirrored on
// the right. A system line shows a grey backing, a notice icon and white text,
// and, when its `sys` record has `url` 80, a link. Taps on the portrait and
// the link count only inside the list's visible box.
class ChatCell : public engine::TableViewCell {
public:
    using FaceTap = std::function<void(engine::Vec2 screenPosition, const Json& message)>;
    using LinkTap = std::function<void(const Json& sys)>;

    static constexpr float kTextSize = 25;
    static constexpr float kSystemWrap = 440;
    static constexpr float kFaceArea = 120;

    // No link tap: the row shows no link, whatever its record.
    ChatCell(engine::Size rowSize, FaceTap onFaceTap, std::weak_ptr<engine::Node> clipBox, LinkTap onLinkTap = {});
    [[nodiscard]] const char* className() const override { return "ChatCell"; }

    void setData(const Json& message);

    // The row height of a line in a list `listWidth` wide; a system line passes its `sys`.
    [[nodiscard]] static float cellHeight(const std::string& text, const Json* sys, float listWidth);
    [[nodiscard]] static bool hasLink(const Json& sys);   // `url` is the number 80

private:
    void buildLine(const Json& message);
    void buildSystemLine(const Json& message);

    engine::Size m_rowSize;
    FaceTap m_onFaceTap;
    std::weak_ptr<engine::Node> m_clipBox;
    LinkTap m_onLinkTap;
};
