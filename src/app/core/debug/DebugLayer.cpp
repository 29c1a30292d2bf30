/*
 * Shows messages as wrapped, coloured text in a scrolling table over the running scene. setMsg
 * finds the band by name in that scene or creates one, and addMessage then appends to the list and
 * reloads the table. The table gets its rows through the three data source methods, which read the
 * same list by index, so the list must be changed before the reload.
 */
#include "app/core/debug/DebugLayer.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Scene.h"
#include "engine/files/Files.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "platform/log/ErrorLog.h"
#include "quillkit/display/DisplayText.h"

#include <fstream>
#include <sstream>

namespace {

constexpr std::uint8_t kBackgroundOpacity = 118;
constexpr float kTableNarrower = 40;
constexpr float kTableLower = 20;
constexpr float kTableBelowTop = 10;
constexpr float kTextNarrower = 40;
constexpr float kContentWidthFactor = 10;

// cellSizeForTable measures this label and tableCellAtIndex shows it, so both must pass the same
// width or the rows would not fit their text. The height of 0 leaves the label as tall as its
// wrapped lines.
std::shared_ptr<engine::Label> messageLabel(const DebugLayer::Message& message, float width)
{
    auto label = display::newLabel(Json(message.text), DebugLayer::kFontSize);
    label->setDimensions({width, 0});
    label->setHorizontalAlignment(engine::TextHAlign::Left);
    label->setTextColor({message.color.r, message.color.g, message.color.b, 255});
    return label;
}

}  // namespace

engine::Color3B DebugLayer::levelColor(int level)
{
    switch (level) {
    case 1:
        return {255, 255, 255};
    case 2:
        return {255, 255, 0};
    default:
        return {255, 0, 0};
    }
}

void DebugLayer::init()
{
    auto* runtime = engine::Runtime::instance();
    // Without an engine the band is laid out for 750 x 1334, which puts its lower edge at 834.
    const engine::Size screen = runtime ? runtime->getVisibleSize() : engine::Size{750, 1334};
    setName(kName);
    setContentSize({screen.width, kHeight});
    setPosition(0, screen.height - kHeight);

    auto background = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kBackgroundOpacity},
                                                              engine::Size{screen.width, kHeight});
    background->setName("debugBackground");
    addChild(background);

    // On a 750 wide screen the view is 710 x 480; hung by its top centre at (375, 490), it leaves
    // 20 free at each side and 10 above and below.
    const engine::Size viewSize{screen.width - kTableNarrower, kHeight - kTableLower};
    // shared_from_this needs the layer to be owned by a shared_ptr already, so init cannot be run
    // from a constructor.
    m_table = engine::TableView::create(std::static_pointer_cast<DebugLayer>(shared_from_this()), viewSize);
    m_table->setName("debugTable");
    m_table->setDirection(engine::ScrollView::Direction::Both);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setIgnoreAnchorPointForPosition(false);
    m_table->setAnchorPoint({0.5f, 1});
    m_table->setPosition(screen.width / 2, kHeight - kTableBelowTop);
    addChild(m_table);
}

void DebugLayer::setMsg(const std::string& text, int level)
{
    if (!has(USER_DATA(), "opendebug"))
        return;
    auto* runtime = engine::Runtime::instance();
    auto* scene = runtime ? runtime->getRunningScene() : nullptr;
    if (!scene)
        return;
    std::shared_ptr<DebugLayer> layer;
    // A child of that name but of another type counts as not found, and a band is added beside it.
    if (auto* found = dynamic_cast<DebugLayer*>(scene->getChildByName(kName)))
        layer = std::static_pointer_cast<DebugLayer>(found->shared_from_this());
    if (!layer) {
        layer = engine::Node::create<DebugLayer>();
        scene->addChild(layer, kDepth);
        // current looks the band up here, not in the scene.
        AppContext::get().live().hold(layer);
    }
    layer->addMessage(text, level);
}

std::shared_ptr<DebugLayer> DebugLayer::current()
{
    return AppContext::get().live().get<DebugLayer>();
}

void DebugLayer::addMessage(const std::string& text, int level)
{
    m_messages.push_back({levelColor(level), text});
    // Before init has made the table, the message is only kept in the list.
    if (!m_table)
        return;
    m_table->reloadData();
    const engine::Size view = m_table->getViewSize();
    // Only the width is changed, from 710 to 7100 on a 750 wide screen; the height is read after
    // the reload so that it covers the new row.
    m_table->setContainerSize({view.width * kContentWidthFactor, m_table->getContainerSize().height});
    m_table->setContentOffset({0, 0});
}

// Text wraps 40 short of the view, at 670 for a view of 710, so a message breaks within the
// visible part although the container is ten times as wide.
float DebugLayer::wrapWidth() const
{
    return (m_table ? m_table->getViewSize().width : 0) - kTextNarrower;
}

std::size_t DebugLayer::numberOfCellsInTableView(engine::TableView&)
{
    return m_messages.size();
}

engine::Size DebugLayer::cellSizeForTable(engine::TableView& table, std::size_t idx)
{
    // An index past the list gets a row of no height, matching the empty cell that
    // tableCellAtIndex returns for it.
    if (idx >= m_messages.size())
        return {table.getViewSize().width, 0};
    const auto label = messageLabel(m_messages[idx], wrapWidth());
    return {table.getViewSize().width, label->getContentSize().height};
}

std::shared_ptr<engine::TableViewCell> DebugLayer::tableCellAtIndex(engine::TableView&, std::size_t idx)
{
    auto cell = engine::TableViewCell::create();
    if (idx >= m_messages.size())
        return cell;
    auto label = messageLabel(m_messages[idx], wrapWidth());
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    cell->addChild(label);
    return cell;
}

std::string DebugLayer::readErrorLog()
{
    const std::string path = engine::Files::instance().writablePath() + platform::ErrorLog::kFileName;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "";
    std::ostringstream text;
    // For an empty file this sets the stream's failbit, but str still gives "".
    text << in.rdbuf();
    return text.str();
}
