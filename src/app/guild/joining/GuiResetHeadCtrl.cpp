/*
 * Lets the player pick another emblem from a list and passes the choice to the caller. init()
 * builds the strip and, if the current emblem is in the list, marks it and scrolls to it.
 * Confirming hands over the strip's selection and closes the dialog, while cancelling just closes
 * it.
 */
#include "app/guild/joining/GuiResetHeadCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/joining/EmblemDialogBoard.h"
#include "app/guild/joining/EmblemStrip.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr float kTitleDrop = 45;
constexpr float kCaptionDrop = 110;
constexpr float kStripDrop = 280;
constexpr float kButtonsDrop = 360;

}  // namespace

GuiResetHeadCtrl::GuiResetHeadCtrl(Json list, ChosenCallback onChosen)
    : m_list(list.is_object() ? std::move(list) : Json::object()), m_onChosen(std::move(onChosen))
{
}

void GuiResetHeadCtrl::init()
{
    BaseCtrl::init();
    const float top = EmblemDialogBoard::add(*this, kBoardHeight, [] {
        AppContext::get().frame().dismissModelViewCtrl();
    });
    const float width = display::size().width;

    auto title = display::newLabel(Json(langCN("langCN100100")), 32);
    title->setPosition(width / 2, top - kTitleDrop);
    addChild(title, 1);
    auto caption = display::newLabel(Json(langCN("langCN100101")), 26);
    caption->setColor(gameSys().yellowColor);
    caption->setPosition(width / 2, top - kCaptionDrop);
    addChild(caption, 1);

    m_strip = EmblemStrip::create(kStripWidth, readArray(m_list, "list"));
    m_strip->setPosition((width - kStripWidth) / 2, top - kStripDrop);
    addChild(m_strip, 1);
    const Json& current = field(m_list, "newIco");
    // indexOf() counts from 1, so 0 means the current emblem isn't in the list. Nothing is
    // selected then, and confirming without a tap closes the dialog without calling back.
    if (const size_t index = m_strip->indexOf(current)) {
        m_strip->updateCheck(current);
        m_strip->scrollTo(index);
    }

    EmblemDialogBoard::addButtons(
        *this, top - kButtonsDrop, [] { AppContext::get().frame().dismissModelViewCtrl(); }, [this] { confirm(); });
    setTouchOneByOne();
}

// Releases what the callback captured; after this confirm() finds it empty and skips it.
void GuiResetHeadCtrl::freeCustomData()
{
    m_onChosen = nullptr;
    BaseCtrl::freeCustomData();
}

std::shared_ptr<EmblemHead> GuiResetHeadCtrl::createHead(const Json& record)
{
    return m_strip->createHead(record);
}

void GuiResetHeadCtrl::updateCheck(const Json& ico)
{
    m_strip->updateCheck(ico);
}

void GuiResetHeadCtrl::confirm()
{
    // The selection is copied, so the callback's argument doesn't depend on the strip. The
    // callback must run before the dismissal, because freeing the dialog clears m_onChosen.
    const Json chosen = m_strip->selection();
    if (!isAbsent(chosen) && m_onChosen)
        m_onChosen(chosen);
    AppContext::get().frame().dismissModelViewCtrl();
}
