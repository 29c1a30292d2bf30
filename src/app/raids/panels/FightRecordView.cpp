/*
 * Keeps a short rolling log of text lines and draws it into a fixed set of labels. setData merges
 * new lines into m_lines, trims the oldest and calls draw, which rewrites the labels from the
 * list. Labels belong to positions, not to lines, so a line moves up a label when older ones are
 * trimmed. setKillerData feeds its closing lines through the same path.
 */
#include "app/raids/panels/FightRecordView.h"

#include "app/core/state/AppGlobals.h"
#include "app/raids/panels/WorldBossViews.h"
#include "data/JsonRead.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/label/Label.h"

#include <algorithm>

void FightRecordView::init()
{
    setContentSize(kSize);
    for (size_t i = 0; i < kSlots; ++i) {
        auto text = WorldBossViews::label(Json(), 28, gameSys().WhiteColor);
        text->setName("recordLine");
        text->setAnchorPoint({0, 0.5f});
        // Slot 0 is centred on the upper edge at y 300, slot 9 at 300 - 9 * 28 = 48.
        text->setPosition(0, kSize.height - kSlotGap * static_cast<float>(i));
        addChild(text);
        m_labels[i] = text;
    }
}

void FightRecordView::setData(const Json& lines)
{
    if (!lines.is_array())
        return;
    for (const Json& line : lines) {
        const std::string title = toText(field(line, "title"));
        // Lines with a type or an empty title skip the duplicate test. The test also sees lines
        // added earlier in this call, but not titles already trimmed away.
        const bool held = !has(line, "type") && !title.empty() &&
                          std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& l) {
                              return toText(field(l.record, "title")) == title;
                          });
        if (!held)
            m_lines.push_back({line, false});
    }
    // With 8 lines held and 5 added, the first 3 of the 13 are erased.
    if (m_lines.size() > kSlots)
        m_lines.erase(m_lines.begin(), m_lines.end() - static_cast<std::ptrdiff_t>(kSlots));
    draw();
}

void FightRecordView::draw()
{
    const bool pulses = m_drawings > 0;
    for (size_t i = 0; i < kSlots; ++i) {
        engine::Label& text = *m_labels[i];
        if (i >= m_lines.size()) {
            text.setString("");
            continue;
        }
        Line& line = m_lines[i];
        text.setString(toText(field(line.record, "title")));
        text.setColor(WorldBossViews::lineColor(field(line.record, "color")));
        if (line.isOldRecord)
            continue;
        // Marked even when pulses are off, so the lines of the first drawing do not pulse later.
        line.isOldRecord = true;
        if (!pulses)
            continue;
        // A pulse cut short may leave the label enlarged; the new sequence still ends at scale 1.
        text.stopAllActions();
        text.runAction(engine::Sequence::create({engine::ScaleTo::create(kPulse, 2), engine::ScaleTo::create(kPulse, 1)}));
    }
    ++m_drawings;
}

void FightRecordView::setKillerData(const std::string& /*killFlag*/, const Json& killer)
{
    if (m_killerAdded)
        return;
    m_killerAdded = true;
    const std::string text = killer.is_object() ? toText(field(killer, "nickname")) + WorldBossViews::BOSS_DEAD()
                                                : WorldBossViews::BOSS_NOT_DEAD();
    // The type is what lets three identical lines past the duplicate test; without it one would
    // remain.
    const Json line{{"color", "FF0000"}, {"title", text}, {"type", 1}};
    setData(Json::array({line, line, line}));
}
