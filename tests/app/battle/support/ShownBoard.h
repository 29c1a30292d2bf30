#pragma once

#include "app/battle/FightCtrl.h"
#include "app/battle/result/FightResultView.h"
#include "app/core/support/ShownPicture.h"
#include "engine/core/Node.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "harness/EngineHarness.h"
#include "quillkit/ui/UIButton.h"

#include <ostream>
#include <string>
#include <vector>

namespace battletest {

// What a fight's result board shows the player: its banner, its line of text,
// its money rows (top first, "caption amount") and its suggestion captions.
struct ShownBoard {
    std::string kind;                              // "win", "loss" or "none" (no banner)
    std::string title;
    std::vector<std::string> money;
    std::vector<std::string> buttons;

    bool operator==(const ShownBoard&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownBoard& board)
{
    out << board.kind << " \"" << board.title << "\" money [";
    for (const auto& row : board.money)
        out << " \"" << row << "\"";
    out << " ] buttons [";
    for (const auto& caption : board.buttons)
        out << " \"" << caption << "\"";
    return out << " ]";
}

// The labels' texts under `node`, in drawing order, joined by `between`.
inline std::string textsUnder(engine::Node& node, const std::string& between = " ")
{
    std::string joined;
    for (const engine::Node* shown : engine::NodeQuery::findAll(node, [](const engine::Node& n) {
             return dynamic_cast<const engine::Label*>(&n) && !n.dumpText().empty();
         }))
        joined += (joined.empty() ? "" : between) + shown->dumpText();
    return joined;
}

inline ShownBoard readBoard(FightResultView& board)
{
    ShownBoard shown;
    shown.kind = "none";
    engine::Node* content = board.content().get();
    if (!content)
        return shown;
    for (const auto& child : content->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        if (apptest::showsPicture(sprite, "chImage/t_win.png"))
            shown.kind = "win";
        else if (apptest::showsPicture(sprite, "chImage/t_lose.png"))
            shown.kind = "loss";
    }
    if (shown.kind == "win" && board.title())
        shown.title = board.title()->getString();
    else if (auto* message = dynamic_cast<engine::Label*>(content->getChildByName("loseMessage")))
        shown.title = message->getString();
    for (auto row = board.moneyRows().rbegin(); row != board.moneyRows().rend(); ++row)
        shown.money.push_back(textsUnder(**row));
    // The column from its top button down, as the player reads it.
    for (auto button = board.suggestionButtons().rbegin(); button != board.suggestionButtons().rend(); ++button)
        shown.buttons.push_back(textsUnder(**button, ""));
    return shown;
}

// The suggestion button captioned `caption`; null when there is none.
inline UIButton* suggestion(FightResultView& board, const std::string& caption)
{
    for (const auto& button : board.suggestionButtons())
        if (textsUnder(*button, "") == caption)
            return button.get();
    return nullptr;
}

// The result board once the player can read it: grown to its full size and, on a
// win, its title shown after its stars; null when that does not come within `bound`
// game seconds of play.
inline FightResultView* boardWhenRead(EngineHarness& app, double bound)
{
    const auto readable = [&app]() -> FightResultView* {
        auto* board = dynamic_cast<FightResultView*>(app.findByName(FightCtrl::kResultName));
        if (!board || !board->content() || board->content()->getScale() < 1)
            return nullptr;
        const bool titled = board->title() && board->title()->isVisible();
        return readBoard(*board).kind != "win" || titled ? board : nullptr;
    };
    app.runUntil([&] { return readable() != nullptr; }, bound);
    return readable();
}

}  // namespace battletest
