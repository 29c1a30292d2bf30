/*
 * Lays emblems out in a row inside a horizontal scroll view and holds one selection among them.
 * init() builds the heads, their taps arrive in updateCheck(), and indexOf() gives the positions
 * that scrollTo() takes.
 */
#include "app/guild/joining/EmblemStrip.h"

#include "app/guild/joining/EmblemHead.h"
#include "data/JsonRead.h"
#include "engine/views/ScrollView.h"

EmblemStrip::EmblemStrip(float width, Json list)
    : m_width(width), m_list(list.is_array() ? std::move(list) : Json::array())
{
}

void EmblemStrip::init()
{
    Node::init();
    setContentSize({m_width, kHeight});
    m_scroll = engine::ScrollView::create({m_width, kHeight});
    m_scroll->setName("emblemScroll");
    m_scroll->setDirection(engine::ScrollView::Direction::Horizontal);
    addChild(m_scroll);
    for (size_t i = 0; i < m_list.size(); ++i) {
        auto head = createHead(m_list[i]);
        head->setPosition(kFirstCentre + kPitch * static_cast<float>(i), kHeight / 2);
        m_scroll->getContainer()->addChild(head);
        m_icons.push_back(head);
    }
    m_scroll->setContainerSize({kPitch * static_cast<float>(m_icons.size()), kHeight});
    m_scroll->setContentOffset({0, 0});
}

// The scroll view is passed on as the tap area's `ableBox`, so init() must have created it before
// this is called.
std::shared_ptr<EmblemHead> EmblemStrip::createHead(const Json& record)
{
    return EmblemHead::create(record, [this](const Json& ico) { updateCheck(ico); }, m_scroll);
}

void EmblemStrip::updateCheck(const Json& ico)
{
    if (indexOf(ico) == 0) {
        for (const auto& icon : m_icons)
            icon->check()->setVisible(false);
        return;
    }
    for (const auto& icon : m_icons)
        icon->check()->setVisible(sameIdAsText(icon->ico(), ico));
    m_selection = ico;
}

// With duplicate ids the first match counts here, whereas updateCheck() marks each match.
size_t EmblemStrip::indexOf(const Json& ico) const
{
    for (size_t i = 0; i < m_icons.size(); ++i)
        if (sameIdAsText(m_icons[i]->ico(), ico))
            return i + 1;
    return 0;
}

// Of 10 emblems, index 2 gives -140, which puts its left edge at the view's left. Index 7 is among
// the last four (7 + 3 >= 10) and gives -(70 + 140 * 5) + 20 = -750, as do 8 to 10.
float EmblemStrip::offsetFor(size_t index, size_t count)
{
    const auto i = static_cast<float>(index);
    const auto n = static_cast<float>(count);
    if (index + 3 >= count)
        return -(kFirstCentre + kPitch * (n - 5)) + 20;
    return -kPitch * (i - 1);
}

void EmblemStrip::scrollTo(size_t index)
{
    if (index == 0 || index > m_icons.size())
        return;
    m_scroll->setContentOffset({offsetFor(index, m_icons.size()), 0});
}
