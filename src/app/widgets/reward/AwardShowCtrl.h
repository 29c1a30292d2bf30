#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/popups/OverGuideView.h"
#include "app/widgets/reward/AwardCardSpot.h"
#include "engine/math/Size.h"

#include <memory>
#include <vector>

// The full-screen reward reveal: turning lights, a strip of small faces for items
// and fragments, then the big cards scaling in one after another. The first tap
// skips to the end, the next closes it (a modal view, or its own scene after a
// fight, which leads on to the drawing screen when the reply carried one).
class AwardShowCtrl : public BaseCtrl, public OverGuideView {
public:
    static constexpr size_t kMaxBigCards = 13;
    static constexpr size_t kStripColumns = 6;
    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kLowerForTwoRows = -140;

    AwardShowCtrl(const Json& entries, bool replaceScene = false, const Json& drawing = Json(), int musicKind = 0);

    void init() override;
    [[nodiscard]] const char* className() const override { return "AwardShowCtrl"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void setDanmuData() override {}
    void freeCustomData() override;

    // Small entries (`type` 9 and 11) and big ones, each in the order given.
    [[nodiscard]] static bool isSmallEntry(const Json& entry);
    // The big cards' places for `count` entries (at most 13 placed) on a screen.
    [[nodiscard]] static std::vector<AwardCardSpot> bigCardLayout(size_t count, engine::Size screen, float offset);

    void showAward(const Json& bigEntries, bool animate);
    void onTap();

    [[nodiscard]] int tapCount() const { return m_tapCount; }
    [[nodiscard]] bool aniFinish() const { return m_aniFinish; }
    [[nodiscard]] bool replaceScene() const { return m_replaceScene; }   // a scene of its own
    [[nodiscard]] int number() const { return m_number; }   // strip rows as the cards read it
    [[nodiscard]] const std::shared_ptr<engine::Node>& contentLayer() const { return m_contentLayer; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Node>>& bigCards() const { return m_bigCards; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Node>>& smallFaces() const { return m_smallFaces; }

private:
    void addLightsAndTitle();
    void buildStrip(bool animate);
    void startReveal(bool animate);
    void skipToEnd();
    void close();

    Json m_curAwardData;
    int m_tapCount = 0;
    Json m_smallEntries = Json::array();
    Json m_bigEntries = Json::array();
    bool m_replaceScene;
    Json m_drawing;
    int m_musicKind;
    bool m_aniFinish = false;
    bool m_closed = false;
    int m_number = 1;
    std::shared_ptr<engine::Node> m_contentLayer;
    std::vector<std::shared_ptr<engine::Node>> m_bigCards;
    std::vector<std::shared_ptr<engine::Node>> m_smallFaces;
};
