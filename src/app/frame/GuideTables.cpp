/*
 * Builds the step lists of the tutorial guides. forGuide picks a table by id, and each table
 * strings together talk boxes and holes in the order they are to be played, every step carrying an
 * Ending that says what finishes it. Holes used by several guides come from one shared class,
 * while positions that depend on other screens' layouts come from GuidePositions. Texts and
 * request paths are looked up while a table is built, so the app context, the language texts and
 * the globals must be ready before forGuide is called.
 */
#include "app/frame/GuideTables.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/frame/GuidePositions.h"

#include <optional>
#include <string>

namespace {

constexpr engine::Color3B kMagenta{255, 0, 255};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kGold{255, 215, 0};
constexpr engine::Color3B kBlue{30, 144, 255};
constexpr engine::Vec2 kCentred{0.5f, 0.5f};
constexpr engine::Vec2 kTopCentred{0.5f, 1};
constexpr int kStageTabAction = 7;

// A text id and its emphasis colour; none is the white of the theme.
struct Words {
    const char* id;
    std::optional<engine::Color3B> color;
};

// How a step ends: a request field of serverApi, a hook name, or a custom action.
struct Ending {
    static Ending api(const char* name) { return {requestPath(name), 0}; }
    // The name is kept as written, so spellings such as zrpostion3 must stay in step with the code
    // that reports them.
    static Ending hook(std::string name) { return {std::move(name), 0}; }
    static Ending action(int code) { return {std::nullopt, code}; }
    // Leaves both fields unset: the step waits for no request or hook and has no custom action.
    static Ending tap() { return {std::nullopt, 0}; }

    std::optional<std::string> waitApi;
    int customAction = 0;

private:
    static std::string requestPath(const char* name)
    {
        // Without a path for this field the field's own name becomes the awaited text.
        return AppContext::get().serverApi().path(name).value_or(name);
    }
};

// Joins the words into one box as coloured segments, in the order given. The position, arrow and
// box keep their defaults.
GuideStep talk(std::initializer_list<Words> words, Ending end = Ending::tap())
{
    GuideStep step;
    step.type = 1;
    for (const Words& w : words)
        step.text.push_back({langCN(w.id), w.color.value_or(gameSys().WhiteColor)});
    step.customAction = end.customAction;
    step.waitApi = end.waitApi;
    return step;
}

// The anchor decides what box.origin means: the corner by default, the middle of the box with
// kCentred, the middle of its top edge with kTopCentred.
GuideStep hole(engine::Rect box, int arrow, engine::Vec2 pos, Ending end, engine::Vec2 anchor = {0, 0})
{
    GuideStep step;
    step.type = 2;
    step.ableBox = box;
    step.anchorPoint = anchor;
    step.arrow = arrow;
    step.pos = pos;
    step.waitApi = end.waitApi;
    step.customAction = end.customAction;
    return step;
}

// The holes several guides share.
class Holes {
public:
    // W and H are copied, but m_at only refers to the caller's object, which must outlive this
    // one. The tables keep their Holes local and return finished steps, so no step holds on to it.
    explicit Holes(const GuidePositions& at) : W(at.width()), H(at.height()), m_at(at) {}

    [[nodiscard]] GuideStep topRight(int action) const
    {
        // On a 750 by 1334 overlay this covers x 600 to 740 and y 1254 to 1334, with the arrow
        // below it pointing up.
        return hole({W - 150, H - 80, 140, 80}, 3, {W - 70, H - 150}, Ending::action(action));
    }
    [[nodiscard]] GuideStep stageTab() const
    {
        GuideStep step = hole({W / 2 - 115, 0, 110, 115}, 1, {W / 2 - 64, 160}, Ending::action(kStageTabAction));
        // The touch does not reach the tab underneath, so the step relies on its custom action to
        // move on.
        step.touchMove = true;
        return step;
    }
    [[nodiscard]] GuideStep firstRow(Ending end) const
    {
        // Spans the full width; at a height of 1334 it covers y 640 to 880. The ending is left to
        // the caller.
        return hole({0, H - 694, W, 240}, 2, {W - 230, H - 570}, std::move(end));
    }
    [[nodiscard]] GuideStep fight() const
    {
        return hole({W / 2 - 100, H / 2 - 300, 200, 100}, 4, {W / 2 - 200, H / 2 - 255}, Ending::hook("fightFinish"));
    }
    [[nodiscard]] GuideStep change() const
    {
        // The button's point is its centre, hence kCentred: at 750 by 1334 it is (601, 435.5), so
        // the hole runs from 501 to 701 across and from 380.5 to 490.5 up.
        const engine::Vec2 g3 = m_at.getGHPos(3);
        return hole({g3.x, g3.y, 200, 110}, 1, {W - 150, g3.y + 90}, Ending::api("chooseCardList"), kCentred);
    }
    [[nodiscard]] GuideStep choose() const
    {
        return hole({W - 170, H - 540, 140, 70}, 1, {W - 105, H - 410}, Ending::api("cardDoActive"));
    }
    [[nodiscard]] GuideStep claim() const
    {
        return hole({W / 2 - 105, H / 2 - 198, 210, 100}, 1, {W / 2, H / 2 - 70}, Ending::api("getstaraward"));
    }
    [[nodiscard]] GuideStep equipSlot3(Ending end) const
    {
        // The slot's point follows the team layout, so the hole moves with the panel. The arrow
        // stands 140 to the left of the centre and points right.
        const engine::Vec2 r = m_at.getRightEquipPos(3).first;
        return hole({r.x, r.y, 124, 124}, 4, {r.x - 140, r.y}, std::move(end), kCentred);
    }
    [[nodiscard]] GuideStep strengthen() const
    {
        const engine::Vec2 r = m_at.getRightEquipPos(3).first;
        // The x comes from the bar's spacing, 470 at a width of 750, and the height from slot 3,
        // so a change to either layout moves this hole.
        const float x3 = m_at.getTeamBarItemPosX(3);
        return hole({x3, r.y - 5, 160, 156}, 1, {x3, r.y + 105}, Ending::api("cardDoUpequip"), kCentred);
    }

    const float W;
    const float H;

private:
    const GuidePositions& m_at;
};

}  // namespace

// Ids and table numbers differ: id 0 gives createGuide1Table and id 20 gives createGuide7Table. An
// unknown id gives an empty list, so a caller must cope with no steps.
std::vector<GuideStep> GuideTables::forGuide(int id, const GuidePositions& at)
{
    switch (id) {
    case 0:
        return createGuide1Table(at);
    case 1:
        return createGuide2Table(at);
    case 2:
        return createGuide3Table(at);
    case 20:
        return createGuide7Table(at);
    case 21:
        return createGuide8Table(at);
    case 22:
        return createGuide9Table(at);
    default:
        return {};
    }
}

std::vector<GuideStep> GuideTables::createGuide1Table(const GuidePositions& at)
{
    const Holes h(at);
    const float W = h.W, H = h.H, k = at.stageScale();
    const engine::Vec2 e1 = at.getOneEquipPos(1), e2 = at.getOneEquipPos(2), g1 = at.getGHPos(1);
    // The offsets are measured from the overlay's centre and shrink with the chapter map's scale,
    // as does the hole. At 750 by 1334, where k is 1, stage(-320, -240, 1) puts a 170 by 215 hole
    // at (55, 291) and its arrow at (135, 537), and waits for "guanka1".
    const auto stage = [&](float left, float arrowX, int n) {
        return hole({W / 2 + left * k, H / 2 - 376 * k, 170 * k, 215 * k}, 1, {W / 2 + arrowX * k, H / 2 - 130 * k},
                    Ending::hook("guanka" + std::to_string(n)));
    };
    // Three rounds of stage and fight come first, each followed by a talk box, then the card
    // changes and the upgrade. The hook numbers do not follow the getOneEquipPos arguments: e2
    // waits for zrpostion3, e1 for zrpostion1.
    return {
        talk({{"langCN1001233", {}}, {"langCN1001234", kMagenta}, {"langCN1001235", {}}}),
        h.firstRow(Ending::hook("chuangguanselected")),
        stage(-320, -240, 1),
        h.fight(),
        talk({{"langCN1001236", {}}}),
        stage(-85, 0, 2),
        h.fight(),
        talk({{"langCN1001237", {}}}),
        stage(160, 240, 3),
        h.fight(),
        talk({{"langCN1001365", {}}}),
        h.topRight(1),
        hole({e2.x, e2.y - 5, 100, 100}, 2, {e2.x + 100, e2.y}, Ending::hook("zrpostion3"), kCentred),
        h.change(),
        h.choose(),
        talk({{"langCN1001366", {}}}),
        hole({e1.x, e1.y, 100, 100}, 2, {e1.x + 100, e1.y + 5}, Ending::hook("zrpostion1"), kCentred),
        hole({150, g1.y, 200, 110}, 1, {g1.x, g1.y + 100}, Ending::api("cardUpdateInfo"), kCentred),
        hole({29, H - 455, W / 2 - 30, 125}, 1, {W / 4 + 12, H - 250}, Ending::hook("shengjisecell1")),
        hole({W / 2 - 98, 120, 198, 94}, 1, {W / 2, 290}, Ending::api("cardDoUpgrade")),
        talk({{"langCN1001367", {}}}),
        h.stageTab(),
    };
}

std::vector<GuideStep> GuideTables::createGuide2Table(const GuidePositions& at)
{
    const Holes h(at);
    const float W = h.W, H = h.H;
    // Held in a variable so that one flag can be set on this copy alone; the same hole in the
    // first guide keeps boxDisable false.
    GuideStep firstCopy = h.firstRow(Ending::hook("chuangguanselected"));
    firstCopy.boxDisable = true;                   // a tap on the row's chest opens the copy
    // Slot 3 is pointed at twice with different endings: first until the card list is requested,
    // later until zrequip3 is reported. The kTopCentred hole hangs down from its point: at 750 by
    // 1334 the point (530, 1236) gives x 430 to 630 and y 1146 to 1236.
    return {
        talk({{"langCN1001368", {}}, {"langCN1001369", kMagenta}}),
        hole({W / 2 - 14, 0, 100, 90}, 1, {W / 2 + 35, 130}, Ending::hook("lingquAction")),
        h.claim(),
        h.topRight(18),
        talk({{"langCN1001370", {}}}),
        hole({W / 2 + 155, H - 98, 200, 90}, 3, {W / 2 + 160, H - 250}, Ending::api("stageCopyList"), kTopCentred),
        firstCopy,
        hole({W / 2 - 100, H / 2 - 280, 200, 100}, 4, {W / 2 - 200, H / 2 - 234}, Ending::hook("fubenzhandouFinish")),
        hole({W - 100, H - 650, 100, 90}, 1, {W - 50, H - 515}, Ending::api("copyawardonceInfo")),
        hole({W / 2, H / 2 - 146, 200, 100}, 4, {W / 2 - 200, H / 2 - 150}, Ending::api("getcopyaward"), kCentred),
        talk({{"langCN1001381", {}}, {"langCN1001382", kGreen}, {"langCN1001383", {}}}, Ending::action(11)),
        h.equipSlot3(Ending::api("chooseCardList")),
        hole({W - 172, H - 195, 140, 70}, 3, {W - 100, H - 293}, Ending::api("cardDoActive")),
        talk({{"langCN1001384", {}}}),
        h.equipSlot3(Ending::hook("zrequip3")),
        h.strengthen(),
        talk({{"langCN1001385", {}}}),
        h.stageTab(),
    };
}

std::vector<GuideStep> GuideTables::createGuide3Table(const GuidePositions& at)
{
    const Holes h(at);
    const float W = h.W;
    // Only the first hole belongs to this guide alone; the others come from Holes, where moving
    // one moves it in every guide that uses it.
    return {
        hole({W / 2 + 130, 0, 100, 90}, 1, {W / 2 + 185, 130}, Ending::hook("lingquAction")),
        h.claim(),
        talk({{"langCN1001386", {}}}),
        h.topRight(2),
        h.change(),
        h.choose(),
        talk({{"langCN1001387", {}}}),
        h.stageTab(),
    };
}

std::vector<GuideStep> GuideTables::createGuide7Table(const GuidePositions& at)
{
    const Holes h(at);
    const float W = h.W, H = h.H;
    // Position 3 takes the default branch of getOneEquipPos, which is measured from the right
    // edge: (670, 229) at a width of 750.
    const engine::Vec2 r = at.getRightEquipPos(3).first, e3 = at.getOneEquipPos(3);
    const float x2 = at.getTeamBarItemPosX(2);
    // Slot 3 is opened twice, once before the cardDoOff step and again before strengthening,
    // because both bar holes are placed relative to that slot.
    return {
        talk({{"langCN1001388", {}}}),
        talk({{"langCN1001389", {}}, {"langCN1001390", kYellow}, {"langCN1001391", {}}, {"langCN1001392", kMagenta},
              {"langCN1001393", {}}}),
        h.topRight(12),
        hole({10, 145, 115, 105}, 1, {60, 300}, Ending::action(4)),
        hole({W - 200, H - 430, 155, 80}, 1, {W - 125, H - 310}, Ending::api("shopbuy")),
        talk({{"langCN1001394", {}}, {"langCN1001395", kGold}, {"langCN1001396", {}}}, Ending::action(5)),
        h.equipSlot3(Ending::hook("zrequip3")),
        hole({x2, r.y - 157, 160, 156}, 1, {x2, r.y - 30}, Ending::api("cardDoOff"), kCentred),
        hole({e3.x, e3.y, 106, 118}, 1, {e3.x, 340}, Ending::api("do_active_equip"), kCentred),
        h.equipSlot3(Ending::hook("zrequip3")),
        h.strengthen(),
        talk({{"langCN1001397", {}}, {"langCN1001398", kGold}, {"langCN1001399", {}}}),
        h.stageTab(),
    };
}

std::vector<GuideStep> GuideTables::createGuide8Table(const GuidePositions& at)
{
    const Holes h(at);
    const float H = h.H;
    // Ends on a talk box with custom action 5 instead of the stage tab. The two holes between are
    // placed by fixed distances from the left edge, so the width plays no part in them.
    return {
        talk({{"langCN1001400", {}}, {"langCN1001401", kMagenta}, {"langCN1001402", {}}, {"langCN1001403", kYellow},
              {"langCN1001404", {}}}),
        h.topRight(12),
        hole({10, 120, 120, 125}, 1, {60, 300}, Ending::action(14)),
        hole({320, H - 403, 155, 75}, 1, {390, H - 280}, Ending::api("shopbuy")),
        talk({{"langCN1001405", {}}, {"langCN1001406", kBlue}, {"langCN1001407", {}}}, Ending::action(5)),
    };
}

std::vector<GuideStep> GuideTables::createGuide9Table(const GuidePositions& at)
{
    const Holes h(at);
    const float W = h.W, H = h.H;
    // The last talk box has a plain tap ending, so this guide finishes with no request, hook or
    // custom action.
    return {
        talk({{"langCN1001408", {}}, {"langCN1001409", kMagenta}, {"langCN1001410", {}}}),
        h.topRight(12),
        hole({W / 2 + 5, 270, 120, 105}, 1, {W / 2 + 60, 440}, Ending::action(17)),
        hole({W / 2 - 97, H - 825, 194, 98}, 1, {W / 2, H - 700}, Ending::api("doroleskilltrain")),
        talk({{"langCN1001411", {}}, {"langCN1001412", kYellow}, {"langCN1001413", {}}, {"langCN1001414", kMagenta},
              {"langCN1001415", {}}}),
    };
}
