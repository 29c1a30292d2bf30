/*
 * Lays a dimmed layer with a board over the screen and lets the player pick one of several skills.
 * init builds one panel per skill and marks the first; a tap on a panel moves the mark through
 * choose, while a tap on its picture opens a tip through openTips. Nothing is reported until
 * confirm, which hands the chosen index to the callback and then removes the view. Indices count
 * from 1 throughout, so panels and skills are reached with index - 1.
 */
#include "app/cards/RebornSkillView.h"

#include "app/cards/EquipSkillEntry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/TouchCatcher.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kPanelStep = 350;
constexpr float kFirstPanelX = 36;
constexpr engine::Size kPictureSize{90, 90};
constexpr engine::Size kCheckSize{50, 40};

}  // namespace

// Anything but an array becomes an empty list, so init can loop over it without a check.
RebornSkillView::RebornSkillView(engine::Size size, Json skills, Callback callback)
    : m_size(size), m_skills(skills.is_array() ? std::move(skills) : Json::array()), m_callback(std::move(callback))
{
}

void RebornSkillView::setTouchOneByOne()
{
    // Attached once; a repeated call keeps the listener already there.
    if (!m_touchListener)
        m_touchListener = engine::TouchCatcher::attach(*this);
}

void RebornSkillView::init()
{
    engine::Layer::init();
    setName("RebornSkillView");
    setContentSize(m_size);
    setTouchOneByOne();
    const GameSys& sys = gameSys();
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 100}, m_size), -1);
    const engine::Vec2 centre{m_size.width / 2, m_size.height / 2};
    display::addCommonBoard(this, engine::Size{m_size.width, kBoardHeight}, centre, false);
    const float boardTop = centre.y + kBoardHeight / 2;

    auto heading = display::newOutlinedLabel(langCN("RebornSkillView_desc1"), 26, sys.yellowColor, 2);
    heading->setName("choiceHeading");
    heading->setPosition(centre.x, boardTop - 60);
    addChild(heading, 1);

    checkMark = engine::Sprite::create("uiHome/ico_checked.png", kCheckSize);
    checkMark->setName("checkMark");
    for (size_t i = 0; i < m_skills.size(); ++i) {
        auto panel = createSkillInfoNode(m_skills[i], kPanelSize, static_cast<int>(i) + 1);
        // Panels advance by 350: the offsets before the half width is added are 36 for the first
        // and 386 for the second.
        panel->setPosition(kFirstPanelX + kPanelStep * static_cast<float>(i) + kPanelSize.width / 2, centre.y + 20);
        addChild(panel, 1);
        panels.push_back(panel);
    }
    addChild(checkMark, 3);
    // Must follow the loop and the creation of checkMark, as choose reads a panel's box and moves
    // the mark. With no skills it returns at once.
    choose(1);

    CaptionOptions caption;
    caption.label = langCN("langCN1001014");
    confirmButton = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) { confirm(); });
    confirmButton->setName("choiceConfirm");
    confirmButton->setPosition(centre.x, centre.y - kBoardHeight / 2 + 80);
    addChild(confirmButton, 2);
}

std::shared_ptr<UIButton> RebornSkillView::createSkillInfoNode(const Json& entry, engine::Size size, int index)
{
    const GameSys& sys = gameSys();
    UIButtonOptions options;
    options.scaleAble = 0;
    // The index is captured by value, so each panel keeps its own after the loop has moved on.
    auto panel = UIButton::newButtonWithNode(display::scale9ListBg3(size), [this, index](UIButton&) { choose(index); },
                                             options);
    panel->setName("skillPanel" + std::to_string(index));
    panel->setTag(index);

    std::shared_ptr<engine::Node> picture;
    if (const std::string path = EquipSkillEntry::picture(entry); !path.empty())
        picture = engine::Sprite::create(path, kPictureSize);
    else
        picture = engine::Node::create<engine::Node>();
    UIButtonOptions pictureOptions;
    pictureOptions.scaleAble = 0;
    // The picture lies on the panel, itself a button; swallowing the touch keeps a tap for the tip
    // from also choosing the skill.
    pictureOptions.swallowTouches = true;
    // The entry is copied into the handler, so the tip does not depend on the caller's reference
    // staying alive.
    auto pictureButton = UIButton::newButtonWithNode(picture, [this, entry](UIButton& button) {
        openTips(entry, button);
    }, pictureOptions);
    pictureButton->setName("skillPicture");
    pictureButton->setPosition(15 + kPictureSize.width / 2, size.height / 2);
    panel->addChild(pictureButton, 1);

    const float textX = 15 + kPictureSize.width + 10;
    auto name = display::newOutlinedLabel(Json(display::nameText(field(entry, "name"))), 20, sys.yellowColor, 2);
    name->setName("skillName");
    name->setAnchorPoint({0, 1});
    name->setPosition(textX, size.height - 15);
    panel->addChild(name, 1);
    auto content = display::newOutlinedLabel(field(entry, "content"), 18, sys.redColor2, 0);
    content->setName("skillContent");
    content->setDimensions({170, 55});
    content->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    content->setAnchorPoint({0, 1});
    // The description starts 8 below the name's measured height, so the name has to be built
    // first.
    content->setPosition(textX, size.height - 15 - name->getContentSize().height - 8);
    panel->addChild(content, 1);
    return panel;
}

void RebornSkillView::openTips(const Json& entry, const engine::Node& picture)
{
    auto tips = engine::Node::create<PropsDetialView>(m_size);
    tips->setName("skillTips");
    tips->setAnchorPoint({0, 0});
    addChild(tips, 10);
    tips->setData_RebornSkillView(entry);
    tips->placeBeside(picture);
}

void RebornSkillView::choose(int index)
{
    // An index outside 1 to the panel count leaves the choice and the mark as they were.
    if (index < 1 || static_cast<size_t>(index) > panels.size())
        return;
    m_chosen = index;
    const UIButton& panel = *panels[static_cast<size_t>(index) - 1];
    const engine::Rect box = panel.getBoundingBox();
    // Puts the mark in the panel's lower right corner, 25 in from the right edge and 20 up from
    // the bottom. Panel and mark share this view as parent, so the box needs no conversion.
    checkMark->setPosition(box.maxX() - kCheckSize.width / 2, box.minY() + kCheckSize.height / 2);
}

void RebornSkillView::confirm()
{
    // Holds the view until the end of this method, since the callback or the removal may drop the
    // last other owner.
    const auto keep = shared_from_this();
    // A local copy keeps the function alive while it runs, even if the member changes meanwhile.
    const Callback callback = m_callback;
    if (callback)
        callback(m_chosen);
    // Comes after the callback, which therefore runs with the view still attached; without a
    // callback the view just closes.
    removeFromParent();
}
