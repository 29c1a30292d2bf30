#include "app/team/TeamExtView.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/team/SupportSlot.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/tooltip/HelpLink.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/NodeTextOptions.h"
#include "quillkit/display/TitleValueRow.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kTitleTop = 40;
constexpr float kMemberDrop = 120;                // member centres below the title's top
constexpr float kBlockTop = 305;
constexpr float kLinkScale = 1.3f;
constexpr float kTipOwner = 33.8f;

}  // namespace

TeamExtView::TeamExtView(engine::Size size, Json supportSlot) : m_size(size), m_slot(std::move(supportSlot)) {}

void TeamExtView::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    auto board = display::scale9ListBg3({m_size.width - 20, m_size.height - 20});
    board->setPosition(10, 10);
    addChild(board, 0);
    addTitle();
    addMembers();
    addNote(addBlock());
}

void TeamExtView::freeCustomData()
{
    static constexpr const char* kOpened[] = {"PropsDetialView", "ReplaceEquip1Ctrl"};
    gameState().modules().replace(kOpened);
    BaseCtrl::freeCustomData();
}

void TeamExtView::addTitle()
{
    const float W = m_size.width, H = m_size.height;
    m_titleTop = H - kTitleTop;
    auto title = display::newOutlinedLabel(SupportSlot::title(m_slot), 30, gameSys().redColor);
    title->setName("supportTitle");
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(W / 2, m_titleTop);
    addChild(title, 2);
    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    plate->setAnchorPoint({0.5f, 1});
    plate->setPosition(W / 2, H - 45);
    const float plateWidth = plate->getContentSize().width;
    if (plateWidth > 0)
        plate->setScaleX((title->getContentSize().width + 30) / plateWidth);
    addChild(plate, 1);
}

void TeamExtView::addMembers()
{
    const Json& places = readArray(m_slot, "list");
    const auto n = static_cast<float>(places.size());
    const float pitch = (m_size.width - 50) / 5;
    const float y = m_titleTop - kMemberDrop;
    float x = m_size.width / 2 - (n - 1) * pitch / 2;
    for (const Json& place : places) {
        const Json member = SupportSlot::member(place);
        auto face = FaceButton::create(member, [this, member](UIButton&) { onMember(member); });
        face->setName("member");
        face->setPosition(x, y);
        addChild(face, 2);
        memberButtons.push_back(face);
        const float below = y - FaceButton::kSide / 2 - 30;
        if (SupportSlot::isCard(member)) {
            CaptionOptions caption;
            caption.label = langCN("langCN1001340");
            auto remove = display::createLabelButton(gameSys().btnBigLongRed, caption,
                                                     [this, member](UIButton&) { removeMember(member); });
            remove->setName("removeMember");
            remove->setScale(0.6f);
            remove->setPosition(x, below);
            addChild(remove, 3);
            removeButtons.push_back(remove);
        } else {
            auto name = display::newLabel(display::nameText(field(member, "name")), 22);
            name->setColor(gameSys().darkColor);
            name->setPosition(x, below);
            addChild(name, 3);
            removeButtons.emplace_back();
        }
        x += pitch;
    }
}

float TeamExtView::addBlock()
{
    const float W = m_size.width, H = m_size.height;
    const Json& block = field(m_slot, "list2");
    const float top = H - kBlockTop;
    auto title = display::newOutlinedLabel(display::nameText(field(block, "title")), 27, gameSys().yellowColor);
    title->setName("blockTitle");
    title->setAnchorPoint({0, 1});
    title->setPosition(35, top);
    addChild(title, 2);
    auto gold = engine::Sprite::create("uiHome/line_gold.png");
    gold->setPosition(W / 2, top - 44);
    addChild(gold, 2);
    std::vector<TitleValueRow> rows;
    for (const Json& row : readArray(block, "data"))
        rows.push_back(TitleValueRow::fromJson(row));
    NodeTextOptions options;
    options.lrPadding = 10;
    options.udPadding = 12;
    auto text = display::newNodeText(rows, W - 70, options);
    text->setName("blockRows");
    text->setAnchorPoint({0.5f, 1});
    text->setPosition(W / 2, top - 60);
    addChild(text, 2);
    return top - 60 - text->getContentSize().height - 30;
}

void TeamExtView::addNote(float room)
{
    const float W = m_size.width;
    auto note = display::newOutlinedLabel(SupportSlot::note(), 25, gameSys().WhiteColor);
    note->setDimensions({W - 90, 0});
    note->setName("supportNote");
    const float noteHeight = note->getContentSize().height;
    if (noteHeight + 40 < room) {
        noteBox = display::scale9Sprite("uiHome/team_exchange_bg.png", {0, 0, 36, 36}, {15, 15, 6, 6},
                                        {W - 70, noteHeight + 20});
        noteBox->setName("noteBox");
        noteBox->setAnchorPoint({0.5f, 1});
        noteBox->setPosition(W / 2, room + 1.5f);
        addChild(noteBox, 2);
        note->setAnchorPoint({0.5f, 1});
        note->setPosition((W - 70) / 2, noteHeight + 10);
        noteBox->addChild(note);
        return;
    }
    // The link: its caption and picture side by side, underlined.
    auto caption = display::newLabel(langCN("langCN1001279"), 20);
    caption->setColor(gameSys().blueColor);
    noteLink = HelpLink::create(caption, [this](UIButton&) { showNoteTip(); });
    noteLink->setName("noteLink");
    noteLink->setScale(kLinkScale);
    noteLink->setPosition(W - 126, 45);
    addChild(noteLink, 3);
}

void TeamExtView::onMember(const Json& member)
{
    if (SupportSlot::isCard(member))
        return;
    ScreenRegistry::Request request;
    request.size = gameSys().contentSize2;
    const Json& position = field(member, "position");
    request.args = {{"showType", 1}, {"parmter", {{"type", 1}, {"position", position}}}, {"position", position}};
    AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::ReplaceEquip1Ctrl, request));
}

void TeamExtView::removeMember(const Json& member)
{
    // The page changes only through the reply's `team_support`.
    sendRequest("cardDoOff", [](const Json&) {}, Json{{"type", field(member, "type")}, {"bid", field(member, "bid")}});
}

void TeamExtView::showNoteTip()
{
    auto tip = engine::Node::create<PropsDetialView>(m_size);
    tip->setName("supportNoteTip");
    tip->setPosition(-30, 110);
    tip->setTextData(Json{{"tips", SupportSlot::note()}});
    const engine::Vec2 centre = noteLink->getPosition();
    tip->setInfoNodePosition({centre.x + kTipOwner, centre.y}, engine::Size{kTipOwner, kTipOwner});
    addChild(tip, 10);
}
