/*
 * Builds the speaker's dialog in init from the record it was given. The answer list and the speech
 * are made first, because their heights decide the size of the board on which everything else is
 * placed. Taps on the answers and on the close button both end in answered, which passes them to
 * the callback. The view does not remove itself: that is left to the callback.
 */
#include "app/widgets/alert/PopMessageView.h"

#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/TouchCatcher.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr engine::Color4B kDim{0, 0, 0, 127};
constexpr float kAnswerTextWidth = 590;
constexpr float kAnswerTextLeft = 40;
constexpr float kListFrameWidth = 680;
constexpr float kSpeechMargin = 260;
constexpr float kSpeechBaseHeight = 64;
constexpr float kNameSize = 28;

}  // namespace

std::shared_ptr<PopMessageView> PopMessageView::create(const Json& record, Callback callback)
{
    return Node::create<PopMessageView>(record, std::move(callback));
}

PopMessageView::PopMessageView(Json record, Callback callback)
    : m_record(std::move(record)), m_callback(std::move(callback))
{
}

PopMessageView::~PopMessageView() = default;

void PopMessageView::freeCustomData()
{
    // Drops the view's copy of the record, so record() gives null from here on; the widgets
    // already built stay.
    m_record = Json();
}

void PopMessageView::init()
{
    const engine::Size screen = display::size();
    setContentSize(screen);
    addChild(Node::create<engine::ColorLayer>(kDim, screen));

    // Must come before the board size is worked out, as it also sets m_listSize.
    auto list = buildAnswerList();
    auto speech = buildSpeech(screen.width - kSpeechMargin);
    const float speechHeight = speech->getContentSize().height;
    // The header grows only by what the speech needs beyond 64: a speech 100 high gives 220 + 36 =
    // 256, and one of 64 or less leaves 220.
    m_headerHeight = kHeaderHeight + std::max(0.f, speechHeight - kSpeechBaseHeight);

    const engine::Size boardSize{screen.width, m_listSize.height + m_headerHeight};
    // The board is centred, so its top edge lies half its height above the middle. On a screen
    // 1136 high, a board of 540 has its top at 838, and the art starts at 748.
    const float boardTop = (screen.height + boardSize.height) / 2;
    const Json& data = m_record;
    // The speaker's art stands behind the board and rises above its top edge.
    Json speaker{{"type", 1}, {"ico", field(data, "ico")}};
    auto art = display::createBigFace(speaker, true);
    art->setAnchorPoint({0, 0});
    art->setPosition(10, boardTop - 90);
    addChild(art);

    // The close button answers with null, which is how the callback tells it from an answer.
    m_board = display::addCommonBoard(this, boardSize, engine::Vec2{screen.width / 2, screen.height / 2}, true,
                                      [this](engine::MenuItem&) { answered(nullptr); });

    const Json& faceRecord = field(data, "face");
    auto face = display::createFace(faceRecord.is_object() ? faceRecord : Json::object());
    // The bounding box includes the face's scale, so the margins of 40 from the left and 25 from
    // the top hold at the size drawn.
    const engine::Size faceSize = face->getBoundingBox().size;
    face->setAnchorPoint({0.5f, 0.5f});
    face->setPosition(faceSize.width / 2 + 40, boardSize.height - (faceSize.height / 2 + 25));
    m_board->addChild(face);

    speech->setAnchorPoint({0, 1});
    // The speech hangs from its top left corner and so grows downwards. Starting at 200 with a
    // width of the screen less 260, it leaves 60 free on the right.
    speech->setPosition(200, boardSize.height - 40);
    m_board->addChild(speech);

    list->setPosition((boardSize.width - m_listSize.width) / 2, 40);
    m_board->addChild(list);

    if (has(data, "name"))
        addName(*m_board);

    // Kept in a member, so the view holds the listener for as long as it lives.
    m_listener = engine::TouchCatcher::attach(*this);
}

std::shared_ptr<engine::Node> PopMessageView::buildAnswerList()
{
    const Json& answers = field(m_record, "button");
    // A missing or malformed list counts as no answers and leaves a list of just the padding, 20
    // high. Three answers give 320.
    const std::size_t count = answers.is_array() ? answers.size() : 0;
    m_listSize = {kAnswerSize.width, kAnswerPitch * static_cast<float>(count) + kListPadding};

    auto list = Node::create<Node>();
    list->setContentSize(m_listSize);
    auto frame = display::scale9ListBg3({kListFrameWidth, m_listSize.height});
    // The frame is wider than the list, so x is -25 and it sticks out by 25 on both sides.
    frame->setPosition((m_listSize.width - kListFrameWidth) / 2, 0);
    list->addChild(frame, -1);

    for (std::size_t i = 0; i < count; ++i) {
        const Json& entry = answers[i];
        auto picture = engine::NineSliceSprite::create("uiHome/btn9.png", {0, 0, 142, 78}, {19, 19, 100, 38},
                                                    kAnswerSize);
        auto button = UIButton::newButtonWithNode(picture, [this](UIButton& tapped) { answered(&tapped); });
        button->scaleByValue = 1.04f;
        // The callback gets the button and not the entry, so the entry travels on it.
        button->data = entry;
        button->tagIndex = static_cast<int>(count - i);   // the last entry has 1
        auto title = display::measuredRichText(RichTextItem::listFromJson(field(entry, "title")), kAnswerTextWidth, true);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(kAnswerTextLeft, kAnswerSize.height / 2);
        button->addChild(title, 1);
        // From the top, 10 apart, 10 below the last.
        const float middle = kAnswerPitch * static_cast<float>(count - 1 - i) + kListPadding / 2 + kAnswerSize.height / 2;
        button->setPosition(kAnswerSize.width / 2, middle);
        list->addChild(button);
        m_buttons.push_back(button);
    }
    return list;
}

std::shared_ptr<engine::Node> PopMessageView::buildSpeech(float width)
{
    return display::measuredRichText(RichTextItem::listFromJson(field(m_record, "title")), width, false);
}

void PopMessageView::addName(engine::Node& board)
{
    const Json& data = m_record;
    auto name = display::newNickNameLabel(field(data, "name"), kNameSize);
    name->setColor(display::nickNameColor(field(data, "sort")));
    const engine::Size nameSize = name->getContentSize();

    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    const engine::Size original = plate->getContentSize();
    const float plateWidth = nameSize.width + 40;
    // Stretches the plate to the name plus 40: a name 160 wide on a picture 250 wide gives a scale
    // of 0.8. A picture without width would mean dividing by zero, so the size is set directly
    // instead.
    if (original.width > 0)
        plate->setScaleX(plateWidth / original.width);
    else
        plate->setContentSize({plateWidth, nameSize.height});
    plate->setAnchorPoint({0, 0});
    // The plate stands on the board's top edge, at its left end.
    plate->setPosition(0, board.getContentSize().height);
    board.addChild(plate, 2);

    const engine::Rect plateBox = plate->getBoundingBox();
    name->setPosition(plateBox.midX(), plateBox.midY());
    // A child of the board and not of the plate, whose horizontal stretch would distort the text.
    board.addChild(name, 3);
}

void PopMessageView::answered(UIButton* button)
{
    // Removal may drop the last outside reference while this method is still running; the local
    // one holds the view until it returns.
    const auto keepAlive = shared_from_this();   // the callback removes the view
    if (m_callback)
        m_callback(*this, button);
}
