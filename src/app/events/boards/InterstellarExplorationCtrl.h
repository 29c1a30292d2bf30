/*
 * Holds the state and widgets of a 7 x 7 event board and declares the entry points that change
 * them. Socket packets and request replies come in through overrides of BaseCtrl hooks, while
 * private methods cover moves, the teleport, the boss fight and the duel. Server data travels
 * between them as Json, and some of it is kept in members, so methods without arguments, such as
 * the countdown starters, depend on what was stored before they run. Stones and widgets are held
 * by shared pointers, except the card and one time label, which are held weakly.
 */
#pragma once

#include "app/core/BaseCtrl.h"
#include "app/events/boards/ExplorationStone.h"
#include "app/widgets/clock/SecondCountdown.h"
#include "engine/math/Size.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
// A forward declaration is enough for the pointers here, but any source file that creates a label
// or calls one needs the full type.
class Label;
}
class UIButton;

// The exploration event's board: a 7 x 7 board of the stage, kept live by the
// stage's socket room, a random teleport the server resolves, and the event panel
// above it with the ranking, the boss and its cooldown, the keys, the event clock
// and the player card for a duel with a neighbour.
class InterstellarExplorationCtrl : public BaseCtrl {
public:
    static constexpr int kSide = 7;
    // Seven steps of 96 come to 672, against 7 x 84 = 588 for the rows, so a cell is wider than it
    // is tall.
    static constexpr float kColumnWidth = 96;
    static constexpr float kRowHeight = 84;
    static constexpr float kTileScale = 0.8f;
    static constexpr float kPanelHeight = 300;
    // A 4:3 screen has a ratio of 1.333, just below this value, while 3:2 gives 1.5, well above
    // it.
    static constexpr float kSquatAspect = 1.34f;
    static constexpr float kSquatScale = 0.8f;
    static constexpr float kMoveTime = 0.3f;
    // Eight delays of 0.018 add up to 0.144, a little under half of kMoveTime; raising either
    // number stretches the trail against the move.
    static constexpr int kTrails = 8;
    static constexpr float kTrailDelay = 0.018f;
    static constexpr float kCostRise = 100;
    static constexpr float kRankRow = 45;
    static constexpr float kBossScale = 0.7f;
    static constexpr float kCardLift = 160;
    static constexpr engine::Size kCardSize{176, 260};

    struct Position {
        int x = 0;
        int y = 0;
        // Compares x and y, so two positions are equal when they name the same cell.
        bool operator==(const Position&) const = default;
    };

    InterstellarExplorationCtrl(engine::Size size, Json record);

    void init() override;
    [[nodiscard]] const char* className() const override { return "InterstellarExplorationCtrl"; }
    void onEnter() override;
    void freeCustomData() override;
    void addSocket() override;
    void removeSocket() override;
    void socketReceiveCallback(int packetType, const Json& body) override;
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;
    void showAlert(const Json& popup) override;

    void updateAll(const Json& record);
    // The position is optional because a default Position is 0, 0, which could not be told apart
    // from a real corner cell.
    void check9Role(std::optional<Position> position, bool visible);
    // The pointer is borrowed: m_stones keeps ownership. Although the method is const, the stone
    // it returns can be changed.
    [[nodiscard]] ExplorationStone* getStone(int x, int y) const;
    [[nodiscard]] ExplorationStone* getStone(const Json& point) const;
    void updatekeys(const Json& list);
    void GetAwardResultData(const Json& diceReply);
    void showUserInfoTips(engine::Vec2 position, const Json& record);
    void startBossCountDown();
    void startDekaronCountDown();
    void startTxCountDown();

    // What the board shows, for its callers and tests.
    [[nodiscard]] std::optional<Position> ownPosition() const { return m_own; }
    [[nodiscard]] bool locked() const { return m_locked; }
    [[nodiscard]] size_t queued() const { return m_queue.size(); }
    [[nodiscard]] int roomId() const { return m_roomId; }
    [[nodiscard]] engine::Node* board() const { return m_board.get(); }
    [[nodiscard]] UIButton* teleportButton() const { return m_teleport.get(); }
    [[nodiscard]] UIButton* bossButton() const { return m_bossButton.get(); }
    [[nodiscard]] engine::Node* glow() const { return m_glow.get(); }
    [[nodiscard]] engine::Label* numsLabel() const { return m_nums.get(); }
    [[nodiscard]] engine::Label* priceLabel() const { return m_price.get(); }
    [[nodiscard]] engine::Label* bossTimeLabel() const { return m_bossTimeLabel.get(); }
    [[nodiscard]] engine::Label* txTimeLabel() const { return m_txLabel.get(); }
    [[nodiscard]] engine::Label* title() const { return m_title.get(); }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Label>>& keyLabels() const { return m_keyLabels; }
    [[nodiscard]] const std::vector<std::string>& keyPictures() const { return m_keyPictures; }
    // The lock lasts for this expression, so the raw pointer is good just as long as something
    // else owns the card. The result is null once the card is gone.
    [[nodiscard]] engine::Node* card() const { return m_card.lock().get(); }
    [[nodiscard]] engine::Node* rankList() const { return m_rankList.get(); }
    [[nodiscard]] const SecondCountdown& bossCountdown() const { return m_bossClock; }
    [[nodiscard]] const SecondCountdown& dekaronCountdown() const { return m_dekaronClock; }
    [[nodiscard]] const SecondCountdown& teleportCountdown() const { return m_teleportClock; }
    [[nodiscard]] int bossTime() const { return m_bossTime; }
    [[nodiscard]] int dekaronTime() const { return m_dekaronTime; }
    // Tests for JSON null, not for emptiness: a stored empty object would still count as a held
    // reply.
    [[nodiscard]] bool holdsBossReply() const { return !m_fightBossData.is_null(); }
    // Static, so the result cannot depend on the state of a board.
    [[nodiscard]] static std::string keyPicture(const Json& sort);

private:
    void buildPanel();
    void buildBoard();
    void buildTeleport();
    void showBigFace(const Json& boss);
    void fillRanks(const Json& rows);
    void takeTimes(const Json& record);
    void initStoneItem(const Json& map);
    void updateNums(const Json& record);
    void sendLobby();
    void addOtherItem(const Json& entry);
    void startMove();
    // The callback is taken by value, so it can be kept until the animation ends, after the caller
    // has returned.
    void animateMove(const Json& user, const Json& from, const Json& end, std::function<void()> onLand);
    void onTeleport();
    void onTeleportReply(const Json& reply);
    void onTeleportFailure(const Json& reply);
    void landOwn(const Json& reply);
    void onFaceTap(ExplorationStone& stone);
    void onBossFight();
    void onBossReply(const Json& reply);
    void onDuel(const Json& record);
    void onDuelReply(const Json& reply);
    void closeCard();
    void onReset(int reset);
    void close();

    engine::Size m_size;
    Json m_record;
    // The braces start every cell as a null pointer, so a cell is empty until a stone is stored in
    // it.
    std::array<std::array<std::shared_ptr<ExplorationStone>, kSide>, kSide> m_stones{};
    std::optional<Position> m_own;
    // Entries are whole Json values, so they do not depend on the lifetime of the message that
    // brought them.
    std::deque<Json> m_queue;
    bool m_otherMoving = false;
    bool m_locked = false;
    int m_roomId = 0;
    bool m_freedOnce = false;

    int m_bossTime = 0;
    int m_dekaronTime = 0;
    int m_teleportTime = 0;
    SecondCountdown m_bossClock;
    SecondCountdown m_dekaronClock;
    SecondCountdown m_teleportClock;
    Json m_fightBossData;
    Json m_dekaronRoleData;

    std::shared_ptr<engine::Node> m_board;
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::Node> m_rankList;
    std::shared_ptr<engine::Node> m_bossFace;
    std::shared_ptr<engine::Label> m_bossName1;
    std::shared_ptr<engine::Label> m_bossName2;
    std::shared_ptr<UIButton> m_bossButton;
    std::shared_ptr<engine::Node> m_glow;
    std::shared_ptr<engine::Label> m_bossTimeLabel;
    std::shared_ptr<engine::Label> m_txLabel;
    std::vector<std::shared_ptr<engine::Label>> m_keyLabels;
    std::vector<std::string> m_keyPictures;
    std::shared_ptr<UIButton> m_teleport;
    std::shared_ptr<engine::Label> m_nums;
    std::shared_ptr<engine::Label> m_price;
    std::shared_ptr<engine::Label> m_title;
    std::weak_ptr<engine::Node> m_card;
    // Weak, so this member does not keep the label alive. Lock it and test for null before each
    // use, since the label can vanish while m_dekaronClock still exists.
    std::weak_ptr<engine::Label> m_dekaronTimeLabel;
};
