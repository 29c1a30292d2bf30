/*
 * Requests a stage's clear award and shows it in one of two ways. A press locks the action button
 * and sends the request; a failure unlocks it, while a reply either starts the reel or shows the
 * award banners at once. Both ways end with a next button that hands the whole reply to the
 * caller.
 */
#include "app/events/boards/SanctuaryResultCtrl.h"

#include "app/widgets/alert/BannerStack.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "quillkit/ui/UIButton.h"

// Any `button` value other than 2 gives the reel: 0 and 3 both become 1, and so does a missing
// one.
SanctuaryResultCtrl::SanctuaryResultCtrl(const Json& description, NextCallback onNext, RevealedCallback onRevealed)
    : m_description(description.is_object() ? description : Json::object()),
      m_mode(readInt(m_description, "button", kReel) == kClaim ? kClaim : kReel)
{
    m_state.onDone = std::move(onNext);
    m_state.onRevealed = std::move(onRevealed);
}

Json SanctuaryResultCtrl::defaultFace()
{
    return {{"ico", 9001}, {"sort", 1}, {"star", 0}, {"type", 9}};
}

void SanctuaryResultCtrl::init()
{
    BaseCtrl::init();
    Look look;
    look.header = "chImage/word_cgjl.png";
    look.title = has(m_description, "title") ? field(m_description, "title") : Json(langCN("langCN1001150"));
    look.firstFace = has(m_description, "face") ? readObject(m_description, "face") : defaultFace();
    buildFrame(look);
    const GameSys& sys = gameSys();
    auto button = m_mode == kClaim ? addActionButton(sys.btnBigLongYellow, langCN("langCN1001316"))
                                   : addActionButton(sys.btnBigLongRed, langCN("langCN1001322"));
    button->setCallback([this](UIButton&) { onPress(); });
}

void SanctuaryResultCtrl::onPress()
{
    if (m_state.done)
        return;
    m_actionButton->setTouchEnabled(false);
    sendRequest("act_stage_clear_award", &SanctuaryResultCtrl::onAward, std::nullopt, &SanctuaryResultCtrl::onFailure);
}

void SanctuaryResultCtrl::onFailure(const Json&)
{
    m_actionButton->setTouchEnabled(true);
}

void SanctuaryResultCtrl::revealed()
{
    // Copied first, so the callback survives if it closes the panel and clears the stored one.
    if (auto onRevealed = m_state.onRevealed)
        onRevealed();
}

void SanctuaryResultCtrl::onAward(const Json& reply)
{
    // The reel's callback runs about three seconds later, when the reference to reply may be gone,
    // so it reads this copy.
    m_state.reply = reply;
    if (m_mode == kReel) {
        runReel(reply, [this] {
            revealed();
            showNextButton(gameSys().btnBigLongRed, langCN("langCN1001324"), true, m_state.reply);
            showFirstBanner(m_state.reply);
        });
        return;
    }
    BannerStack::showRows(readArray(readObject(reply, "msg"), "content"));
    revealed();
    const GameSys& sys = gameSys();
    // A finish of 1 changes only the button's style, caption and arrow; either button hands back
    // the same reply.
    if (readInt(reply, "finish") == 1)
        showNextButton(sys.btnBigLongYellow, langCN("langCN1001014"), false, reply);
    else
        showNextButton(sys.btnBigLongGreen, langCN("langCN1001324"), true, reply);
}
