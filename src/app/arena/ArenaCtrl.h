#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/views/TableViewDataSource.h"

struct ArenaLadder;

#include <memory>
#include <string_view>

namespace engine {
class CharMapLabel;
class ColorLayer;
class Label;
class NamedEventListener;
class Sprite;
class TableView;
}  // namespace engine
class ArenaCell;
class UIButton;

// An arena's ladder: the player's ranking and the two notices, the rows with
// their challenge buttons and, while a challenge must wait, a cooldown band with
// its own one-second countdown and a button asking for an offer to end the wait.
// The server decides everything; the screen redraws from each reply, the fight
// reply beneath the fight that plays. The server arena is this screen with its
// own requests; the cross-server arena the same with another variant. The kept
// reply and rows are the variant's module state (ArenaState.h), owned by the
// variant's live screen.
class ArenaCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 185;
    static constexpr float kBandHeight = 280;
    static constexpr const char* kBandTimer = "arenaBandTimer";

    // What tells the two arenas apart.
    struct Variant {
        const char* indexPath;                    // serverApi names
        const char* fightPath;
        const char* userKey;                      // the player's record under USER_DATA
        const char* title;                        // a text id
        const char* emblem;
        const char* rulesPath;
        const char* rulesTitle;
        int rankingTab;
        bool war;                                 // the cross-server arena
    };
    static const Variant kServerArena;
    static const Variant kWarArena;

    explicit ArenaCtrl(engine::Size size, const Variant& variant = kServerArena);
    ~ArenaCtrl() override;

    void init() override;
    [[nodiscard]] const char* className() const override { return "ArenaCtrl"; }
    void onEnter() override;
    void freeCustomData() override;
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    void buttonClickAtIndex(int index);           // the challenge of the 1-based row
    void tableCellTouched(ArenaCell& cell);

    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Label* endtime() const { return m_endtime.get(); }
    [[nodiscard]] engine::Label* buyTimes() const { return m_buyTimes.get(); }
    [[nodiscard]] engine::CharMapLabel* rankingNum() const { return m_rankingNum.get(); }
    [[nodiscard]] engine::Sprite* rankingSprite() const { return m_rankingSprite.get(); }
    [[nodiscard]] engine::ColorLayer* alphaLayer() const { return m_alphaLayer.get(); }
    [[nodiscard]] engine::Label* bandLabel() const { return m_bandLabel.get(); }
    [[nodiscard]] UIButton* bandButton() const { return m_bandButton.get(); }
    [[nodiscard]] bool bandTimerRuns() const { return isScheduled(kBandTimer); }

    // The replies: the index on opening, the challenge's, and the index again on the foreground.
    void onIndex(const Json& payload);
    void onFight(const Json& payload);
    void onForegroundReply(const Json& payload);

protected:
    // The variant's module state; reached at each use, never kept.
    [[nodiscard]] ArenaLadder& kept() const;
    [[nodiscard]] std::string_view moduleName() const;
    // The variant's live screen, held under the variant's own class: `Ask` tells
    // whether this screen is the live one.
    enum class Live { Hold, Forget, Ask };
    virtual bool live(Live step);
    template <class Screen>
    static bool live(Screen& screen, Live step);

    enum class Reply { Index, Fight, Foreground, IndexFollowUp };
    // What a variant adds to the screen: a bar under the table (its height), the
    // share of each reply, and follow-ups of its own (true when taken).
    virtual float buildBottomBar() { return 0; }
    virtual void replyExtras(Reply /*kind*/, const Json& /*payload*/) {}
    virtual bool followUp(const Json& /*reply*/, const std::string& /*path*/) { return false; }

    // Keeps the payload and its rows, redraws the header and reloads the table.
    void applyLadder(const Json& payload, bool withNotice);
    void updateUserArena(const Json& payload) const;
    void removeBand();

    const Variant& m_variant;
    std::shared_ptr<engine::Label> m_headTitle;

private:
    void onForeground();
    void refreshHeader(const Json& payload, bool withNotice);
    void drawBand(int seconds);
    void bandTick();
    void reloadTable();
    void openRanking();
    void openRules();

    engine::Size m_size;
    float m_tableBottom = 0;
    float m_tableHeight = 0;
    int m_bandSeconds = 0;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_endtime;
    std::shared_ptr<engine::Label> m_buyTimes;
    std::shared_ptr<engine::Node> m_rankAnchor;   // where the ranking digits or picture stand
    std::shared_ptr<engine::CharMapLabel> m_rankingNum;
    std::shared_ptr<engine::Sprite> m_rankingSprite;
    std::shared_ptr<engine::ColorLayer> m_alphaLayer;
    std::shared_ptr<engine::Label> m_bandLabel;
    std::shared_ptr<UIButton> m_bandButton;
    std::shared_ptr<engine::NamedEventListener> m_enterForeground;
};
