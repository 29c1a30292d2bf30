/*
 * Draws a ranking popup whose lines are replaced as a whole on each update. init builds the fixed
 * parts, a full-screen hide button, the box and its caption, plus an empty node for the lines;
 * setData then clears and refills that node alone. Hiding changes visibility and nothing else, so
 * the lines stay and can be updated meanwhile.
 */
#include "app/raids/panels/TotalHurtRankView.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/panels/WorldBossViews.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kCaptionDrop = 54;
constexpr float kFirstLineDrop = 70;
constexpr float kLineInset = 23;
constexpr float kLineGap = 3;

}  // namespace

TotalHurtRankView::TotalHurtRankView(engine::Size screen, engine::Vec2 topRight) : m_screen(screen), m_topRight(topRight)
{
}

void TotalHurtRankView::init()
{
    setContentSize(m_screen);
    // Added before the frame, so the box is drawn over it. The callback may hold this because the
    // button is the view's own child.
    auto hide = UIButton::create({0, 0, m_screen.width, m_screen.height}, [this](UIButton&) { setVisible(false); },
                                 UIButtonOptions{0, true});
    hide->setName("rankHide");
    addChild(hide);
    auto frame = WorldBossViews::box(kBoxSize);
    frame->setPosition(m_topRight - engine::Vec2{kBoxSize.width, kBoxSize.height});
    addChild(frame);
    auto caption = WorldBossViews::label(langCN("langCN1001288"), 24, gameSys().yellowColor);
    caption->setAnchorPoint({0.5f, 0});
    caption->setPosition(kBoxSize.width / 2, kBoxSize.height - kCaptionDrop);
    frame->addChild(caption);
    // A separate node, so that clearing the lines leaves the caption in place.
    m_lines = Node::create<Node>();
    m_lines->setName("rankLines");
    frame->addChild(m_lines);
}

void TotalHurtRankView::setData(const Json& lines)
{
    // Anything but an array keeps the old ranking; an empty array clears it.
    if (!lines.is_array())
        return;
    m_lines->removeAllChildren();
    // The first line's top is at 445 - 70 = 375; if it is 26 high, the next starts at 375 - 26 - 3
    // = 346.
    float top = kBoxSize.height - kFirstLineDrop;
    for (const Json& line : lines) {
        auto text = WorldBossViews::label(toText(field(line, "title")), 22, WorldBossViews::lineColor(field(line, "color")));
        text->setAnchorPoint({0, 1});
        text->setPosition(kLineInset, top);
        m_lines->addChild(text);
        top -= text->getContentSize().height + kLineGap;
    }
}
