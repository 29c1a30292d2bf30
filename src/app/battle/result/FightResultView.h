#pragma once

#include "app/battle/FightRecord.h"
#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <vector>

class UIButton;
namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The board a fight ends on, inside the fight scene: on a win the stars, the
// experience bar, the money rows and a held level-up; on a loss the message and
// the suggestion buttons. The go-on step claims the fight's award (once) and
// leaves the fight scene, by a pop or by the reward reveal that replaces it.
// Its timings are plain seconds, whatever the playback speed.
class FightResultView : public BaseCtrl {
public:
    static constexpr int kTutorialStage = 10;
    // The board's own pictures and atlases, for the fight scene to load before the fight.
    [[nodiscard]] static std::vector<std::string> assets();
    static constexpr float kStarDelay = 0.5f;        // before the first flying star
    static constexpr float kStarStep = 0.2f;
    static constexpr float kBarDelay = 0.2f;         // from the title to the bar
    static constexpr float kBarSeconds = 0.6f;
    static constexpr float kLevelUpBoardDelay = 1.2f;

    FightResultView(FightRecord record, bool animate);

    void init() override;
    [[nodiscard]] const char* className() const override { return "FightResultView"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }   // not a current controller
    void setDanmuData() override {}
    void freeCustomData() override;

    // A board without the entrance, added to `parent`.
    static std::shared_ptr<FightResultView> show(engine::Node& parent, const FightRecord& record);

    void successUI(const FightResult& result, engine::Size boardSize);
    void fightFailedUI(bool animate, const std::function<void()>& goOn);
    void levelUpAnimation();
    void createLevelUpUI(engine::Size boardSize);
    void getRewardView();
    void displayMusicByStageIndex();
    void showGuideFightResult();
    // A suggestion button's record: action 1 is the go-on step, any other is
    // carried out by the base under the fight scene, which is then popped.
    void executeAction(const Json& record, const std::function<void()>& goOn);
    void goOnStep();

    [[nodiscard]] int stage() const { return fightData.info.stage.value_or(1); }
    [[nodiscard]] const Json& award() const { return fightResult.award; }
    [[nodiscard]] bool claimSent() const { return startRequest; }
    [[nodiscard]] bool holdsLevelUp() const { return !lelveUp.is_null(); }
    [[nodiscard]] const std::shared_ptr<engine::Node>& content() const { return contentNode; }
    [[nodiscard]] const std::shared_ptr<engine::Label>& title() const { return titleLabel; }
    [[nodiscard]] const std::shared_ptr<engine::ProgressTimer>& progress() const { return progressSprite; }
    [[nodiscard]] const std::shared_ptr<UIButton>& goOnButtonNode() const { return goOnButton; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Sprite>>& flyingStars() const { return m_flyingStars; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Node>>& moneyRows() const { return m_moneyRows; }
    [[nodiscard]] const std::vector<std::shared_ptr<UIButton>>& suggestionButtons() const { return m_buttons; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& levelUpBoard() const { return m_levelUpBoard; }

private:
    void starRow(const FightResult& result);
    void runBar();
    void onAward(const Json& data);
    void onAwardFailed(const Json& reply);
    void leave();   // pops the fight scene

    FightRecord fightData;
    FightResult fightResult;
    bool m_animate;
    engine::Size m_viewSize;
    engine::Size m_boardSize;
    bool m_levelUpSound = true;                      // one-shot flags of the two level-up sounds
    bool m_levelUpSound1 = true;
    std::shared_ptr<engine::Node> contentNode;
    Json lelveUp;
    bool startRequest = false;
    std::shared_ptr<engine::Label> titleLabel;
    std::shared_ptr<engine::ProgressTimer> progressSprite;
    std::shared_ptr<UIButton> goOnButton;
    std::shared_ptr<engine::Sprite> lightSprite1;
    std::vector<std::shared_ptr<engine::Sprite>> m_flyingStars;
    std::vector<std::shared_ptr<engine::Node>> m_moneyRows;
    std::vector<std::shared_ptr<UIButton>> m_buttons;
    std::shared_ptr<engine::Node> m_levelUpBoard;
};
