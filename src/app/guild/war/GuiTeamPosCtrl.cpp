/*
 * Shows a guild's posts in two columns on a scrolling board and, unless read only, lets the user
 * rearrange them with the bench and save the result. The state is m_teams, keyed by the post
 * number as text, m_bench, and the selected post in m_index. Selecting, moving and inspiring
 * change it and then redraw the tiles from it through updateTeams(), with updateBottomTable()
 * added when the bench changes. Handlers whose redraw destroys the tapped button wait for the next
 * frame. A new order is sent only by save().
 */
#include "app/guild/war/GuiTeamPosCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/NextFrame.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/war/GuiFightInspireCtrl.h"
#include "app/widgets/board/TeamModalFrame.h"
#include "app/widgets/board/WorldGuildChannels.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kSavePath = "/guild/war_sweep_position";
constexpr float kTileHeight = 208;
constexpr float kAreaNarrower = 60;
constexpr float kAreaTopDrop = 50;
// Shared by the face, the selection frame and the move button, which must stay in one column.
constexpr float kFaceX = 140;
constexpr engine::Size kEmptyArea{188, 150};
constexpr float kBenchHeight = 300;
constexpr engine::Size kBenchTile{192, 300};
constexpr float kBenchStep = 197;
constexpr float kButtonsDrop = 1220;
constexpr float kDismissDelay = 0.2f;
constexpr float kBuffScale = 0.45f;
constexpr float kBuffStep = 70;
constexpr float kBuffLineDrop = 60;
constexpr engine::Size kPlateSize{300, 50};
constexpr float kPlateMargin = 30;
constexpr float kVipScale = 0.8f;
constexpr float kBenchDividerRise = 280;

}  // namespace

// An arena_list that isn't an object leaves the posts empty, and a read-only screen doesn't fill
// m_bench. The payload is kept because hasBench() still reads it later.
GuiTeamPosCtrl::GuiTeamPosCtrl(Json payload, bool readOnly) : m_payload(std::move(payload)), m_readOnly(readOnly)
{
    const Json& posts = field(m_payload, "arena_list");
    m_teams = posts.is_object() ? posts : Json::object();
    const Json& bench = field(m_payload, "alternate_list");
    if (!m_readOnly && bench.is_array())
        m_bench = bench;
}

// Writes one uid per post in post order, with 0 for a post without one, so a place in the line
// always means the same post: uid 12 on post 1, nobody on post 2 and uid 34 on post 3 begin it as
// 12|0|34.
std::string GuiTeamPosCtrl::savedLineUp(const Json& teams)
{
    std::string line;
    for (int post = 1; post <= kPosts; ++post) {
        const Json& entry = field(teams, key(post));
        if (post > 1)
            line += "|";
        line += has(entry, "uid") ? toText(field(entry, "uid")) : "0";
    }
    return line;
}

float GuiTeamPosCtrl::contentHeight() const
{
    if (m_readOnly)
        return kReadOnlyHeight;
    return kContentHeight + (hasBench() ? kBenchRoom : 0);
}

// Asks the payload rather than m_bench, so a bench that moves have emptied keeps its heading, its
// room in the content and its strip.
bool GuiTeamPosCtrl::hasBench() const
{
    return !m_readOnly && field(m_payload, "alternate_list").is_array();
}

// The divider 280 above the content's bottom with the bench's caption over it.
void GuiTeamPosCtrl::addBenchHeading()
{
    const float width = m_scroll->getViewSize().width;
    auto line = engine::Sprite::create("uiHome/guide_line.png", {750, 10});
    line->setName("benchDivider");
    line->setPosition(width / 2, kBenchDividerRise);
    // Stretches the picture to the view's width: drawn 500 wide in a view of 750, it is scaled by
    // 1.5. A picture without width is left alone, which avoids dividing by zero.
    if (const float drawn = line->getContentSize().width; drawn > 0)
        line->setScaleX(width / drawn);
    m_scroll->getContainer()->addChild(line, 1);
    auto caption = display::newLabel(Json(langCN("langCN10048")), 26);
    caption->setName("benchCaption");
    caption->setColor(gameSys().yellowColor);
    caption->setAnchorPoint({0.5f, 0});
    caption->setPosition(width / 2, kBenchDividerRise + 10);
    m_scroll->getContainer()->addChild(caption, 1);
}

std::shared_ptr<engine::Sprite> GuiTeamPosCtrl::vipIcon(const Json& entry)
{
    const int vip = readInt(entry, "vip");
    if (vip <= 0)
        return nullptr;
    auto icon = engine::Sprite::create("uiIcon/ico_vip" + std::to_string(vip) + ".png", {60, 30});
    icon->setName("vipIcon");
    icon->setScale(kVipScale);
    return icon;
}

// Finds the tile by the name createTeamItem() gave it. The result is null before init() and after
// freeCustomData(), and the pointer must not be kept across updateTeams(), which replaces the
// tiles.
engine::Node* GuiTeamPosCtrl::post(int number) const
{
    return m_postArea ? m_postArea->getChildByName("post" + key(number)) : nullptr;
}

void GuiTeamPosCtrl::init()
{
    setTouchOneByOne();
    BaseCtrl::init();
    const engine::Size screen = display::size();
    setContentSize(screen);
    const engine::Size boardSize{screen.width, kBoardHeight};
    auto board = TeamModalFrame::addFramedContent(*this, boardSize, kBoardHeight);
    board->setName("formationBoard");

    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png", {50, 50});
    auto close = UIButton::newButton("uiHome/ico_close_0.png",
                                     [](UIButton&) { AppContext::get().frame().dismissModelViewCtrl(); }, options,
                                     {50, 50});
    close->setName("closeButton");
    // 30 in from the corner, or further where the button is wider than 60: on the board.
    const engine::Size closeSize = close->getContentSize();
    close->setPosition(std::min(boardSize.width - 30, boardSize.width - closeSize.width / 2),
                       std::min(kBoardHeight - 30, kBoardHeight - closeSize.height / 2));
    board->addChild(close, 5);

    const engine::Size view{boardSize.width - 10, kBoardHeight - 20};
    m_scroll = engine::ScrollView::create(view);
    m_scroll->setName("formationScroll");
    m_scroll->setDirection(engine::ScrollView::Direction::Vertical);
    m_scroll->setPosition(5, 10);
    board->addChild(m_scroll, 2);
    // The height is settled before anything is placed, since the posts and buttons are measured
    // down from the content's top while the bench stands up from its bottom.
    const float height = contentHeight();
    m_scroll->setContainerSize({view.width, height});

    m_postArea = engine::Node::create<engine::Node>();
    m_postArea->setContentSize({view.width - kAreaNarrower, height - 220});
    // The terms cancel to 170: whatever the content's height, the area's foot is 170 above the
    // bottom and its top 50 below the top.
    m_postArea->setPosition(kAreaNarrower / 2, height - kAreaTopDrop - (height - 220));
    m_scroll->getContainer()->addChild(m_postArea, 1);

    if (!m_readOnly) {
        const GameSys& sys = gameSys();
        struct Choice {
            int style;
            const char* text;
            const char* name;
            float side;
        };
        // side drives both layout and action. Cancel, at -1, has its right edge 50 left of the
        // middle; save, at 1, has its left edge 50 right of it, so captions of differing width
        // keep the gap of 100.
        for (const Choice& choice : {Choice{sys.btnBigLongYellow, "langCN1001033", "cancelButton", -1},
                                     Choice{sys.btnBigLongRed, "langCN1001317", "saveButton", 1}}) {
            CaptionOptions caption;
            caption.label = langCN(choice.text);
            const bool saving = choice.side > 0;
            auto button = display::createLabelButton(choice.style, caption, [this, saving](UIButton&) {
                if (saving)
                    save();
                else
                    AppContext::get().frame().dismissModelViewCtrl();
            });
            button->setName(choice.name);
            button->setAnchorPoint({saving ? 0.f : 1.f, 0.5f});
            button->setPosition(view.width / 2 + choice.side * 50, height - kButtonsDrop);
            m_scroll->getContainer()->addChild(button, 2);
        }
    }
    if (hasBench())
        addBenchHeading();
    updateTeams();
    updateBottomTable();
    // Heights count up from the bottom, so the lowest offset brings the top of the content into
    // view. It has to come after the container got its size, on which the offset depends.
    m_scroll->setContentOffset(m_scroll->minContainerOffset());
}

void GuiTeamPosCtrl::setDanmuData()
{
    setWorldGuildChannels();
}

// Without m_postArea, a late updateTeams() returns at once and post() finds nothing. The base
// class frees its part last.
void GuiTeamPosCtrl::freeCustomData()
{
    m_bench = Json::array();
    m_postArea.reset();
    m_benchStrip.reset();
    BaseCtrl::freeCustomData();
}

void GuiTeamPosCtrl::updateTeams()
{
    if (!m_postArea)
        return;
    m_postArea->removeAllChildren();
    const engine::Size area = m_postArea->getContentSize();
    const engine::Size tile{area.width / 2, kTileHeight};
    for (int number = 1; number <= kPosts; ++number) {
        const bool odd = number % 2 == 1;
        const int row = (number - 1) / 2;
        auto item = createTeamItem(field(m_teams, key(number)), number, !m_readOnly, tile);
        item->setAnchorPoint({0.5f, 0.5f});
        // Posts 1 and 2 share row 0, posts 3 and 4 row 1. In an area 680 wide, odd posts centre on
        // 150 and even ones on 510; even posts also hang kEvenDrop lower, which staggers the
        // pairs.
        item->setPosition(odd ? area.width / 4 - 20 : area.width * 3 / 4,
                          area.height - kTileHeight / 2 - row * kRowGap - (odd ? 0 : kEvenDrop));
        m_postArea->addChild(item);
    }
}

std::shared_ptr<engine::Node> GuiTeamPosCtrl::createTeamItem(const Json& entry, int number, bool withButton,
                                                             engine::Size size)
{
    auto tile = engine::Node::create<engine::Node>();
    tile->setName("post" + key(number));
    tile->setContentSize(size);
    auto background = engine::Sprite::create("fight/bg_bz_1.png", size);
    background->setAnchorPoint({0, 0});
    tile->addChild(background);
    auto digits = engine::CharMapLabel::create(key(number), "uiIcon/ranknum_4.png", 40, 54, U'0');
    digits->setAnchorPoint({0, 1});
    digits->setPosition(5, size.height - 5);
    tile->addChild(digits, 3);

    const bool member = has(entry, "uid");
    // The big face needs both a uid and a type of 1; any other entry shows the placeholder text.
    // The name further down needs just the uid, so it can stand beside the placeholder.
    const bool bigFace = member && readInt(entry, "type") == 1;
    std::shared_ptr<engine::Node> shown;
    if (bigFace) {
        shown = display::createBigFaceAndInfo(entry);
        shown->setScale(shown->getScaleX() * 0.5f, shown->getScaleY() * 0.5f);   // a mirrored face stays mirrored
    } else {
        auto area = engine::Node::create<engine::Node>();
        area->setContentSize(kEmptyArea);
        auto text = display::newLabel(Json(langCN("langCN10047")), 24);
        text->setPosition(kEmptyArea.width / 2, kEmptyArea.height / 2);
        area->addChild(text);
        shown = area;
    }
    // The entry is captured by value, because the reference points into m_teams, where a later
    // move can erase it. An editable post is selected on tap, a read-only one opens its member's
    // formation, and an empty read-only one does nothing.
    auto face = UIButton::newButtonWithNode(shown, [this, number, entry](UIButton&) {
        if (!m_readOnly) {
            NextFrame::run(*this, [this, number] { selectPost(number); });
        } else if (has(entry, "uid")) {
            ScreenRegistry::Request request{gameSys().contentSize2.value_or(display::size()), Json{{"target", entry}}};
            AppContext::get().frame().presenModelViewCtrl(
                AppContext::get().screens().create(screen::EnemyFormationCtrl, request));
        }
    });
    face->setName("faceButton");
    face->setAnchorPoint({0.5f, 0.5f});
    face->setPosition(kFaceX, size.height / 2 + 15);
    tile->addChild(face, 2);

    // The selected post carries the frame and the others the move button, so no tile offers a move
    // onto itself. A read-only tile has neither.
    const bool selected = key(number) == m_index;
    if (withButton && selected) {
        auto frame = engine::Sprite::create("uiHome/choose_1.png", {200, 200});
        frame->setName("selectionFrame");
        frame->setPosition(kFaceX, size.height / 2 + 15);
        tile->addChild(frame, 1);
    }
    if (withButton && !selected) {
        CaptionOptions caption;
        caption.label = langCN("langCN1001318");
        UIButtonOptions options;
        options.swallowTouches = true;   // drawn on the post's face, whose own tap must not run too
        auto move = display::createLabelButton(gameSys().btnSmallGreen, caption, [this, number](UIButton&) {
            NextFrame::run(*this, [this, number] { movePost(number); });
        }, options);
        move->setName("moveButton");
        move->setAnchorPoint({0.5f, 0.5f});
        move->setPosition(kFaceX, 20);
        tile->addChild(move, 3);
    }
    if (member) {
        auto name = display::newLabel(Json(display::nameText(field(entry, "name"))), 22);
        name->setName("postName");
        name->setColor(display::nickNameColor(field(entry, "sort")));
        name->setPosition(size.width - 100, size.height - 25);
        tile->addChild(name, 4);
        // The plate is centred on the name, one layer beneath it, and its width follows the text:
        // a name 120 wide needs 150, which is 0.5 of a plate drawn 300 wide.
        auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png", kPlateSize);
        plate->setName("namePlate");
        plate->setPosition(name->getPosition());
        if (const float drawn = plate->getContentSize().width; drawn > 0)
            plate->setScaleX((name->getContentSize().width + kPlateMargin) / drawn);
        tile->addChild(plate, 3);
        if (auto vip = vipIcon(entry)) {
            vip->setAnchorPoint({0, 1});
            vip->setPosition(50, size.height - 5);
            tile->addChild(vip, 4);
        }
        // The panel starts 206 from the tile's left, so its width is what remains: 144 in a tile
        // 350 wide. The 206 here and the one in createCardBaseInfoNode() have to change together.
        if (has(entry, "war_buff"))
            tile->addChild(createCardBaseInfoNode({size.width - 206, 120}, field(entry, "war_buff"), entry, number), 3);
    }
    return tile;
}

// Buffs that aren't an array give no icons, but the power and, when editable, the inspire button
// still appear. An entry without t_atk shows a power of 0.
std::shared_ptr<engine::Node> GuiTeamPosCtrl::createCardBaseInfoNode(engine::Size size, const Json& buffs,
                                                                     const Json& entry, int number)
{
    auto panel = engine::Node::create<engine::Node>();
    panel->setName("buffPanel");
    panel->setContentSize(size);
    panel->setPosition(206, 50);
    auto power = display::newLabel(Json(langCN("langCN10046") + (has(entry, "t_atk") ? toText(field(entry, "t_atk")) : "0")), 18);
    power->setName("postPower");
    power->setPosition(size.width / 2, size.height - 10);
    panel->addChild(power);
    if (buffs.is_array())
        for (size_t i = 0; i < buffs.size(); ++i) {
            // A copy, so that the picture swapped in below doesn't get into m_teams.
            Json buff = buffs[i].is_object() ? buffs[i] : Json::object();
            // has() separates a status of 0 from a missing one, which readInt() would also give as
            // 0; a buff without a status keeps its own picture.
            if (has(buff, "status") && readInt(buff, "status") == 0) {
                buff["type"] = 100;
                buff["ico"] = 14;
            }
            NameFaceItemOptions options;
            options.isbt = false;
            auto face = display::createNameFaceItem(buff, options);
            face->setName("postBuff");
            face->setScale(kBuffScale);
            face->setAnchorPoint({0.5f, 0.5f});
            // The first two buffs fill the upper line at 20 and 90; from the third on they go 60
            // lower, starting again at 20.
            const float line = i < 2 ? 0 : kBuffLineDrop;
            const size_t column = i < 2 ? i : i - 2;
            face->setPosition(20 + column * kBuffStep, size.height - 50 - line);
            panel->addChild(face);
        }
    if (!m_readOnly) {
        CaptionOptions caption;
        caption.label = langCN("langCN10031");
        UIButtonOptions options;
        options.ableBox = m_scroll;                  // reacts only inside the scroll view
        auto inspire = display::createLabelButton(gameSys().btnSmallYellow, caption, [this, number](UIButton&) {
            inspirePost(number);
        }, options);
        inspire->setName("inspireButton");
        inspire->setScale(0.91f);
        inspire->setAnchorPoint({0.5f, 0.5f});
        inspire->setPosition(size.width / 2, -30);
        panel->addChild(inspire);
    }
    return panel;
}

void GuiTeamPosCtrl::updateBottomTable()
{
    if (m_benchStrip)
        m_benchStrip->removeFromParent();
    m_benchStrip.reset();
    if (!hasBench())
        return;
    const float width = m_scroll->getViewSize().width;
    auto strip = engine::ScrollView::create({width, kBenchHeight});
    strip->setName("benchStrip");
    strip->setDirection(engine::ScrollView::Direction::Horizontal);
    strip->setBounceable(true);
    // The container is never narrower than the view: in a view of 740, five members take 985, and
    // two, needing 394, still get 740.
    strip->setContainerSize({std::max(width, kBenchStep * static_cast<float>(m_bench.size())), kBenchHeight});
    for (size_t i = 0; i < m_bench.size(); ++i) {
        // Entries that aren't objects are left without a number. After the first of three members
        // leaves, the other two become 1 and 2.
        if (m_bench[i].is_object())
            m_bench[i]["position"] = static_cast<int>(i) + 1;   // places renumbered on every redraw
        const Json& entry = m_bench[i];
        auto tile = engine::Node::create<engine::Node>();
        tile->setName("bench" + std::to_string(i + 1));
        tile->setContentSize(kBenchTile);
        tile->setPosition(i * kBenchStep, 0);
        auto face = display::createBigFaceAndInfo(entry);
        face->setScale(0.6f);
        face->setPosition(kBenchTile.width / 2, kBenchTile.height / 2 + 30);
        tile->addChild(face);
        const engine::Color3B nameColour = display::nickNameColor(Json(3));
        auto name = display::newLabel(Json(display::nameText(field(entry, "name"))), 20);
        name->setName("benchName");
        name->setColor(nameColour);
        name->setPosition(kBenchTile.width / 2, 95);
        tile->addChild(name, 1);
        auto powerCaption = display::newLabel(Json(langCN("langCN10046")), 18);
        powerCaption->setName("benchPowerCaption");
        powerCaption->setColor(nameColour);
        powerCaption->setAnchorPoint({1, 0.5f});
        powerCaption->setPosition(kBenchTile.width / 2, 68);
        tile->addChild(powerCaption, 1);
        auto power = display::newLabel(Json(has(entry, "t_atk") ? toText(field(entry, "t_atk")) : ""), 18);
        power->setName("benchPower");
        power->setColor(gameSys().whiteColor);
        power->setAnchorPoint({0, 0.5f});
        power->setPosition(kBenchTile.width / 2, 68);
        tile->addChild(power, 1);
        if (auto vip = vipIcon(entry)) {
            vip->setAnchorPoint({0, 1});
            vip->setPosition(5, kBenchTile.height - 5);
            tile->addChild(vip, 1);
        }
        CaptionOptions caption;
        caption.label = langCN("langCN1001318");
        UIButtonOptions options;
        options.ableBox = strip;
        // Counted from 1 like position and fixed when the tile is drawn; it stays right because
        // moveFromBench() redraws the strip after each change.
        const size_t place = i + 1;
        auto move = display::createLabelButton(gameSys().btnSmallGreen, caption, [this, place](UIButton&) {
            NextFrame::run(*this, [this, place] { moveFromBench(place); });
        }, options);
        move->setName("moveButton");
        move->setAnchorPoint({0.5f, 0.5f});
        move->setPosition(kBenchTile.width / 2, 30);
        tile->addChild(move, 2);
        strip->getContainer()->addChild(tile);
    }
    m_scroll->getContainer()->addChild(strip, 2);
    m_benchStrip = strip;
}

void GuiTeamPosCtrl::selectPost(int post)
{
    m_index = key(post);
    updateTeams();
}

// Swaps the tapped post with the selected one, and the selection follows the member: with A on
// selected post 1 and B on post 3, a move to 3 leaves B on 1, A on 3 and post 3 selected. If post
// 3 was empty, post 1 ends up empty.
void GuiTeamPosCtrl::movePost(int post)
{
    if (key(post) == m_index)
        return;
    // Both are copies, taken before the erasing, which would leave references into m_teams
    // dangling.
    Json moving = field(m_teams, key(post));
    Json staying = field(m_teams, m_index);
    m_teams.erase(key(post));
    m_teams.erase(m_index);
    if (!isAbsent(staying))
        m_teams[key(post)] = staying;
    if (!isAbsent(moving))
        m_teams[m_index] = moving;
    m_index = key(post);
    updateTeams();
}

// Puts a bench member on the selected post. With a bench of A and B and place 2, an empty post
// leaves just A on the bench, while a post held by C leaves A and C.
void GuiTeamPosCtrl::moveFromBench(size_t place)
{
    // A frame passes between tap and call, so the place is checked against the bench as it is now;
    // a 0 would wrap round in place - 1.
    if (place < 1 || place > m_bench.size())
        return;
    Json member = m_bench[place - 1];
    Json held = field(m_teams, m_index);
    if (isAbsent(held))
        m_bench.erase(m_bench.begin() + static_cast<std::ptrdiff_t>(place - 1));
    else
        m_bench[place - 1] = held;
    m_teams[m_index] = member;
    updateTeams();
    updateBottomTable();
}

void GuiTeamPosCtrl::inspirePost(int post)
{
    const std::string slot = key(post);
    AppContext::get().frame().presenModelViewCtrl(GuiFightInspireCtrl::create(
        field(m_teams, slot), engine::weakly(this, [slot](GuiTeamPosCtrl& self, const Json& buffs) {
            // The answer can come after this screen was freed or the post emptied; without the
            // second test, operator[] would create an entry holding nothing but buffs.
            if (self.isFreed() || !self.m_teams.contains(slot))
                return;
            self.m_teams[slot]["war_buff"] = buffs;
            self.updateTeams();
        })));
}

void GuiTeamPosCtrl::save()
{
    sendRequest(kSavePath, engine::weakly(this, [](GuiTeamPosCtrl& self, const Json&) {
        if (self.isFreed())
            return;
        // The delayed close is weak as well, so the action this screen runs doesn't hold the
        // screen itself. The close happens only after a reply, and the screen passes itself along
        // as the one to dismiss.
        const auto dismiss = engine::weakly(&self, [](GuiTeamPosCtrl& alive) {
            AppContext::get().frame().dismissModelViewCtrl(alive.shared_from_this());
        });
        self.runAction(engine::Sequence::create({engine::Delay::create(kDismissDelay), engine::Call::create(dismiss)}));
    }), Json{{"sort", savedLineUp(m_teams)}});
}
