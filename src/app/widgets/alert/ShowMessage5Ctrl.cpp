/*
 * Lays out a dialog from a JSON record and turns a tap into a numbered answer. init() works from
 * the top down: the title hangs from the board's top, the inset and content from the title, the
 * buttons from the inset, so changing one offset shifts what is derived from it. The record's type
 * picks the captions and is also the base of the button tags. A tap goes to answer(), which runs
 * the callback first and dismisses the view afterwards.
 */
#include "app/widgets/alert/ShowMessage5Ctrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayLabelStyle.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <array>
#include <string_view>

namespace {

// Holds text ids, not finished words; caption() looks them up through langCN when the buttons are
// built.
struct Captions {
    int type;
    std::string_view left;
    std::string_view right;
};

// Button captions by confirmation type; other types leave both empty.
constexpr std::array kCaptions{
    Captions{6, "langCN1001329", "langCN1001330"},
    Captions{7, "langCN1001014", "langCN1001033"},
};

std::string caption(int type, bool left)
{
    for (const auto& row : kCaptions)
        if (row.type == type)
            return langCN(left ? row.left : row.right);
    return {};
}

}  // namespace

ShowMessage5Ctrl::ShowMessage5Ctrl(Json record, Callback callback)
    : m_record(std::move(record)), m_callback(std::move(callback))
{
}

void ShowMessage5Ctrl::init()
{
    const GameSys& sys = gameSys();
    const engine::Size screen = display::size();
    addChild(Node::create<engine::ColorLayer>(kDim, screen));
    setTouchOneByOne();

    // This is the top edge of a vertically centred board. On a screen 1136 high it is (1136 + 540)
    // / 2 = 838, which puts the title top at 788 and the inset's bottom at 788 - 65 - 220 = 503.
    const float boardTop = (screen.height + kBoardHeight) / 2;
    auto board = display::scale9Bg({screen.width, kBoardHeight});
    board->setPosition(screen.width / 2, boardTop);
    addChild(board);

    const float titleTop = boardTop - 50;
    auto title = display::newLabel(has(m_record, "title") ? field(m_record, "title") : Json(langCN("langCN1001171")),
                                   40, sys.fontBold);
    title->setColor(sys.yellowColor);
    title->setLetterSpacing(-2);
    title->enableOutline(3, engine::Label::kBlack);
    title->enableShadow(display::kBrownShadow, {0, -2});
    title->setDimensions({screen.width - 160, 100});
    title->setAlignment(engine::TextHAlign::Centre, engine::TextVAlign::Centre);
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(screen.width / 2, titleTop);
    addChild(title);

    const engine::Size insetSize{screen.width - 60, 220};
    const float insetBottom = titleTop - 65 - insetSize.height;
    auto inset = display::scale9DarkBg(insetSize);
    inset->setPosition((screen.width - insetSize.width) / 2, insetBottom);
    addChild(inset);

    auto content = display::newRichText({screen.width - 80, 100});
    display::setRichTextString(RichTextItem::listFromJson(field(m_record, "content")), *content->richText);
    content->setAnchorPoint({0.5f, 1});
    content->setPosition(screen.width / 2, titleTop - 155);
    addChild(content);

    const int type = readInt(m_record, "type");
    const std::array<int, 2> styles{sys.btnBigLongRed, sys.btnBigLongYellow};
    for (int side = 0; side < 2; ++side) {
        CaptionOptions options;
        options.label = caption(type, side == 0);
        // Type 6 gives tag 6 on the left and 12 on the right, type 7 gives 7 and 14. The callback
        // receives only this number, so its receiver must know the type to tell the sides apart.
        const int tag = type * (side + 1);
        auto button = display::createLabelButton(styles[static_cast<std::size_t>(side)], options,
                                                 [this, tag](UIButton&) { answer(tag); });
        button->setTag(tag);
        const float middle = insetBottom - (button->getContentSize().height + 80);
        button->setPosition(screen.width * (side == 0 ? 0.25f : 0.75f), middle);
        addChild(button);
        m_buttons.push_back(button);
    }

    // The loop above has added both buttons, so front() is the left one. The note shares its x, a
    // quarter of the screen, and hangs from its y.
    const float buttonsMiddle = m_buttons.front()->getPositionY();
    auto note = display::newRichText({screen.width / 4 + 30, 50});
    display::setRichTextString(RichTextItem::listFromJson(field(m_record, "sur")), *note->richText);
    note->setAnchorPoint({0.5f, 1});
    note->setPosition(screen.width / 4, buttonsMiddle);
    addChild(note);
}

void ShowMessage5Ctrl::answer(int tag)
{
    // The callback or the dismissal may drop the last other reference to this view; the local
    // pointer keeps its members valid until the method returns.
    const auto keepAlive = shared_from_this();
    if (m_callback)
        m_callback(Json{{"type", tag}});
    AppContext::get().frame().dismissModelViewCtrl();   // the top modal view is this one
}
