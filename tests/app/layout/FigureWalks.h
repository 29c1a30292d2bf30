#pragma once

// The screens that show card figures and faces, as a player meets them on the demo world:
// the chapter map, a stage fight mid-way and at its win board, the mall's single draw
// revealing its card, the formation editor and a player's lineup popup. The fight's own
// checks (no figure over another's hp bar, the skill banner on the screen, the chapter's
// faces apart, the revealed figure inside its card) are made on the way.
#include "ScreenWalks.h"

#include "app/battle/FightCtrl.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/HeroSprite.h"
#include "app/core/support/ShownPicture.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/HomeWorld.h"
#include "app/shops/mall/MallCtrl.h"
#include "app/shops/mall/MallDrawCell.h"
#include "app/shops/support/MallWorld.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/FBListCell.h"
#include "app/stages/StageCtrl.h"
#include "app/stages/StageDetailCtrl.h"
#include "app/widgets/face/BigCard.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "engine/label/CharMapLabel.h"
#include "engine/menu/PictureButton.h"
#include "engine/views/TableView.h"
#include "platform/http/HttpClient.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace layouttest {

using hometest::kBound;

inline constexpr float kAboveTheBar = 220;   // a height clear of the tab bar's picture
inline constexpr int kStageFrames = 5;       // the stage faces' frame pictures, by quality


class FigureWalks : public WalkWorld {
protected:
    // Taps `control` once it is on the screen.
    void tapWhenShown(const std::function<engine::Node*()>& control)
    {
        ASSERT_TRUE(app.runUntil([&] { return control() != nullptr && control()->isVisibleOnScreen(); }, kBound));
        app.tap(*control());
    }
    // No fighter's figure is drawn over another fighter's hp bar.
    void expectBarsShown()
    {
        std::map<const engine::Node*, std::string> slots;
        for (const auto& [slot, fighter] : fight()->heroSprites())
            slots[fighter.get()] = slot;
        std::vector<std::pair<std::string, engine::Rect>> bars;
        std::string covered;
        app.scene()->forEachInDrawOrder([&](engine::Node& node) {
            auto* fighter = dynamic_cast<HeroShadowView*>(&node);
            if (!fighter || !fighter->isVisibleOnScreen())
                return;
            const HeroSprite& sprite = *fighter->getHeroSprite();
            const engine::Rect face = sprite.face()->figure->getWorldBoundingBox();
            for (const auto& [other, bar] : bars)
                if (face.intersectsRect(bar))
                    covered += slots[fighter] + " over the hp bar of " + other + "\n";
            if (sprite.bloodBackground()->isVisibleOnScreen())
                bars.emplace_back(slots[fighter], sprite.bloodBackground()->getWorldBoundingBox());
        });
        EXPECT_TRUE(covered.empty()) << covered;
    }
    // No two frames of the chapter map's stage faces overlap.
    void expectFramesApart()
    {
        std::vector<engine::Rect> frames;
        app.scene()->forEachInDrawOrder([&](engine::Node& node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            if (!sprite || !sprite->isVisibleOnScreen())
                return;
            for (int frame = 1; frame <= kStageFrames; ++frame)
                if (apptest::showsPicture(sprite, "uiStage/stage_frame_" + std::to_string(frame) + ".png"))
                    frames.push_back(sprite->getWorldBoundingBox());
        });
        ASSERT_GT(frames.size(), 1u) << "the chapter's faces";
        for (size_t i = 0; i < frames.size(); ++i)
            for (size_t j = i + 1; j < frames.size(); ++j) {
                const engine::Rect &a = frames[i], &b = frames[j];
                const float across = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
                const float up = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
                EXPECT_FALSE(across > 2 && up > 2) << "frames at " << a.midX() << ", " << a.midY() << " and "
                                                   << b.midX() << ", " << b.midY() << " overlap by " << up;
            }
    }
    // The home, then bottom tab `index`, once its screen's list has rows.
    template <class Screen>
    Screen* openTab(int index, const std::function<engine::TableView*(Screen&)>& list)
    {
        open();
        app.tap(*main->tabBarController()->tabbar().button(index));
        Screen* screen = nullptr;
        const bool shown = app.runUntil(
            [&] {
                screen = dynamic_cast<Screen*>(TabBarController::getTopCtrl().get());
                return screen && list(*screen)->numberOfCells() > 0;
            },
            kBound);
        app.advance(0.5);
        return shown ? screen : nullptr;
    }
    [[nodiscard]] FightCtrl* fight() { return dynamic_cast<FightCtrl*>(app.findByClass("FightCtrl")); }

    void walkStageFight()
    {
        auto* tab = openTab<FBCtrl>(3, [](FBCtrl& screen) { return screen.tableView(); });
        ASSERT_NE(tab, nullptr);
        tab->tableView()->setContentOffset({0, 0});   // the list's foot, where the first chapter is
        app.advance(0.1);
        auto* row = dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(0));
        ASSERT_NE(row, nullptr);
        app.tap(*row->rowButton());
        ASSERT_TRUE(app.runUntil([] { return dynamic_cast<StageCtrl*>(TabBarController::getTopCtrl().get()) != nullptr; },
                                 kBound));
        app.advance(0.5);
        expectFramesApart();
        tapWhenShown([]() -> engine::Node* {
            auto* map = dynamic_cast<StageCtrl*>(TabBarController::getTopCtrl().get());
            return map && !map->stageFaceBt().empty() ? map->stageFaceBt().front().button.get() : nullptr;
        });
        tapWhenShown([]() -> engine::Node* {
            auto modal = StageDetailCtrl::live();
            return modal ? modal->fightButton() : nullptr;
        });
        ASSERT_TRUE(app.runUntil([&] { return fight() != nullptr; }, kBound)) << "the fight opens";
        app.advance(2.2);   // the opening's banner has gone; the name plates still show
        ASSERT_TRUE(fight()->heroSprites().at("r2")->getHeroSprite()->extInfo()->isVisibleOnScreen());
        atScreen("fight opening");

        // Mid-way: a fighter of the outer right column calls its special skill's name.
        const auto banner = [&]() -> engine::Node* {
            engine::Node* shown = fight()->heroSprites().at("r2")->getChildByName("skillName");
            return shown && shown->isVisibleOnScreen() ? shown : nullptr;
        };
        ASSERT_TRUE(app.runUntil([&] { return banner() != nullptr; }, kBound)) << "r2's special skill";
        ASSERT_EQ(fight()->getChildByName(FightCtrl::kResultName), nullptr) << "still playing";
        atScreen("fight");
        expectBarsShown();
        // The whole banner, its plate and not only its name, is on the screen, also once r2
        // has grown and turned for its skill.
        app.advance(0.25);
        ASSERT_NE(banner(), nullptr);
        ASSERT_FALSE(banner()->getChildren().empty());
        const engine::Rect plate = banner()->getChildren().front()->getWorldBoundingBox();
        EXPECT_GE(plate.minX(), 0);
        EXPECT_LE(plate.maxX(), app.runtime().getVisibleSize().width);

        // A critical hit's number, grown to its full size, on a fighter of the outer left column.
        const auto grownCrit = [&]() -> engine::Node* {
            for (const auto& node : fight()->animationLayer()->getChildren())
                if (node->getScale() >= 1 && node->getChildrenCount() == 2 &&
                    dynamic_cast<engine::CharMapLabel*>(node->getChildren().back().get()) &&
                    node->getWorldBoundingBox().midX() < 375)
                    return node.get();
            return nullptr;
        };
        ASSERT_TRUE(app.runUntil([&] { return grownCrit() != nullptr; }, kBound)) << "a crit on the left";
        atScreen("fight critical hit");

        tapWhenShown([&] { return fight()->skipButton(); });
        ASSERT_TRUE(app.runUntil([&] { return fight()->getChildByName(FightCtrl::kResultName) != nullptr; }, kBound));
        app.advance(2);   // the board's rows and stars come in
        atScreen("fight win board");
    }

    void walkSingleDraw()
    {
        auto* mall = openTab<MallCtrl>(6, [](MallCtrl& screen) { return screen.getTable(); });
        ASSERT_NE(mall, nullptr);
        auto* cell = dynamic_cast<MallDrawCell*>(malltest::showCell(app, *mall, 0));
        ASSERT_NE(cell, nullptr);
        // On a short window the player drags the list up until the draw buttons clear the tab bar.
        engine::TableView& list = *mall->getTable();
        const float rise = kAboveTheBar - cell->drawButton(1)->getWorldBoundingBox().midY();
        if (rise > 0) {
            list.setContentOffset(list.getContentOffset() + engine::Vec2{0, rise});
            app.advance(0.1);
        }
        tapWhenShown([&] { return cell->drawButton(1); });
        ASSERT_TRUE(app.runUntil([&] { return malltest::modalOf<AwardShowCtrl>(*main) != nullptr; }, kBound));
        app.runUntil([&] { return app.context().http().inFlightCount() == 0; }, kBound);
        app.advance(3);   // the card turns over
        atScreen("single draw reveal");
        // The revealed card's figure stands inside the card.
        size_t cards = 0;
        app.scene()->forEachInDrawOrder([&](engine::Node& node) {
            auto* card = dynamic_cast<BigCard*>(&node);
            if (!card || !card->isVisibleOnScreen())
                return;
            ++cards;
            const engine::Rect box = card->getWorldBoundingBox();
            card->forEachInDrawOrder([&](engine::Node& part) {
                if (auto* face = dynamic_cast<BigFace*>(&part); face && face->figure) {
                    const engine::Rect figure = face->figure->getWorldBoundingBox();
                    EXPECT_TRUE(figure.minX() >= box.minX() && figure.maxX() <= box.maxX() && figure.minY() >= box.minY() &&
                                figure.maxY() <= box.maxY())
                        << "figure " << figure.minX() << ", " << figure.minY() << " - " << figure.maxX() << ", "
                        << figure.maxY() << " on a card of " << box.minX() << ", " << box.minY() << " - " << box.maxX()
                        << ", " << box.maxY();
                }
            });
        });
        EXPECT_EQ(cards, 1u) << "the drawn card is shown";
    }

    // The formation editor from tab 2, then a pedestal figure's tip on tab 4 and its lineup.
    void walkFormationAndLineup()
    {
        open();
        settle();
        app.tap(*main->tabBarController()->tabbar().button(2));
        settle();
        tapShown("formationButton");
        ASSERT_EQ(main->modalCount(), 1u);
        atScreen("formation editor");
        tapShown("cancelButton");
        ASSERT_EQ(main->modalCount(), 0u);

        // A pedestal figure's tip on tab 4, and its lineup.
        app.tap(*main->tabBarController()->tabbar().button(4));
        settle();
        tapShown("roleTap");
        tapShown("tipLineup");
        ASSERT_NE(app.findByClass("EnemyFormationCtrl"), nullptr);
        atScreen("lineup popup");
    }
};

}  // namespace layouttest
