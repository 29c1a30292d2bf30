/*
 * Fills the board shell with a prompt, an edit box and an OK button, all placed by their distance
 * from the board's top. The base init() must run first because it creates contentNode, whose size
 * the layout reads. OK hands the box's current text to the callback, while the board's close
 * button goes through closeButtonCallback().
 */
#include "app/widgets/board/ResetNameCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/FrameServices.h"
#include "app/core/state/LangCN.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kPromptLeft = 58;
constexpr float kPromptDrop = 136;               // below the board's top
constexpr float kBoxInsetX = 90;
constexpr float kBoxHeight = 108;
constexpr float kBoxDrop = 178;
constexpr float kButtonDrop = 359;
// The stretchable middle is 2 x 2 pixels: 15 + 2 + 14 makes the width of 31 and 15 + 2 + 15 the
// height of 32, so the borders keep their shape at any box size.
constexpr engine::Rect kBoxCentre{15, 15, 2, 2};   // of the 31 x 32 picture
constexpr engine::Color3B kHintGrey{140, 140, 140};

}  // namespace

// The base class only stores the close handler here and calls it on a tap, so capturing this
// before the object is fully built does no harm.
ResetNameCtrl::ResetNameCtrl(NameCallback onName)
    : HeadBoardCtrl({display::size().width, kBoardHeight}, Json(langCN("langCN1001012")),
                    [this] { closeButtonCallback(); }),
      resetNameCallBack(std::move(onName))
{
}

void ResetNameCtrl::init()
{
    HeadBoardCtrl::init();
    const GameSys& sys = gameSys();
    const engine::Size board = contentNode->getContentSize();

    auto prompt = display::newLabel(Json(langCN("langCN1001013")), 30);
    prompt->setColor(sys.yellowColor);
    prompt->setLetterSpacing(-1);
    prompt->enableOutline(2, engine::Label::kBlack);
    prompt->setAnchorPoint({0, 0.5f});
    prompt->setPosition(kPromptLeft, board.height - kPromptDrop);
    contentNode->addChild(prompt);

    m_editBox = engine::EditBox::create({board.width - kBoxInsetX, kBoxHeight}, "uiHome/checkbg.png", kBoxCentre);
    // The drop is measured to the box's top edge, so half its height is taken off to get the
    // centre: 450 - 178 - 54 = 218.
    m_editBox->setPosition(board.width / 2, board.height - kBoxDrop - kBoxHeight / 2);
    m_editBox->setFontName(sys.fontName);
    m_editBox->setFontSize(28);
    m_editBox->setFontColor(sys.whiteColor);
    m_editBox->setPlaceHolder("");
    m_editBox->setPlaceholderFontColor(kHintGrey);
    m_editBox->setMaxLength(kMaxLength);
    m_editBox->setReturnType(engine::EditBox::ReturnType::Send);
    contentNode->addChild(m_editBox);

    CaptionOptions caption;
    caption.label = langCN("langCN1001014");
    m_okButton = display::createLabelButton(sys.btnMidYellow, caption, [this](UIButton&) {
        // The callback is tested at tap time, not when the button is made, because
        // freeCustomData() may have cleared it since.
        if (resetNameCallBack)
            resetNameCallBack(m_editBox->getText());   // unchecked: the server judges the name
    });
    m_okButton->setPosition(board.width / 2, board.height - kButtonDrop);
    contentNode->addChild(m_okButton);
}

void ResetNameCtrl::freeCustomData()
{
    // Releases whatever the callback captured, so a caller held by it is not kept alive by a freed
    // dialog.
    resetNameCallBack = nullptr;
    HeadBoardCtrl::freeCustomData();
}

void ResetNameCtrl::closeButtonCallback()
{
    AppContext::get().frame().dismissModelViewCtrl();
}
