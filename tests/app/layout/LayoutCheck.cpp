#include "LayoutCheck.h"

#include "app/frame/MainScene.h"
#include "app/widgets/face/BigFace.h"
#include "engine/clip/ScissorClip.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchCatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/input/TextInputNode.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/PictureButton.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/UIToggleButton.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace layouttest {

namespace {

constexpr float kSlack = 2;   // units a box may pass an edge by: outlines and rounding

std::optional<engine::Rect> intersection(const engine::Rect& a, const engine::Rect& b)
{
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

bool inside(const engine::Rect& box, const engine::Rect& frame)
{
    return box.minX() >= frame.minX() - kSlack && box.maxX() <= frame.maxX() + kSlack &&
           box.minY() >= frame.minY() - kSlack && box.maxY() <= frame.maxY() + kSlack;
}

engine::Rect worldBox(const engine::Node& node)
{
    const engine::Node* parent = node.getParent();
    return parent ? parent->getNodeToWorldTransform().apply(node.getBoundingBox()) : node.getBoundingBox();
}

std::string pathOf(const engine::Node& node)
{
    std::vector<std::string> parts;
    for (const engine::Node* at = &node; at && at->getParent(); at = at->getParent())
        parts.push_back(at->getName().empty() ? at->className() : at->getName());
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        path += (path.empty() ? "" : "/") + *it;
    return path;
}

// A node that acts on a tap of its own, and whether it takes touches now.
bool isControl(const engine::Node& node)
{
    if (const auto* button = dynamic_cast<const UIButton*>(&node))
        return button->isTouchEnabled() && button->getTouchListener() && button->getTouchListener()->isEnabled();
    if (const auto* button = dynamic_cast<const engine::PictureButton*>(&node))
        return button->isEnabled();
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node))
        return item->isEnabled() && dynamic_cast<const engine::Menu*>(node.getParent());
    if (dynamic_cast<const UIToggleButton*>(&node))
        return true;
    if (const auto* field = dynamic_cast<const engine::TextInputNode*>(&node))
        return field->isTouchEnabled();
    return false;
}

const std::string* labelText(const engine::Node& node)
{
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        return &label->getString();
    if (const auto* label = dynamic_cast<const engine::CharMapLabel*>(&node))
        return &label->getString();
    return nullptr;
}

// The part of a label its letters cover, in world space: each line from its first
// glyph over its width, from a little below the baseline to the letters' top. A
// label given a box larger than its text (a fixed-size text area) inks only this.
std::optional<engine::Rect> inkBox(const engine::Node& node)
{
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    if (!label)
        return worldBox(node);
    const float size = label->getFontSize();
    std::optional<engine::Rect> ink;
    for (const auto& line : label->getLaidOutText().lines) {
        if (line.glyphs.empty() || line.width <= 0)
            continue;
        const engine::Rect box{line.glyphs.front().pen.x, line.baseline - size * 0.2f, line.width, size * 0.95f};
        if (!ink) {
            ink = box;
            continue;
        }
        const float x0 = std::min(ink->minX(), box.minX()), y0 = std::min(ink->minY(), box.minY());
        const float x1 = std::max(ink->maxX(), box.maxX()), y1 = std::max(ink->maxY(), box.maxY());
        ink = engine::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    if (!ink)
        return std::nullopt;
    return node.getNodeToWorldTransform().apply(*ink);
}

// What the player sees of a node: the part its scrolling lists and clip boxes let through;
// none when it, or a node above it, is hidden or fully transparent.
std::optional<engine::Rect> shownPart(const engine::Node& node, const engine::Rect& box)
{
    std::optional<engine::Rect> shown = box;
    for (const engine::Node* at = &node; at && shown; at = at->getParent()) {
        if (!at->isVisible() || at->getOpacity() == 0)
            return std::nullopt;
        if (at == &node)
            continue;
        if (const auto* view = dynamic_cast<const engine::ScrollView*>(at); view && view->isClippingToBounds()) {
            const engine::Size size = view->getViewSize();
            shown = intersection(*shown, view->getNodeToWorldTransform().apply(engine::Rect{0, 0, size.width, size.height}));
        } else if (const auto* clip = dynamic_cast<const engine::ScissorClip*>(at); clip && clip->isClippingEnabled()) {
            shown = intersection(*shown, clip->getNodeToWorldTransform().apply(clip->getClippingRegion()));
        }
    }
    return shown;
}

// A node that paints its whole box: a colour layer (a dim) or a picture.
bool drawsOverTheScreen(const engine::Node& node)
{
    return dynamic_cast<const engine::ColorLayer*>(&node) || dynamic_cast<const engine::Sprite*>(&node) ||
           dynamic_cast<const engine::NineSliceSprite*>(&node);
}

// What is drawn before the last dim, picture or tap-anywhere button over the whole
// screen lies under it: not the player's to meet (a modal view's dim over the screens
// beneath, say). Such a button is reached wherever nothing above it is, and so is
// not probed itself. The index of that cover, 0 without one.
size_t firstSeenIndex(const std::vector<engine::Node*>& drawn, const engine::Rect& screenBox)
{
    for (size_t i = drawn.size(); i-- > 0;) {
        const engine::Node& node = *drawn[i];
        if (!(drawsOverTheScreen(node) || isControl(node)) || !node.isVisibleOnScreen() || node.getOpacity() == 0)
            continue;
        const engine::Rect box = worldBox(node);
        if (box.minX() <= kSlack && box.minY() <= kSlack && box.maxX() >= screenBox.maxX() - kSlack &&
            box.maxY() >= screenBox.maxY() - kSlack)
            return i;
    }
    return 0;
}

bool isAncestor(const engine::Node& above, const engine::Node& node)
{
    for (const engine::Node* at = node.getParent(); at; at = at->getParent())
        if (at == &above)
            return true;
    return false;
}

// Records which controls claim a touch: the buttons' began handlers are wrapped for
// the guard's life, menus and picture buttons show it in their state.
class ClaimRecorder {
public:
    explicit ClaimRecorder(const std::vector<engine::Node*>& drawn)
    {
        for (engine::Node* node : drawn) {
            if (auto* menu = dynamic_cast<engine::Menu*>(node))
                m_menus.push_back(menu);
            else if (auto* picture = dynamic_cast<engine::PictureButton*>(node))
                m_pictures.push_back(picture);
            auto* button = dynamic_cast<UIButton*>(node);
            if (!button || !button->getTouchListener())
                continue;
            const auto& listener = button->getTouchListener();
            m_wrapped.emplace_back(listener, listener->onTouchBegan);
            listener->onTouchBegan = [this, button, original = listener->onTouchBegan](const engine::Touch& touch) {
                const bool claimed = original && original(touch);
                if (claimed)
                    m_claims.push_back({button, button->getTouchListener()->isSwallowTouches()});
                return claimed;
            };
        }
    }
    ~ClaimRecorder()
    {
        for (auto& [listener, original] : m_wrapped)
            listener->onTouchBegan = std::move(original);
    }
    ClaimRecorder(const ClaimRecorder&) = delete;
    ClaimRecorder& operator=(const ClaimRecorder&) = delete;

    struct Claim {
        engine::Node* control;
        bool swallows;
    };
    // The controls that take a touch beginning at `point`, the buttons in the order asked.
    std::vector<Claim> probe(engine::EventDispatcher& dispatcher, engine::Vec2 point)
    {
        m_claims.clear();
        dispatcher.cancelTouch();
        dispatcher.dispatchTouch(engine::TouchPhase::Began, point);
        for (engine::Menu* menu : m_menus)
            if (engine::Node* item = menu->getSelectedItem())
                m_claims.push_back({item, menu->isSwallowTouches()});
        for (engine::PictureButton* picture : m_pictures)
            if (picture->isHighlighted())
                m_claims.push_back({picture, picture->isSwallowTouches()});
        dispatcher.cancelTouch();
        return m_claims;
    }

private:
    std::vector<std::pair<std::shared_ptr<engine::TouchListener>, std::function<bool(const engine::Touch&)>>> m_wrapped;
    std::vector<engine::Menu*> m_menus;
    std::vector<engine::PictureButton*> m_pictures;
    std::vector<Claim> m_claims;
};

// The first picture or dim drawn after `drawn[at]` that paints over `point`, other than
// the node's own children and the pictures it is drawn on.
const engine::Node* paintedOver(const std::vector<engine::Node*>& drawn, size_t at, engine::Vec2 point)
{
    const engine::Node& node = *drawn[at];
    for (size_t i = at + 1; i < drawn.size(); ++i) {
        const engine::Node& above = *drawn[i];
        if (!drawsOverTheScreen(above) || isAncestor(above, node) || isAncestor(node, above))
            continue;
        const std::optional<engine::Rect> shown = shownPart(above, worldBox(above));
        if (shown && shown->containsPoint(point))
            return &above;
    }
    return nullptr;
}

// The first label drawn after `drawn[at]` whose letters lie over a third or more of
// the height of its letters, other than its own children and the labels it hangs from.
const engine::Node* writtenOver(const std::vector<engine::Node*>& drawn, size_t at, const engine::Rect& ink)
{
    const engine::Node& node = *drawn[at];
    for (size_t i = at + 1; i < drawn.size(); ++i) {
        const engine::Node& above = *drawn[i];
        const std::string* text = labelText(above);
        if (!text || text->empty() || isAncestor(above, node) || isAncestor(node, above))
            continue;
        const std::optional<engine::Rect> aboveInk = inkBox(above);
        const std::optional<engine::Rect> shown = aboveInk ? shownPart(above, *aboveInk) : std::nullopt;
        const std::optional<engine::Rect> both = shown ? intersection(*shown, ink) : std::nullopt;
        if (!both)
            continue;
        const float lower = std::min(ink.size.height, shown->size.height);
        if (both->size.width > 2 * kSlack && both->size.height >= lower / 3)
            return &above;
    }
    return nullptr;
}

}  // namespace

engine::Node* shownNode(EngineHarness& app, const std::string& name)
{
    engine::Node* found = nullptr;
    if (engine::Scene* scene = app.scene())
        scene->forEachInDrawOrder([&](engine::Node& node) {
            if (node.getName() == name && node.isVisibleOnScreen())
                found = &node;
        });
    return found;
}

LayoutCheck::LayoutCheck(EngineHarness& app, std::vector<Exception> exceptions)
    : m_app(app), m_exceptions(std::move(exceptions))
{
}

bool LayoutCheck::excepted(const Breach& breach) const
{
    return std::any_of(m_exceptions.begin(), m_exceptions.end(), [&](const Exception& e) {
        return (!*e.screen || breach.screen == e.screen) && breach.path.find(e.pathPart) != std::string::npos &&
               breach.what.find(e.what) != std::string::npos;
    });
}

std::vector<Breach> LayoutCheck::check(const std::string& screen)
{
    std::vector<Breach> breaches;
    engine::Scene* scene = m_app.scene();
    if (!scene)
        return breaches;
    const engine::Size visible = m_app.runtime().getVisibleSize();
    const engine::Rect screenBox{0, 0, visible.width, visible.height};
    const auto report = [&](const engine::Node& node, std::string what, engine::Rect box, engine::Rect other) {
        Breach breach{screen, pathOf(node), std::move(what), box, other};
        if (!excepted(breach))
            breaches.push_back(std::move(breach));
    };

    std::vector<engine::Node*> drawn;
    scene->forEachInDrawOrder([&](engine::Node& node) { drawn.push_back(&node); });
    // The panels and pictures drawn so far, in order; a picture is no panel of its own.
    struct Ground {
        engine::Node* node;
        engine::Rect box;
        bool panel;
    };
    std::vector<Ground> grounds;

    const size_t firstSeen = firstSeenIndex(drawn, screenBox);

    // The top view of the main scene's modal stack lies over everything drawn before it,
    // as modal views do, even where it paints nothing (a small panel that takes every
    // touch, say): the controls drawn before it are not the player's to tap while it is
    // open, and what its own pictures and texts cover lies under it, as meant.
    size_t dialogAt = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto* main = dynamic_cast<const MainScene*>(drawn[i]);
        if (!main || main->modalCount() == 0)
            continue;
        const auto top = main->getViewCtrlByIndex(static_cast<int>(main->modalCount()));
        const auto at = std::find(drawn.begin(), drawn.end(), top.get());
        if (at != drawn.end() && top->isVisibleOnScreen())
            dialogAt = std::max(dialogAt, static_cast<size_t>(at - drawn.begin()));
    }
    // So does a view that takes every touch reaching it (a bar, a panel that closes on a
    // tap outside its buttons): nothing drawn before it gets a touch while it is shown.
    for (const auto& catcher : engine::TouchCatcher::live()) {
        const engine::Node* owner = catcher->getOwner();
        const auto at = std::find(drawn.begin(), drawn.end(), owner);
        if (catcher->isEnabled() && at != drawn.end() && owner->isVisibleOnScreen())
            dialogAt = std::max(dialogAt, static_cast<size_t>(at - drawn.begin()));
    }
    const auto inDialog = [&](const engine::Node& node) {
        return dialogAt > 0 && (&node == drawn[dialogAt] || isAncestor(*drawn[dialogAt], node));
    };

    auto& dispatcher = m_app.runtime().getEventDispatcher();
    ClaimRecorder recorder(drawn);
    for (size_t index = firstSeen; index < drawn.size(); ++index) {
        engine::Node* node = drawn[index];
        const engine::Rect box = worldBox(*node);
        if (box.size.width <= 0 || box.size.height <= 0)
            continue;
        const std::optional<engine::Rect> shown = shownPart(*node, box);
        if (!shown)
            continue;

        if (isControl(*node)) {
            if (index == firstSeen || index < dialogAt)
                continue;
            if (!inside(*shown, screenBox))
                report(*node, "off the screen", *shown, screenBox);
            const std::optional<engine::Rect> reachable = intersection(*shown, screenBox);
            if (!reachable)
                continue;
            const auto claims = recorder.probe(dispatcher, {reachable->midX(), reachable->midY()});
            const auto self = std::find_if(claims.begin(), claims.end(), [&](const auto& c) { return c.control == node; });
            if (self != claims.end()) {
                for (const auto& claim : claims)
                    if (claim.control != node)
                        report(*node, "shares its tap with " + pathOf(*claim.control), *reachable,
                               worldBox(*claim.control));
                continue;
            }
            if (!claims.empty()) {
                report(*node, "under " + pathOf(*claims.back().control), *reachable, worldBox(*claims.back().control));
                continue;
            }
            // A text input shows its claim only by opening the keyboard: it is tapped in full,
            // which no recorded control shares, and the keyboard closed again.
            if (auto* field = dynamic_cast<engine::TextInputNode*>(node)) {
                dispatcher.dispatchTouch(engine::TouchPhase::Began, {reachable->midX(), reachable->midY()});
                dispatcher.dispatchTouch(engine::TouchPhase::Ended, {reachable->midX(), reachable->midY()});
                const bool editing = field->isEditing();
                field->closeKeyboard();
                if (editing)
                    continue;
            }
            // Nothing took it: a layer that takes touches for a part of itself (a floating
            // button, say) lies over it, or the control does not answer at its own centre.
            const engine::Vec2 centre{reachable->midX(), reachable->midY()};
            if (const engine::Node* over = paintedOver(drawn, index, centre))
                report(*node, "takes no tap at its centre, under " + pathOf(*over), *reachable, worldBox(*over));
            else
                report(*node, "takes no tap at its centre", *reachable, screenBox);
            continue;
        }

        if (dynamic_cast<engine::NineSliceSprite*>(node)) {
            grounds.push_back({node, *shown, true});
            continue;
        }
        if (dynamic_cast<engine::Sprite*>(node)) {
            grounds.push_back({node, *shown, false});
            continue;
        }
        const std::string* text = labelText(*node);
        if (!text || text->empty())
            continue;
        if (!inside(*shown, screenBox)) {
            report(*node, "text off the screen", *shown, screenBox);
            continue;
        }
        const engine::Vec2 centre{shown->midX(), shown->midY()};
        if (const engine::Node* over = paintedOver(drawn, index, centre)) {
            if (index > dialogAt || !inDialog(*over))
                report(*node, "text under " + pathOf(*over), *shown, worldBox(*over));
            continue;
        }
        if (const std::optional<engine::Rect> ink = inkBox(*node)) {
            if (const std::optional<engine::Rect> inked = shownPart(*node, *ink)) {
                if (const engine::Node* over = writtenOver(drawn, index, *inked)) {
                    if (index > dialogAt || !inDialog(*over))
                        report(*node, "text under text " + pathOf(*over), *inked, *inkBox(*over));
                    continue;
                }
            }
        }
        // The panel a label is drawn on: the last one under its middle, unless a picture
        // drawn over that panel holds the whole label (a bar sliding over a page, say).
        for (auto it = grounds.rbegin(); it != grounds.rend(); ++it) {
            if (!it->box.containsPoint(centre))
                continue;
            if (!it->panel) {
                if (inside(*shown, it->box))
                    break;
                continue;
            }
            if (!inside(*shown, it->box))
                report(*node, "text outside its panel " + pathOf(*it->node), *shown, it->box);
            break;
        }
    }
    return breaches;
}

std::vector<Breach> LayoutCheck::figureOverlaps(const std::string& screen)
{
    std::vector<Breach> breaches;
    engine::Scene* scene = m_app.scene();
    if (!scene)
        return breaches;
    std::vector<std::pair<const engine::Node*, engine::Rect>> figures;
    scene->forEachInDrawOrder([&](engine::Node& node) {
        const auto* face = dynamic_cast<const BigFace*>(&node);
        if (!face || !node.isVisibleOnScreen() || node.getOpacity() == 0)
            return;
        const engine::Node& drawnPart = face->figure ? *face->figure : node;
        if (const std::optional<engine::Rect> shown = shownPart(drawnPart, worldBox(drawnPart)))
            figures.emplace_back(&node, *shown);
    });
    for (size_t i = 0; i < figures.size(); ++i)
        for (size_t j = i + 1; j < figures.size(); ++j) {
            const std::optional<engine::Rect> both = intersection(figures[i].second, figures[j].second);
            if (!both || both->size.width <= kSlack || both->size.height <= kSlack)
                continue;
            Breach breach{screen, pathOf(*figures[i].first), "figure overlaps " + pathOf(*figures[j].first),
                          figures[i].second, figures[j].second};
            if (!excepted(breach))
                breaches.push_back(std::move(breach));
        }
    return breaches;
}

std::optional<engine::Rect> LayoutCheck::visiblePart(const engine::Node& node)
{
    return shownPart(node, worldBox(node));
}

std::pair<std::vector<engine::Node*>, size_t> LayoutCheck::seenNodes() const
{
    std::vector<engine::Node*> drawn;
    engine::Scene* scene = m_app.scene();
    if (!scene)
        return {drawn, 0};
    scene->forEachInDrawOrder([&](engine::Node& node) { drawn.push_back(&node); });
    const engine::Size visible = m_app.runtime().getVisibleSize();
    const size_t first = firstSeenIndex(drawn, {0, 0, visible.width, visible.height});
    return {std::move(drawn), first};
}

std::vector<ShownLabel> LayoutCheck::shownLabels()
{
    std::vector<ShownLabel> labels;
    const engine::Size visible = m_app.runtime().getVisibleSize();
    const auto [drawn, first] = seenNodes();
    for (size_t index = first; index < drawn.size(); ++index) {
        const engine::Node& node = *drawn[index];
        const std::string* text = labelText(node);
        if (!text || text->find_first_not_of(" \n") == std::string::npos)
            continue;
        const std::optional<engine::Rect> shown = shownPart(node, worldBox(node));
        if (!shown || !inside(*shown, {0, 0, visible.width, visible.height}) ||
            paintedOver(drawn, index, {shown->midX(), shown->midY()}))
            continue;
        labels.push_back({&node, index, pathOf(node), *text, *shown});
    }
    return labels;
}

std::vector<ShownPicture> LayoutCheck::shownPictures()
{
    std::vector<ShownPicture> pictures;
    const auto [drawn, first] = seenNodes();
    for (size_t index = first; index < drawn.size(); ++index) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(drawn[index]);
        if (!sprite)
            continue;
        const engine::Rect box = worldBox(*sprite);
        if (const std::optional<engine::Rect> shown = shownPart(*sprite, box))
            pictures.push_back({sprite, index, box, *shown});
    }
    return pictures;
}

std::string LayoutCheck::describe(const std::vector<Breach>& breaches)
{
    const auto rect = [](const engine::Rect& r) {
        std::ostringstream out;
        out << "(" << r.minX() << ", " << r.minY() << ")-(" << r.maxX() << ", " << r.maxY() << ")";
        return out.str();
    };
    std::ostringstream out;
    for (const Breach& b : breaches)
        out << b.screen << ": " << b.path << " " << rect(b.box) << " " << b.what << " " << rect(b.other) << "\n";
    return out.str();
}

}  // namespace layouttest
