/*
 * Lays out the shared frame of an emblem dialog directly on the node the caller passes in, keeping
 * no state of its own. One call sizes that node to the display and hangs the board and close item
 * on it; the other adds the button pair at a height the caller picks, for which the returned top
 * edge can serve as reference. Taps only run the caller's callbacks.
 */
#include "app/guild/joining/EmblemDialogBoard.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kCloseNormal = "uiHome/ico_close_0.png";
constexpr const char* kClosePressed = "uiHome/ico_close_1.png";
constexpr float kCloseInset = 40;
constexpr float kButtonSpread = 150;

}  // namespace

float EmblemDialogBoard::add(engine::Node& dialog, float height, std::function<void()> onClose)
{
    const engine::Size screen = display::size();
    dialog.setContentSize(screen);
    // Half the board goes above the screen's middle: on a 1136 high display a 600 high board has
    // its top at 568 + 300 = 868.
    const float top = screen.height / 2 + height / 2;
    auto board = display::scale9Bg({screen.width, height});
    board->setName("emblemBoard");
    board->setPosition(screen.width / 2, top);   // anchored at its top centre
    dialog.addChild(board, -1);

    auto close = engine::MenuItemImage::create(kCloseNormal, kClosePressed, {},
                                               [onClose = std::move(onClose)](engine::MenuItem&) {
                                                   // An empty callback is allowed and makes the tap do
                                                   // nothing; calling it unchecked would throw
                                                   // std::bad_function_call.
                                                   if (onClose)
                                                       onClose();
                                               });
    close->setName("emblemClose");
    close->setPosition(screen.width - kCloseInset, top - kCloseInset);
    auto menu = engine::Menu::create({close});
    // The close item's position is relative to the menu, so the menu sits at the origin to keep it
    // in the dialog's coordinates.
    menu->setPosition(0, 0);
    dialog.addChild(menu, 5);
    return top;
}

std::pair<std::shared_ptr<UIButton>, std::shared_ptr<UIButton>>
EmblemDialogBoard::addButtons(engine::Node& dialog, float y, std::function<void()> onCancel,
                              std::function<void()> onConfirm)
{
    const GameSys& sys = gameSys();
    const float cx = display::size().width / 2;
    CaptionOptions cancelCaption;
    cancelCaption.label = langCN("langCN1001033");
    auto cancel = display::createLabelButton(sys.btnBigLongYellow, cancelCaption,
                                             [onCancel = std::move(onCancel)](UIButton&) {
                                                 if (onCancel)
                                                     onCancel();
                                             });
    cancel->setName("emblemCancel");
    // On a 640 wide display the centres fall at 320 - 150 = 170 and 320 + 150 = 470.
    cancel->setPosition(cx - kButtonSpread, y);
    dialog.addChild(cancel, 2);
    CaptionOptions confirmCaption;
    confirmCaption.label = langCN("langCN1001014");
    auto confirm = display::createLabelButton(sys.btnBigLongRed, confirmCaption,
                                              [onConfirm = std::move(onConfirm)](UIButton&) {
                                                  if (onConfirm)
                                                      onConfirm();
                                              });
    confirm->setName("emblemConfirm");
    confirm->setPosition(cx + kButtonSpread, y);
    dialog.addChild(confirm, 2);
    return {cancel, confirm};
}
