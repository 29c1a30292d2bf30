/*
 * Lets the player choose one card from a list the server sends. `init` requests the list with the
 * stored `parmter`, and the reply fills `candidates`, from which the table builds its rows. A
 * row's button sends the choice, and its success reply leads, after a short delay, to the caller's
 * callback and then to `close`. Rows know their card by index alone, so `candidates` and the table
 * must change together.
 */
#include "app/team/FirendSelectedCard.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/NameFace.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "platform/log/Log.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

FirendSelectedCard::FirendSelectedCard(engine::Size size, const Json& args, Picked onPicked)
    : m_parmter(field(args, "parmter")), m_size(size), m_onPicked(std::move(onPicked))
{
}

void FirendSelectedCard::init()
{
    BaseCtrl::init();
    // Makes this picker the one `current` finds; `freeCustomData` takes it out again.
    AppContext::get().live().hold(std::static_pointer_cast<FirendSelectedCard>(shared_from_this()));
    setContentSize(m_size);
    setBackgroundView(engine::Vec2{m_size.width / 2, m_size.height / 2}, 1);
    const display::CommonHead head = display::addCommonHead(this, langCN("langCN1001076"),
                                                            [this](engine::PictureButton&) { close(); });
    // The header is built first because its height decides the room left. The table is 26 shorter
    // than that and sits at y 13, which leaves 13 free above and below.
    const float below = m_size.height - head.size.height;   // the room under the bar
    tableView = engine::TableView::create(std::static_pointer_cast<FirendSelectedCard>(shared_from_this()),
                                          {m_size.width, below - 26});
    tableView->setName("candidateList");
    tableView->setDelegate(std::static_pointer_cast<FirendSelectedCard>(shared_from_this()));
    tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    tableView->setPosition(0, 13);
    addChild(tableView, 1);
    infoLabel = display::newLabel("", 26);
    infoLabel->setName("pickerInfo");
    infoLabel->setColor(gameSys().yellowColor);
    infoLabel->setDimensions({m_size.width - 60, 0});
    // Anchored at its top edge, so a longer message grows downwards from just under the bar.
    infoLabel->setAnchorPoint({0.5f, 1});
    infoLabel->setPosition(m_size.width / 2, below - 33);
    addChild(infoLabel, 2);
    setTouchOneByOne();
    // Sent last, as the reply writes to the label and the table built above.
    sendRequest("chooseCardList", &FirendSelectedCard::onList, m_parmter);
}

std::shared_ptr<FirendSelectedCard> FirendSelectedCard::current()
{
    return AppContext::get().live().get<FirendSelectedCard>();
}

void FirendSelectedCard::freeCustomData()
{
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

void FirendSelectedCard::onList(const Json& payload)
{
    setCellShowData(payload);
}

// Rows come from `list`, but whether the message shows depends on `card_list`, which may be an
// array or an object. A missing or empty one counts as no cards.
void FirendSelectedCard::setCellShowData(const Json& payload)
{
    candidates = readArray(payload, "list");
    const Json& cardList = field(payload, "card_list");
    const bool hasCards = (cardList.is_array() || cardList.is_object()) && !cardList.empty();
    if (!hasCards)
        infoLabel->setString(readString(payload, "info"));
    // Comes after `candidates` is replaced, because the table asks this object for the row count
    // and the cells.
    tableView->reloadData();
}

size_t FirendSelectedCard::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return candidates.size();
}

engine::Size FirendSelectedCard::cellSizeForTable(engine::TableView& /*table*/, size_t /*idx*/)
{
    return {m_size.width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> FirendSelectedCard::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = table.dequeueCell();
    // A reused cell still holds the face and button of its former row, which would show through
    // under the new ones.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    if (idx >= candidates.size())
        return cell;
    // A candidate's face and name, and its right-hand button.
    const Json& card = candidates[idx];
    auto face = display::createNameFace(card);
    face->setPosition(110, kRowHeight / 2);
    cell->addChild(face);
    CaptionOptions caption;
    caption.label = langCN("langCN1001302");
    // Keeps the index, not the card, so `pick` reads whatever `candidates` holds at the time of
    // the tap.
    auto button = display::createLabelButton(gameSys().btnSmallGreen, caption, [this, idx](UIButton&) { pick(idx); });
    button->setName("pickButton");
    button->setTag(static_cast<int>(idx));
    button->setPosition(m_size.width - 110, kRowHeight / 2);
    cell->addChild(button);
    return cell;
}

// Touching the row itself chooses nothing; only its button does.
void FirendSelectedCard::tableCellTouched(engine::TableView& /*table*/, engine::TableViewCell& cell)
{
    platform::cclog("candidate row %d touched", static_cast<int>(cell.getIdx()));
}

void FirendSelectedCard::pick(size_t index)
{
    // Checked again here, as the list may have become shorter since the button was made.
    if (index >= candidates.size())
        return;
    // `type` and `position` go back as the opener gave them, and only `bid` comes from the chosen
    // card.
    sendRequest("cardDoActive", &FirendSelectedCard::onPick,
                Json{{"type", field(m_parmter, "type")},
                     {"bid", field(candidates[index], "bid")},
                     {"position", field(m_parmter, "position")},
                     {"team_type", 2}});
}

void FirendSelectedCard::onPick(const Json& payload)
{
    // The payload is captured by copy, since the reference will not last through the 0.2 s delay.
    // An empty callback is skipped, because calling one would throw.
    runAction(engine::Sequence::create({engine::Delay::create(0.2f), engine::Call::create([this, payload] {
                                            const auto keep = shared_from_this();   // closing frees this
                                            if (m_onPicked)
                                                m_onPicked(payload);
                                            close();
                                        })}));
}

// The bar's button comes straight here, so leaving that way never calls `m_onPicked`.
void FirendSelectedCard::close()
{
    AppContext::get().frame().dismissModelViewCtrl(std::static_pointer_cast<engine::Node>(shared_from_this()));
}
