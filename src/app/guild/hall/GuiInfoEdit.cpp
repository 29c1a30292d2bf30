/*
 * Shows one multi-line text box on a popup board and passes its text to a callback. The starting
 * text goes from the constructor through m_text into the box in init(), and comes back out only in
 * done(), which calls the callback and then dismisses the popup. Closing by the board's own button
 * dismisses without calling it.
 */
#include "app/guild/hall/GuiInfoEdit.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "engine/input/EditBox.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kBoxBackground = "uiHome/tip_fight_bg.png";
constexpr engine::Rect kBoxCentre{20, 20, 20, 20};
constexpr float kBoxNarrower = 40;
constexpr float kBoxDrop = 90;
constexpr float kButtonRise = 70;

}  // namespace

GuiInfoEdit::GuiInfoEdit(std::string title, std::string text, DoneCallback onDone)
    : HeadBoardCtrl({display::size().width, kBoardHeight}, Json(std::move(title)),
                    [] { AppContext::get().frame().dismissModelViewCtrl(); }),
      m_text(std::move(text)), m_onDone(std::move(onDone))
{
}

void GuiInfoEdit::init()
{
    HeadBoardCtrl::init();
    const GameSys& sys = gameSys();
    engine::Node& board = *contentNode;
    const engine::Size size = board.getContentSize();

    m_box = engine::EditBox::create({size.width - kBoxNarrower, kBoxHeight}, kBoxBackground, kBoxCentre);
    m_box->setName("infoEditBox");
    m_box->setFontName(sys.fontName);
    m_box->setFontSize(28);
    m_box->setMultiLine(true);
    m_box->setReturnType(engine::EditBox::ReturnType::Go);
    m_box->setText(m_text);
    // The position is half a box height below the 90 drop: on a content height of 500, y = 500 -
    // 90 - 100 = 310.
    m_box->setPosition(size.width / 2, size.height - kBoxDrop - kBoxHeight / 2);
    board.addChild(m_box, 1);

    CaptionOptions caption;
    caption.label = langCN("langCN1001317");
    auto save = display::createLabelButton(sys.btnBigLongRed, caption, [this](UIButton&) { done(); });
    save->setName("infoEditDone");
    save->setPosition(size.width / 2, kButtonRise);
    board.addChild(save, 1);
}

void GuiInfoEdit::onEnter()
{
    HeadBoardCtrl::onEnter();
    // Without a box, or once the controller is freed, entering opens no keyboard.
    if (m_box && !isFreed())
        m_box->openKeyboard();
}

void GuiInfoEdit::freeCustomData()
{
    // Releases whatever the callback captured; done() tests for null, so it then only dismisses.
    m_onDone = nullptr;
    HeadBoardCtrl::freeCustomData();
}

void GuiInfoEdit::done()
{
    // The copy keeps the callable alive for the whole call, even if the call leads to
    // freeCustomData() and m_onDone is cleared.
    auto onDone = m_onDone;
    const std::string text = m_box->getText();
    if (onDone)
        onDone(text);
    AppContext::get().frame().dismissModelViewCtrl();
}
