/*
 * Fills the shared action bar for a piece of worn equipment: six buttons in two rows, hint icons
 * on two of them, an info box at the right, and below the bar one strip for each forge suggestion
 * or a single notice when there is none. The base init drives the building through the overrides
 * here, and the finished bar is then held as the live one, so the static addTopBar can reach it.
 * Taps on the six buttons go back by tag to the handler given at construction, while a strip's own
 * button opens the forge directly.
 */
#include "app/team/TeamBar.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/BaseCtrl.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/team/TeamHints.h"
#include "app/team/TeamSlot.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/menu/PictureButton.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/RichTextHolder.h"
#include "quillkit/display/RichTextItem.h"
#include "quillkit/display/RichTextOptions.h"
#include "quillkit/ui/UIButton.h"

#include <array>

namespace {

// Entry t - 1 is the picture of tag t, and TeamCtrl::onBarAction acts on the tag: 1 opens the
// reborn screen, 2 advance, 3 strengthens, 4 detail, 5 takes off, 6 replaces. A changed order
// would put a picture over another button's action.
constexpr std::array<const char*, 6> kPictures{"chImage/btn_qq_cz.png", "chImage/btn_qq_jj.png",
                                               "chImage/btn_qq_yj.png", "chImage/btn_qq_xq.png",
                                               "chImage/btn_qq_xx.png", "chImage/btn_qq_gh.png"};
constexpr float kRowHeight = 48;
constexpr engine::Color3B kMagenta{255, 0, 255};

// Opens the forge with one suggested draft.
void openForge(const Json& row)
{
    ScreenRegistry::Request request;
    request.size = gameSys().contentSize3;
    request.args = row;
    auto screen = AppContext::get().screens().create(screen::StoleMakeCtrl, request);
    // Set before the push, which is when the frame gets the screen; a screen of another type is
    // pushed unchanged.
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(screen.get()))
        ctrl->isHeadVisible = false;
    AppContext::get().frame().pushCtrl(screen);
}

}  // namespace

void TeamBar::init()
{
    TeamActionBar::init();
    AppContext::get().live().hold(std::static_pointer_cast<TeamBar>(shared_from_this()));
}

std::shared_ptr<TeamBar> TeamBar::last()
{
    return AppContext::get().live().get<TeamBar>();
}

void TeamBar::addTopBar()
{
    if (const auto bar = last())
        bar->addOwnTopBar();
}

void TeamBar::addAllButton(engine::Size size, const HintInfo& hint)
{
    // For a bar 750 wide d is 180, so the columns stand at 110, 290 and 470; at height 330 the
    // rows are at 245 and 95. The buttons start at the right edge, and each column takes 0.01 s
    // longer than the one before.
    const float d = (size.width - 210) / 3;
    for (int tag = 1; tag <= 6; ++tag) {
        const int column = (tag - 1) % 3 + 1;
        const float y = size.height - 85 - (tag > 3 ? 150.0f : 0.0f);
        addButton(tag, kPictures[static_cast<size_t>(tag) - 1], {110 + static_cast<float>(column - 1) * d, y},
                  size.width, 0.2f + 0.01f * static_cast<float>(column));
    }
    // The hint flags are filed under the card's bid and then the equipment index as text. The
    // icons hang on buttons 3 and 2, which exist only after the loop above.
    const std::string key = std::to_string(hint.equipIndex);
    if (TeamHints::flag(hint.bid, key, "up2") == 1) {
        engine::PictureButton& strengthen = *buttons[3];
        const engine::Size b = strengthen.getContentSize();
        auto icon = TeamHints::upEquipIcon();
        icon->setPosition(b.width - 34, b.height - 56);
        strengthen.addChild(icon, 2);
    }
    if (TeamHints::flag(hint.bid, key, "evol") == 1) {
        engine::PictureButton& advance = *buttons[2];
        const engine::Size b = advance.getContentSize();
        auto arrow = engine::Sprite::create("uiHome/icon_uplevel_1.png");
        arrow->setName("upEvol");
        arrow->setPosition(b.width - 34, b.height - 66);
        TeamHints::bob(*arrow, 8, 0.6f);
        advance.addChild(arrow, 2);
    }
}

void TeamBar::addCardinfo(engine::Size size, const Json& record)
{
    // A 750 by 330 bar gets a box centred on x 642, 130 high and 50 from the bottom. The 0 centres
    // the base text, and true adds the quality line.
    addInfoBox(record, {size.width - 108, size.height - 200, 50, 0, true});
}

std::shared_ptr<engine::Node> TeamBar::makeUnderNode(engine::Size size, const Json& record)
{
    return createUnderNode(size, TeamSlot::bidKey(record));
}

std::shared_ptr<engine::Node> TeamBar::createUnderNode(engine::Size size, const std::string& bid)
{
    auto under = engine::Node::create<engine::Node>();
    // The node has no height: strips are placed at negative y and hang below the bar's lower edge.
    under->setContentSize({size.width, 0});
    const Json& rows = readArray(TEAMEQUIPEXT(), bid);
    if (rows.empty()) {
        auto strip = display::scale9Sprite("uiHome/kj_notice_bg.png", {0, 0, 20, 40}, {8, 8, 4, 24}, {size.width, 40});
        strip->setName("forgeNotice");
        strip->setPosition(0, -40);
        // The holder is placed by its lower left corner: 30 in from each side, its text centred on the strip.
        auto text = display::newRichText({size.width - 60, 40});
        text->setPosition(30, 0);
        const engine::Color3B yellow = gameSys().yellowColor;
        const std::vector<RichTextItem> items{
            {RichTextItem::kText, langCN("langCN1001269"), yellow, {}},
            {RichTextItem::kText, langCN("langCN1001500"), kMagenta, {}},
            {RichTextItem::kText, langCN("langCN1001271"), yellow, {}},
            {RichTextItem::kText, langCN("langCN1001501"), kMagenta, {}},
            {RichTextItem::kText, langCN("langCN1001273"), yellow, {}},
        };
        RichTextOptions options;
        options.fontSize = 28;
        display::setRichTextString(items, *text->richText, options);
        strip->addChild(text);
        under->addChild(strip);
        return under;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        // Rows stack downwards without a gap, the first with its bottom at -48, the second at -96.
        const float y = -kRowHeight * static_cast<float>(i + 1);
        auto strip = display::scale9Sprite("uiHome/kj_notice_bg.png", {0, 0, 20, 40}, {8, 8, 4, 24},
                                           {size.width, kRowHeight});
        strip->setName("forgeRow" + std::to_string(i + 1));
        strip->setPosition(0, y);
        auto caption = display::newLabel(langCN("langCN1001274"), 25);
        caption->setTextColor({255, 0, 0, 255});
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(30, kRowHeight / 2);
        strip->addChild(caption);
        auto face = display::createFace(row);
        face->setScale(0.3f);
        // Each part is placed from the one before it. A caption 100 wide, starting at 30, puts the
        // face at 160 and the name at 190.
        face->setPosition(caption->getPositionX() + caption->getContentSize().width + 30, kRowHeight / 2);
        strip->addChild(face);
        auto name = display::newLabel(display::nameText(field(row, "name")), 25);
        name->setTextColor({display::nickNameColor(field(row, "sort")), 255});
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(face->getPositionX() + 30, kRowHeight / 2);
        strip->addChild(name);
        CaptionOptions forge;
        forge.label = langCN("langCN1001337");
        UIButtonOptions swallow;                  // the strip lies outside the bar, which a touch there would close
        swallow.swallowTouches = true;
        // row is captured by copy, so the tap still has its draft if TEAMEQUIPEXT changes while
        // the bar is open.
        auto button = display::createLabelButton(gameSys().btnSmallGreen, forge,
                                                 [row](UIButton&) { openForge(row); }, swallow);
        button->setName("forgeButton");
        button->setScale(0.6f);
        button->setPosition(size.width - 80, kRowHeight / 2);
        strip->addChild(button);
        under->addChild(strip);
    }
    return under;
}
