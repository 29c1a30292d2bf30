/*
 * Draws one section of a detail list as a table row: a stretched panel, a title plate and a body
 * whose layout depends on the section's type, 1 to 5. init builds the fixed parts;
 * setContentLabelData then picks the content through bodyContent, has createDesNode build the
 * body, and fits panel, plate and corner button around it. getCellHeight runs the same builders
 * without handlers and keeps only the height, so measuring and drawing must stay in step. Whether
 * the training button shows is passed through module-wide state, not through the builders'
 * parameters.
 */
#include "app/widgets/card/DetailInfoCell.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/WidgetsState.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/TitleValueRow.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr float kRowExtra = 116;                  // panel margins and title plate around a body
constexpr float kType5Extra = 140;
constexpr float kUnknownHeight = 120;
constexpr float kType3MinRow = 140;
constexpr float kType5MinRow = 130;
constexpr float kType4Faces = 210;
constexpr float kStripScale = 0.85f;
constexpr engine::Size kLineSource{600, 2};

// The width is fixed and the height of 0 lets the label grow, so its content height is that of the
// wrapped text; the row heights of types 3 and 5 rest on this.
std::shared_ptr<engine::Label> wrappedLabel(const Json& text, float size, engine::Color3B color, float width)
{
    auto label = display::newOutlinedLabel(text, size, color, 0);
    label->setDimensions({width, 0});
    label->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    return label;
}

std::shared_ptr<engine::Node> titleValueBlock(const Json& rows, float width, const NodeTextOptions& options = {})
{
    return display::newNodeText(TitleValueRow::listFromJson(rows), width, options);
}

NodeTextOptions type4BlockOptions()
{
    NodeTextOptions options;
    options.lrPadding = 10;
    options.udPadding = 12;
    return options;
}

// A face button that hands itself to the face-tap handler.
UIButton::Callback faceCallback(const DetailInfoCell::FaceTap& onFace)
{
    // No handler gives an empty callback, as when getCellHeight builds a body just to measure it.
    if (!onFace)
        return {};
    return [onFace](UIButton& button) { onFace(&button); };
}

// One row of a type-5 body, `width` wide.
std::shared_ptr<engine::Node> type5Row(const Json& row, float width, bool last)
{
    const GameSys& sys = gameSys();
    auto node = engine::Node::create<engine::Node>();
    auto face = display::createFace(row);
    const engine::Size faceSize = face->getContentSize();
    auto title = display::newOutlinedLabel(Json(display::nameText(field(row, "title"))), 28, sys.darkColor, 0);
    title->setName("rowTitle");
    auto name = display::newOutlinedLabel(Json(display::nameText(field(row, "name"))), 28,
                                          display::nickNameColor(field(row, "sort")));
    name->setName("rowName");
    const float faceRight = 20 + faceSize.width;
    // The text gets what the face and the margins leave: width 640 and a 100-wide face give 640 -
    // 120 - 10 = 510. The floor of 1 keeps the wrap width positive when the face fills the row.
    auto content = wrappedLabel(field(row, "content"), 28, sys.red1Color, std::max(1.f, width - faceRight - 10));
    // Title and text plus 25 for the gaps, but at least 130: a title of 30 with a text of 100
    // gives 155, with a text of 40 it gives 95 and so 130. The children hang from the top edge, so
    // this comes before they are placed.
    const float height = std::max(kType5MinRow, content->getContentSize().height + title->getContentSize().height + 25);
    node->setContentSize({width, height});
    face->setAnchorPoint({0, 1});
    face->setPosition(20, height);
    node->addChild(face);
    title->setAnchorPoint({0, 1});
    title->setPosition(faceRight + 5, height - 10);
    node->addChild(title);
    name->setAnchorPoint({0, 1});
    name->setPosition(faceRight + 5 + title->getContentSize().width + 5, height - 10);
    node->addChild(name);
    content->setAnchorPoint({0, 1});
    content->setPosition(faceRight + 5, height - 50);
    node->addChild(content);
    // The line divides a row from the one below, so the lowest row has none.
    if (!last) {
        auto line = DetailInfoCell::separator(width - 40);
        line->setName("rowLine");
        line->setPosition(20, 0);
        node->addChild(line);
    }
    return node;
}

// Stacks the body from the foot up: the optional face strip of data2 with its caption, line and
// training button, then the rows of data. y is the height used so far and ends as the body's
// height.
std::shared_ptr<engine::Node> type5Body(const Json& section, float width, const DetailInfoCell::FaceTap& onFace,
                                        const Json& training, const std::weak_ptr<engine::Node>& bounding)
{
    auto body = engine::Node::create<engine::Node>();
    float y = 0;
    const Json& strip = field(section, "data2");
    if (!isAbsent(strip)) {
        const auto& faces = readArray(section, "data2");
        // The faces share the width between the two 20 unit margins: width 640 and 4 faces give a
        // step of 150. An empty strip would divide by zero, hence the test.
        const float step = faces.empty() ? 0 : (width - 40) / static_cast<float>(faces.size());
        float faceHeight = FaceButton::kSide;
        UIButtonOptions options;
        options.ableBox = bounding;
        for (size_t i = 0; i < faces.size(); ++i) {
            Json record = faces[i];
            if (record.is_object())
                record["usedata"] = true;
            auto button = display::FaceButton(record, faceCallback(onFace), options);
            button->data = record;
            button->setName("skillFace" + std::to_string(i + 1));
            // The unscaled height is kept, and the last face decides it; kSide serves an empty
            // strip. The caption starts at this height while the faces shrink to 0.85, so a
            // 100-high face measures 85 and leaves a gap of 15.
            faceHeight = button->getContentSize().height;
            button->setScale(kStripScale);
            const engine::Size scaled{button->getContentSize().width * kStripScale, faceHeight * kStripScale};
            button->setPosition(20 + step * static_cast<float>(i) + scaled.width / 2, scaled.height / 2);
            body->addChild(button);
        }
        auto caption = display::newOutlinedLabel(langCN("langCN1001215"), 28, gameSys().yellowColor);
        caption->setLetterSpacing(-2);
        caption->setName("stripCaption");
        caption->setAnchorPoint({0, 0});
        caption->setPosition(20, faceHeight);
        body->addChild(caption);
        const float lineTop = faceHeight + 60;
        auto line = DetailInfoCell::separator(width - 40);
        line->setName("stripLine");
        line->setPosition(20, lineTop - kLineSource.height);
        body->addChild(line);
        UIButtonOptions trainOptions;
        trainOptions.ableBox = bounding;
        auto train = UIButton::newButton(
            "chImage/btn_sxl.png",
            [](UIButton& button) {
                ScreenRegistry::Request request;
                request.args = {{"card", button.data}};
                AppContext::get().frame().presenModelViewCtrl(
                    AppContext::get().screens().create(screen::SkillDetailCtrl, request));
            },
            trainOptions, {120, 50});
        train->setName("trainButton");
        // The tap handler above reads this back from the button as the request's card argument.
        train->data = training;
        const engine::Size trainSize = train->getContentSize();
        train->setPosition(width - 20 - trainSize.width / 2, lineTop - 5 - trainSize.height / 2);
        // Any value but 1 shows the button.
        train->setVisible(DetailInfoCell::hideTraining() != 1);
        body->addChild(train);
        y = lineTop;
    }
    // The rows stand from the last (lowest) up to the first on top.
    const auto& rows = readArray(section, "data");
    // The counter is tested before it is lowered, so the unsigned index stops at 0 and an empty
    // list runs no round. With two rows 130 and 200 high and no strip, the second stands at 0, the
    // first at 200, and y ends at 330.
    for (size_t i = rows.size(); i-- > 0;) {
        auto row = type5Row(rows[i], width, i + 1 == rows.size());
        row->setName("row" + std::to_string(i + 1));
        row->setPosition(0, y);
        y += row->getContentSize().height;
        body->addChild(row);
    }
    body->setContentSize({width, y});
    return body;
}

// Places the title and value block of data2 at the foot and the faces of data above it. Either
// part may be missing; with neither, the body has height 0.
std::shared_ptr<engine::Node> type4Body(const Json& section, float width, const DetailInfoCell::FaceTap& onFace,
                                        const std::weak_ptr<engine::Node>& bounding)
{
    auto body = engine::Node::create<engine::Node>();
    float blockTop = 0;
    if (has(section, "data2")) {
        auto block = titleValueBlock(field(section, "data2"), width - 40, type4BlockOptions());
        block->setName("data2Block");
        block->setPosition(20, 0);
        body->addChild(block);
        blockTop = block->getContentSize().height;
        auto line = engine::Sprite::create("uiHome/line_gold.png");
        line->setScale(0.94f);
        line->setPosition(width / 2, blockTop + 25);
        body->addChild(line);
    }
    float height = blockTop;
    if (has(section, "data")) {
        // The faces take 210 units whatever their number. Over a 100-high block the gold line is
        // at 125, the faces stand at 140 and the body is 310 high; without a block they stand at
        // 10 in a body of 210.
        height += kType4Faces;
        const float foot = blockTop > 0 ? blockTop + 40 : 10;
        UIButtonOptions options;
        options.ableBox = bounding;
        const auto& faces = readArray(section, "data");
        for (size_t i = 0; i < faces.size(); ++i) {
            auto face = display::createNameFaceWithInfo(faces[i], 1, 20, faceCallback(onFace), options);
            face->setName("face" + std::to_string(i + 1));
            // Each column is a quarter of the width, so at 640 the first four faces go to x 0,
            // 160, 320 and 480.
            face->setPosition(width / 4 * static_cast<float>(i), foot);
            if (readInt(faces[i], "disable") == 1) {
                display::darkNode(face.get());
                auto cover = engine::Sprite::create("uiCardBg/card_face_bg_black.png");
                cover->setAnchorPoint({0.5f, 1});
                cover->setPosition(face->getContentSize().width / 2, face->getContentSize().height);
                face->addChild(cover);
            }
            body->addChild(face);
        }
    }
    body->setContentSize({width, height});
    return body;
}

}  // namespace

// Only the middle 580 units of the 600 x 2 line picture stretch to the asked width; 10 units at
// each end keep their shape.
std::shared_ptr<engine::Node> DetailInfoCell::separator(float width)
{
    return display::scale9Sprite("uiHome/cardmessage_line.png", {0, 0, kLineSource.width, kLineSource.height},
                                 {10, 0, kLineSource.width - 20, kLineSource.height}, {width, kLineSource.height});
}

DetailInfoCell::DetailInfoCell(engine::Size size, std::weak_ptr<engine::Node> boundingNode, int hideTraining)
    : superLayer(std::move(boundingNode)), m_size(size), m_hideTraining(hideTraining)
{
}

std::shared_ptr<DetailInfoCell> DetailInfoCell::create(engine::Size size, std::weak_ptr<engine::Node> boundingNode,
                                                       int hideTraining)
{
    return engine::Node::create<DetailInfoCell>(size, std::move(boundingNode), hideTraining);
}

int DetailInfoCell::hideTraining()
{
    return moduleState<DetailInfoCellState>().hideTraining;
}

void DetailInfoCell::init()
{
    TableViewCell::init();
    // Written before this cell builds a body, because type5Body reads it. The value is shared, so
    // the cell whose init ran last decides for bodies built after it.
    moduleState<DetailInfoCellState>().hideTraining = m_hideTraining;
    setContentSize(m_size);
    contentView = engine::Node::create<engine::Node>();
    contentView->setContentSize(m_size);
    addChild(contentView);
    // A first size only: setContentLabelData refits the height to the body but keeps this width
    // and builds the body to it.
    bottomScaleBg = display::scale9ListBg3({m_size.width - kPanelInset, m_size.height - 60});
    bottomScaleBg->setName("bottomScaleBg");
    bottomScaleBg->setPosition(kPanelInset / 2, 30);
    contentView->addChild(bottomScaleBg);
    cardInfo = display::scale9Sprite("uiHome/cardinfo_sub_title.png", {0, 0, 196, 62}, {50, 25, 96, 12},
                                     {kPlateWidth, 60});
    cardInfo->setName("cardInfo");
    contentView->addChild(cardInfo, 2);
    titleLabel = display::newOutlinedLabel("", 30, gameSys().whiteColor);
    titleLabel->setName("titleLabel");
    contentView->addChild(titleLabel, 3);
}

// Reduces a section to what its body builder reads. Types 4 and 5 get the whole section because
// they use both data and data2. A missing data becomes an empty array for types 1 and 3, and an
// unknown type gives null, for which createDesNode builds a body of height 0.
Json DetailInfoCell::bodyContent(int type, const Json& section)
{
    switch (type) {
    case 1:
        return has(section, "data") ? field(section, "data") : Json::array();
    case 2:
        return Json(readString(section, "content"));
    case 3:
        return has(section, "data") ? field(section, "data") : Json::array();
    case 4:
    case 5:
        return section;
    default:
        return Json();
    }
}

std::shared_ptr<engine::Node> DetailInfoCell::createNode3SubNode(const Json& row, engine::Size size,
                                                                 const FaceTap& onFace)
{
    const GameSys& sys = gameSys();
    auto node = engine::Node::create<engine::Node>();
    node->setContentSize(size);
    UIButtonOptions options;
    options.scaleAble = 0;
    auto face = display::FaceButton(field(row, "face"), faceCallback(onFace), options);
    // The button carries a copy of the whole row plus a flag, so the tap handler gets more than
    // the face record it was drawn from.
    face->data = row;
    face->data["isRebornSkillView"] = 1;
    face->setName("rowFace");
    const engine::Size faceSize = face->getContentSize();
    face->setPosition(20 + faceSize.width / 2, size.height - 10 - faceSize.height / 2);
    node->addChild(face);
    auto title = display::newOutlinedLabel(Json(display::nameText(field(row, "title"))), 28, sys.darkColor, 0);
    title->setAnchorPoint({0, 1});
    title->setPosition(20 + faceSize.width + 20, size.height - 20);
    node->addChild(title);
    // Font size 25 and the width less 176 repeat the measuring label in createDesNode; change them
    // together, or the row height no longer fits the text.
    auto content = wrappedLabel(field(row, "content"), 25, sys.red1Color, size.width - 176);
    content->setAnchorPoint({0, 1});
    content->setPosition(20 + faceSize.width + 20, size.height - 70);
    node->addChild(content);
    return node;
}

// Returns a body of the given width whose content height is the space it uses; both getCellHeight
// and setContentLabelData rely on that height. Types 1 and 2 ignore onFace, only 4 and 5 use
// bounding, and only 5 uses training.
std::shared_ptr<engine::Node> DetailInfoCell::createDesNode(int type, const Json& content, float width,
                                                            const FaceTap& onFace, const Json& training,
                                                            const std::weak_ptr<engine::Node>& bounding)
{
    switch (type) {
    case 1: {
        auto block = titleValueBlock(content, width - 40);
        auto body = engine::Node::create<engine::Node>();
        block->setPosition(20, 0);
        body->addChild(block);
        body->setContentSize({width, block->getContentSize().height});
        return body;
    }
    case 2: {
        auto label = wrappedLabel(content.is_string() ? content : Json(""), 28, gameSys().blackColor, width - 40);
        label->setName("contentLabel");
        auto body = engine::Node::create<engine::Node>();
        label->setAnchorPoint({0, 0});
        label->setPosition(20, 0);
        body->addChild(label);
        body->setContentSize({width, label->getContentSize().height});
        return body;
    }
    case 3: {
        auto body = engine::Node::create<engine::Node>();
        float y = 0;
        const Json rows = content.is_array() ? content : Json::array();
        for (size_t i = rows.size(); i-- > 0;) {
            const float contentHeight =
                wrappedLabel(field(rows[i], "content"), 25, gameSys().red1Color, width - 176)->getContentSize().height;
            // The text starts 70 below the row's top, so adding 80 leaves 10 beneath it: a text of
            // 90 gives a row of 170, one of 40 gives 120 and is raised to 140.
            const float height = std::max(kType3MinRow, contentHeight + 80);
            auto row = createNode3SubNode(rows[i], {width, height}, onFace);
            row->setName("row" + std::to_string(i + 1));
            row->setPosition(0, y);
            y += height;
            body->addChild(row);
        }
        body->setContentSize({width, y});
        return body;
    }
    case 4:
        return type4Body(content, width, onFace, bounding);
    case 5:
        return type5Body(content, width, onFace, training, bounding);
    default: {
        auto body = engine::Node::create<engine::Node>();
        body->setContentSize({width, 0});
        return body;
    }
    }
}

// Measures by building the body and dropping it. The extra 116 matches the layout in
// setContentLabelData: a body of 200 gives a row of 316, in which the panel is 256 high and
// reaches from 30 to 286, leaving 30 above it.
float DetailInfoCell::getCellHeight(const Json& section, engine::Size viewSize)
{
    const float width = viewSize.width - 120;
    const int type = readInt(section, "type");
    switch (type) {
    case 1:
    case 2:
    case 3:
        // Built at the same width (W - 120 = P - 40 for blocks and texts), so measured as drawn.
        return createDesNode(type, bodyContent(type, section), viewSize.width - kPanelInset, {}, Json(), {})
                   ->getContentSize()
                   .height +
               kRowExtra;
    case 4:
        return createDesNode(4, section, viewSize.width - kPanelInset, {}, Json(), {})->getContentSize().height +
               kRowExtra;
    case 5:
        return createDesNode(5, section, width, {}, Json(), {})->getContentSize().height + kType5Extra;
    default:
        return kUnknownHeight;
    }
}

// Can be called again for another section: the old body and corner button go before new ones are
// made. The title text and xiulianParmter have to be set before the call, since the title's width
// sizes the plate and the training value is handed to the body as it is built.
void DetailInfoCell::setContentLabelData(const Json& section, FaceTap onFace, CornerTap onCorner)
{
    if (desNode) {
        desNode->removeFromParent();
        desNode.reset();
    }
    if (!section.is_object())
        return;
    const int type = readInt(section, "type");
    const float panelWidth = bottomScaleBg->getContentSize().width;
    desNode = createDesNode(type, bodyContent(type, section), panelWidth, onFace, xiulianParmter, superLayer);
    desNode->setName("desNode");
    desNode->setPosition((m_size.width - panelWidth) / 2, kBodyFoot);
    contentView->addChild(desNode, 1);

    const float panelHeight = desNode->getContentSize().height + 56;
    bottomScaleBg->setContentSize({panelWidth, panelHeight});
    const float panelTop = 30 + panelHeight;

    const float titleWidth = titleLabel->getContentSize().width;
    // A title above the limit gets a plate 20 wider than itself: if 300 is above it, the plate is
    // 320 wide and the label goes to x 40 + 160 = 200. Shorter titles share the standard plate.
    const float plateWidth = titleWidth > kPlateTitleLimit ? titleWidth + 20 : kPlateWidth;
    cardInfo->setContentSize({plateWidth, cardInfo->getContentSize().height});
    cardInfo->setPosition(40, panelTop - cardInfo->getContentSize().height / 2);
    titleLabel->setPosition(40 + plateWidth / 2, panelTop);

    if (refreshBtn) {
        refreshBtn->removeFromParent();
        refreshBtn.reset();
    }
    if (readInt(section, "btn") == 1) {
        UIButtonOptions options;
        options.swallowTouches = true;
        refreshBtn = UIButton::newButton(
            "chImage/btn_sxl2.png", [onCorner](UIButton& button) { if (onCorner) onCorner(button.getTag()); },
            options, {60, 60});
        // onCorner receives this tag, so a tap on the button reports 1.
        refreshBtn->setTag(1);
        refreshBtn->setName("refreshBtn");
        const engine::Size size = refreshBtn->getContentSize();
        // Near the panel's top-right corner, measured from the panel's width and height.
        refreshBtn->setPosition(panelWidth - size.width / 2 + 25, panelHeight + size.height / 2);
        contentView->addChild(refreshBtn, 100);
    }
}
