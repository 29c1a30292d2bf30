/*
 * Fills a table row that can be used again for other servers. Both name setters go through
 * setItem, which removes the half's old button before it builds a new one, and setServerState
 * treats the icon the same way. Buttons and icons are set independently, so a caller that refills
 * a row must set both.
 */
#include "app/core/login/ServerCell.h"

#include "app/core/state/AppGlobals.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/ui/UIButton.h"

#include <array>
#include <algorithm>

namespace {

// The status becomes part of the image name in setServerState, 4 giving welcome/ico_server_4.png,
// so a status added here needs its image.
constexpr std::array kStatusesWithIcon{1, 2, 4, 5, 6};

}  // namespace

std::shared_ptr<ServerCell> ServerCell::create()
{
    auto cell = engine::Node::create<ServerCell>();
    cell->setContentSize({kWidth, kHeight});
    return cell;
}

bool ServerCell::hasStatusIcon(int status)
{
    return std::find(kStatusesWithIcon.begin(), kStatusesWithIcon.end(), status) != kStatusesWithIcon.end();
}

void ServerCell::setLeftItemName(const Item* item, TapCallback onTap)
{
    setItem(m_left, item, std::move(onTap), 0);
}

void ServerCell::setRightItemName(const Item* item, TapCallback onTap)
{
    setItem(m_right, item, std::move(onTap), kWidth / 2);
}

void ServerCell::setItem(std::shared_ptr<UIButton>& slot, const Item* item, TapCallback onTap, float x)
{
    if (slot) {
        slot->removeFromParent();
        slot.reset();
    }
    if (!item)
        return;
    // The tag is copied, so the item need only live for this call. The row is asked for at tap
    // time instead, so a cell moved to another row reports its current index.
    const int tag = item->tag;
    auto button = UIButton::create(
        engine::Rect{x, 0, kWidth / 2, kHeight},
        [this, tag, onTap = std::move(onTap)](UIButton&) {
            if (onTap)
                onTap(getIdx(), tag);
        },
        UIButtonOptions{});
    button->tagIndex = tag;
    auto label = engine::Label::create(item->title, gameSys().fontName, 36);
    label->setTextColor({item->color.r, item->color.g, item->color.b, 255});
    label->enableOutline(2, engine::Label::kBlack);
    label->setName("title");
    label->setPosition({kWidth / 4, kHeight / 2});
    button->addChild(label);
    addChild(button);
    slot = std::move(button);
}

void ServerCell::setServerState(int status, bool left)
{
    auto& icon = left ? m_leftIcon : m_rightIcon;
    if (icon) {
        icon->removeFromParent();
        icon.reset();
    }
    if (!hasStatusIcon(status))
        return;
    icon = engine::Sprite::create("welcome/ico_server_" + std::to_string(status) + ".png");
    icon->setAnchorPoint({0, 0.5f});
    // The left icon starts at 10 and the right one at 375, the edge of its half.
    icon->setPosition({left ? 10.0f : kWidth / 2, kHeight / 2});
    addChild(icon, 1);
}
