/*
 * Builds the rows under the card row: a grid of books with buttons on tab 2, otherwise a described
 * face over a strip of smaller ones. The static builders lay out a detached node whose content
 * size is the result of the layout. getCellHeight builds such a node only to measure it, while
 * setData builds one with handlers and fits the background, line and title around it. init must
 * come before setData, which uses those nodes unchecked.
 */
#include "app/cards/SkillDetailCell1.h"

#include "app/cards/SkillTrainGroup.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {

constexpr float kStripLine = 100;
constexpr float kStripCell = 130;

// An empty handler yields an empty button callback, as happens when getCellHeight builds content
// just to measure it.
UIButton::Callback faceCallback(const SkillDetailCell1::FaceTap& onFaceTap)
{
    if (!onFaceTap)
        return {};
    return [onFaceTap](UIButton& face) { onFaceTap(face); };
}

}  // namespace

SkillDetailCell1::SkillDetailCell1(engine::Size size, int tab) : m_size(size), m_tab(tab) {}

void SkillDetailCell1::init()
{
    TableViewCell::init();
    setContentSize(m_size);
    // A provisional size, replaced by setData once the content height is known. The floor of 1
    // keeps a very small row from asking for a zero or negative size.
    bgNode = display::scale9Dark1Bg({std::max(1.f, m_size.width - 40), std::max(1.f, m_size.height - 40)});
    bgNode->setName("bgNode");
    addChild(bgNode);
    contentNode = engine::Node::create<engine::Node>();
    contentNode->setName("contentNode");
    addChild(contentNode, 1);
    lineSprite = engine::Sprite::create("uiHome/line_gold.png");
    lineSprite->setName("lineSprite");
    addChild(lineSprite, 1);
    titleLabel = display::newOutlinedLabel("", 24, gameSys().yellowColor);
    titleLabel->setName("titleLabel");
    titleLabel->setAnchorPoint({0, 0});
    addChild(titleLabel, 2);
}

float SkillDetailCell1::stripBlockHeight(size_t faces)
{
    return static_cast<float>((faces + 5) / 6) * kStripCell * kStripScale;
}

// Rounds up to whole lines of four: no books give 50, four give 270 and five give 490.
float SkillDetailCell1::bookGridHeight(size_t books)
{
    return static_cast<float>((books + 3) / 4) * kBookLine + 50;
}

// Builds the complete content and drops it again, because the height of wrapped text is known only
// after layout. Each call therefore costs as much as drawing the row's body.
float SkillDetailCell1::getCellHeight(const Json& content, float width, int tab)
{
    const auto node = tab == 2 ? createContentNodeByLearn(content, width, {}, {}) : createContentNode(content, width, {});
    return node->getContentSize().height + kExtra;
}

// Children are placed downwards from the top edge, so both block heights have to be measured
// before the first position is set.
std::shared_ptr<engine::Node> SkillDetailCell1::createContentNode(const Json& record, float width,
                                                                  const FaceTap& onFaceTap)
{
    const GameSys& sys = gameSys();
    const SkillTrainGroup group = SkillTrainGroup::read(record);
    auto node = engine::Node::create<engine::Node>();
    node->setName("trainGroup");

    // The described face: title, face, then its text wrapped to what is left.
    auto describedTitle = display::newOutlinedLabel(group.describedTitle, 28, sys.whiteColor);
    describedTitle->setName("describedTitle");
    describedTitle->setAnchorPoint({0, 1});
    const float titleWidth = describedTitle->getContentSize().width;
    auto face = display::FaceButton(group.described, faceCallback(onFaceTap));
    face->setName("describedFace");
    face->data = group.described;
    auto text = display::newLabel(field(group.described, "info"), 28);
    text->setName("describedText");
    text->setTextColor({sys.whiteColor, 255});
    // With a width of 590 and a title of 120, the text wraps at 340. The height of 0 leaves it to
    // the text, and the result is read back for firstHeight.
    text->setDimensions({std::max(1.f, width - titleWidth - 130), 0});
    text->setAnchorPoint({0, 1});
    const float firstHeight = std::max(kMinDescribed, text->getContentSize().height);

    // The strip: its title, then the faces six to a line.
    auto stripTitle = display::newOutlinedLabel(group.stripTitle, 28, sys.whiteColor);
    stripTitle->setName("stripTitle");
    stripTitle->setAnchorPoint({0, 1});
    const float secondHeight = stripBlockHeight(group.strip.size());
    // The two blocks overlap by 8. A first block of 118 over seven strip faces gives 118 + 221 - 8
    // = 331, and secondTop then comes out at 221.
    const float height = firstHeight + secondHeight - 8;
    node->setContentSize({width, height});

    describedTitle->setPosition(0, height);
    node->addChild(describedTitle);
    face->setPosition(titleWidth + FaceButton::kSide / 2, height - FaceButton::kSide / 2);
    node->addChild(face);
    text->setPosition(titleWidth + FaceButton::kSide + 9, height);
    node->addChild(text);

    const float secondTop = height - firstHeight + 8;
    stripTitle->setPosition(0, secondTop);
    node->addChild(stripTitle);
    const float stripTitleWidth = stripTitle->getContentSize().width;
    // Six equal columns share what the strip title leaves. Index 7 lands in column 1 of the second
    // line, which lies kStripLine lower.
    const float column = (width - stripTitleWidth - 10) / 6;
    const float half = FaceButton::kSide * kStripScale / 2;
    for (size_t i = 0; i < group.strip.size(); ++i) {
        auto small = display::FaceButton(group.strip[i], faceCallback(onFaceTap));
        small->setName("stripFace" + std::to_string(i + 1));
        small->data = group.strip[i];
        small->setScale(kStripScale);
        small->setPosition(stripTitleWidth + 10 + column * static_cast<float>(i % 6) + half,
                           secondTop - half - kStripLine * static_cast<float>(i / 6));
        node->addChild(small);
    }
    return node;
}

std::shared_ptr<engine::Node> SkillDetailCell1::createContentNodeByLearn(const Json& books, float /*width*/,
                                                                         const FaceTap& onFaceTap,
                                                                         const Learn& onLearn)
{
    const GameSys& sys = gameSys();
    // Anything but an array counts as an empty list and gives a grid 50 high without buttons.
    const Json list = books.is_array() ? books : Json::array();
    auto node = engine::Node::create<engine::Node>();
    node->setName("bookGrid");
    const float height = bookGridHeight(list.size());
    node->setContentSize({kBookColumns[3] + 100, height});
    for (size_t i = 0; i < list.size(); ++i) {
        Json book = list[i];
        // A skipped entry still leaves its place empty, since positions and names come from `i`.
        if (!book.is_object())
            continue;
        // Marks this copy only. The mark reaches the face's data, where SkillDetailCtrl::showTips
        // uses it to place the tip.
        book["from"] = "cell1";
        const float x = kBookColumns[i % 4];
        // With six books the height is 490, so index 5 gets x 255 and a top of 270.
        const float top = height - kBookLine * static_cast<float>(i / 4);
        auto face = display::createNameFaceButton(book, 1, 20, std::nullopt, faceCallback(onFaceTap));
        face->setName("book" + std::to_string(i + 1));
        face->setAnchorPoint({0.5f, 1});
        face->setPosition(x, top);
        if (auto* button = dynamic_cast<UIButton*>(face->face.get()))
            button->data = book;
        node->addChild(face);
        CaptionOptions caption;
        caption.label = langCN("langCN1001260");
        caption.fontSize = 24;
        // The handler keeps its own copy of `book`, as the loop's object is gone by the time of a
        // tap.
        auto learn = display::createLabelButton(
            sys.btnSmallYellow, caption,
            [onLearn, book](UIButton&) {
                if (onLearn)
                    onLearn(field(book, "type"), field(book, "bid"), field(book, "cid"));
            });
        learn->setName("learnButton" + std::to_string(i + 1));
        learn->setPosition(x, top - face->getContentSize().height - 10 - learn->getContentSize().height / 2);
        node->addChild(learn);
    }
    return node;
}

// Can be repeated on a drawn row: the body is built anew and the frame refitted. The row's own
// size stays, so the table's layout is not affected.
void SkillDetailCell1::setData(const Json& content, int /*need*/, int /*have*/, const FaceTap& onFaceTap,
                               const Learn& onLearn)
{
    contentNode->removeAllChildren();
    const float width = m_size.width - 50;
    const bool learning = m_tab == 2;
    auto body = learning ? createContentNodeByLearn(content, width, onFaceTap, onLearn)
                         : createContentNode(content, width, onFaceTap);
    const float contentHeight = body->getContentSize().height;
    contentNode->setContentSize({width, contentHeight});
    contentNode->setPosition(25, 20);
    contentNode->addChild(body);

    titleLabel->setString(learning ? langCN("langCN1001263") : readString(content, "title"));
    titleLabel->setPosition(learning ? 90 : 30, contentHeight + 20 + 22);
    // Placed at y 10, the background ends at contentHeight + 80, which leaves 30 of kExtra free
    // above it.
    bgNode->setPreferredSize({m_size.width - 40, contentHeight + 70});
    bgNode->setAnchorPoint({0, 0});
    bgNode->setPosition(20, 10);
    lineSprite->setPosition(m_size.width / 2, contentHeight + 20 + 12);
    // The width is a divisor, so a picture without one keeps its scale.
    if (const float lineWidth = lineSprite->getContentSize().width; lineWidth > 0)
        lineSprite->setScaleX((m_size.width - 60) / lineWidth);
}
