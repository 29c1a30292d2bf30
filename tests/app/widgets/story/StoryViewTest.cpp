/*
 * Plays short scripted dialogues through StoryView on a renderer that draws nothing, and checks
 * the typing time, taps, portraits, names and typing sound. The script helpers build the Json
 * lines, play() hands them to a new view and starts its scene, and the view's finish callback
 * fills m_calls. Time passes only when a test steps the runtime, so durations can be compared with
 * the view's constants. A test that plays several scripts closes the live view before starting the
 * next. The last two tests need no scene and check how StoryLine splits and reads text.
 */
#include "app/core/AppScene.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/support/TestApp.h"
#include "app/widgets/story/StoryLine.h"
#include "app/widgets/story/StoryView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/ToolkitAudio.h"
#include "engine/label/Label.h"
#include "engine/label/RichText.h"
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A st of 0 makes the speaker the one talking and 1 the one listening, drawn grey and without a
// name.
Json speaker(int ico, int st, const std::string& name = "")
{
    return {{"ico", ico}, {"type", 1}, {"st", st}, {"name", name}};
}

// A side passed as null leaves its key out of the line altogether, which the view takes as no
// change to the portrait on that side.
Json line(const std::string& text, Json left = nullptr, Json right = nullptr)
{
    Json out{{"content", Json::array({{{"text", text}, {"color", "ff0000"}}})}};
    if (!left.is_null())
        out["left"] = left;
    if (!right.is_null())
        out["right"] = right;
    return out;
}

// A dialogue on the null renderer with the virtual clock.
class StoryViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::NullRenderer>(),
                                                        engine::Size{750, 1334});
        m_app.context().attach(*m_runtime);
    }
    void TearDown() override
    {
        // The view is closed and the test's own handle dropped while the runtime still exists; the
        // runtime goes last.
        StoryView::closeLive();
        m_view.reset();
        m_runtime.reset();
    }
    void play(const Json& script)
    {
        m_view = BaseCtrl::create<StoryView>(script, [this](bool done) { m_calls.push_back(done); });
        m_runtime->runWithScene(createScene(m_view));
        // Runs one frame without moving the clock, so the times measured afterwards start from
        // zero.
        m_runtime->step(0);
    }
    void advance(float seconds)
    {
        // The small slack keeps rounding in the running sum from adding a step: 0.05 s is exactly
        // 6 steps. Times that are no multiple of a step round up, so 0.02 s takes 3 steps, or
        // 0.025 s.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 120)
            m_runtime->step(1.0f / 120);
    }
    void tap()
    {
        // Both touch phases come at the same point with no step between them, so a tap takes no
        // game time.
        m_runtime->handleTouch(engine::TouchPhase::Began, {375, 900});
        m_runtime->handleTouch(engine::TouchPhase::Ended, {375, 900});
    }
    // Game time until the line stops typing; -1 when it does not within `limit`.
    float timeToFinish(float limit = 3)
    {
        // Counts from the moment of the call, not from the start of the line, and gives 0 when
        // nothing is typing.
        float t = 0;
        while (m_view->isTyping() && t < limit) {
            m_runtime->step(1.0f / 120);
            t += 1.0f / 120;
        }
        return m_view->isTyping() ? -1 : t;
    }

    apptest::TestApp m_app;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::shared_ptr<StoryView> m_view;
    std::vector<bool> m_calls;
};

TEST_F(StoryViewTest, ALineFinishesTwoTicksAfterItsLastCharacterAfterTheSpeakersAnimation)
{
    // A new talking speaker slides in over 0.1 s; then n + 2 ticks of 0.08 s.
    play(Json::array({line("abcd", speaker(101, 0, "A"))}));
    // For four characters this is 0.1 + 6 * 0.08 = 0.58 s. The tolerance of 0.03 covers a few
    // steps of 1/120 s.
    const float expected = StoryView::kSlideDuration + (4 + 2) * StoryView::kTypingInterval;
    EXPECT_NEAR(timeToFinish(), expected, 0.03);
    EXPECT_EQ(m_view->textLabel()->getElementCount(), 4u);
    EXPECT_TRUE(m_view->nextSprite()->isVisible());
    EXPECT_TRUE(m_calls.empty());
    tap();                                         // past the last line: the callback, once
    tap();
    EXPECT_EQ(m_calls, std::vector<bool>{true});
}

TEST_F(StoryViewTest, TapsDuringTheTintShowTheLineOnceAndFinishItOnTheSecondTick)
{
    for (int taps = 1; taps <= 3; ++taps) {
        SCOPED_TRACE(taps);
        // line 2 turns the same speaker from listening to talking: a 0.3 s tint
        play(Json::array({line("x", speaker(101, 1)), line("hello", speaker(101, 0))}));
        ASSERT_GE(timeToFinish(), 0);
        tap();                                     // line 2 starts tinting
        ASSERT_TRUE(m_view->isTyping());
        // Even three taps end at 0.15 s, inside the 0.3 s tint, so every tap here lands before the
        // tint is over.
        for (int i = 0; i < taps; ++i) {
            advance(0.05f);
            tap();
        }
        EXPECT_EQ(m_view->textLabel()->getElementCount(), 5u);
        EXPECT_TRUE(m_view->isTyping());
        const float elapsed = 0.05f * static_cast<float>(taps);
        const float left = timeToFinish();
        // The taps show all the text at once but do not shorten the tint: the total stays 0.3 + 2
        // * 0.08 = 0.46 s, so after three taps about 0.31 s are left.
        EXPECT_NEAR(elapsed + left, StoryView::kTintDuration + 2 * StoryView::kTypingInterval, 0.03);
        EXPECT_EQ(m_view->textLabel()->getElementCount(), 5u) << "no character appended twice";
        EXPECT_EQ(m_view->lineNumber(), 3);
        StoryView::closeLive();
    }
}

TEST_F(StoryViewTest, TheSpeakersFollowTheTable)
{
    // Each line changes one thing: a listener joins on the right, that listener talks in a line
    // with no left side, a new ico replaces the left portrait, and the last name is far too long.
    play(Json::array({line("a", speaker(101, 0, "Left")), line("b", speaker(101, 0, "Left"), speaker(202, 1, "Right")),
                      line("c", nullptr, speaker(202, 0, "Right")), line("d", speaker(9304, 0, "New")),
                      line("e", speaker(101, 0, std::string(8000, 'W')))}));
    timeToFinish();
    engine::Node* left = m_view->leftRole();
    ASSERT_NE(left, nullptr);
    // Taken after the first slide has ended, this is the resting place that the later left
    // portrait is measured against.
    const engine::Vec2 leftPlace = left->getPosition();
    EXPECT_TRUE(m_view->leftNameLabel()->isVisible());
    EXPECT_EQ(m_view->leftNameLabel()->getString(), "Left");

    tap();                                         // same left speaker, same state: it stays still
    advance(0.02f);
    // Comparing pointers shows that the portrait node was kept and not rebuilt to look the same.
    EXPECT_EQ(m_view->leftRole(), left);
    EXPECT_EQ(left->getPosition(), leftPlace);
    ASSERT_NE(m_view->rightRole(), nullptr);       // a new listener: in place, grey, no name
    EXPECT_EQ(m_view->rightRole()->getColor(), (engine::Color3B{128, 128, 128}));
    EXPECT_FALSE(m_view->rightNameLabel()->isVisible());
    timeToFinish();

    tap();                                         // the listener talks: brightens over 0.3 s, name shown
    EXPECT_TRUE(m_view->rightNameLabel()->isVisible());
    advance(0.35f);
    EXPECT_EQ(m_view->rightRole()->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(m_view->leftRole(), left) << "a line naming only the right side leaves the left";
    timeToFinish();

    tap();                                         // another ico on the left: a new portrait slides in
    EXPECT_NE(m_view->leftRole(), left);
    // No step has run since the tap, so the new portrait still stands at the start of its slide, a
    // full slide distance to the left of the resting place.
    EXPECT_NEAR(m_view->leftRole()->getPosition().x, leftPlace.x - StoryView::kSlideDistance, 0.5);
    timeToFinish();
    EXPECT_NEAR(m_view->leftRole()->getPosition().x, leftPlace.x, 0.5);
    EXPECT_EQ(m_view->leftNameLabel()->getString(), "New");

    tap();                                         // a name from the reply far longer than its plate is cut
    timeToFinish();
    // The ellipsis counts as one of the allowed characters, which leaves kNameChars - 1 for the
    // name itself.
    EXPECT_EQ(m_view->leftNameLabel()->getString(), std::string(display::kNameChars - 1, 'W') + "\u2026");
}

TEST_F(StoryViewTest, AMirroredSpeakerKeepsItsPlaceAndSize)
{
    Json mirrored = speaker(101, 0);
    mirrored["ot"] = 1;
    play(Json::array({line("a", mirrored, speaker(101, 0))}));
    timeToFinish();
    EXPECT_LT(m_view->leftRole()->getScaleX(), 0);
    // Mirroring only flips the sign of the horizontal scale, so the size is compared without it.
    EXPECT_FLOAT_EQ(std::abs(m_view->leftRole()->getScaleX()), m_view->rightRole()->getScaleX());
    // The two places are reflections across the 750 wide screen: a right portrait at x 600 would
    // put the left one at 150.
    EXPECT_NEAR(m_view->leftRole()->getPosition().x, 750 - m_view->rightRole()->getPosition().x, 0.5);
}

TEST_F(StoryViewTest, TheTypingSoundLoopsWhileALineTypesAndNotWhileSoundIsOff)
{
    TempDir dir;
    // Puts a file at the path of the typing sound, inside the only folder that the search paths
    // name.
    dir.write(display::SOUND_PATH_PRINT);
    engine::Files files;
    files.setSearchPaths({dir.path()});
    auto backend = std::make_unique<engine::FakeAudioBackend>();
    // Ownership of the backend moves into the audio engine below, so this plain pointer is kept to
    // read the recorded calls. It is valid only as long as the installed engine lives.
    engine::FakeAudioBackend* audio = backend.get();
    ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend), files));
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        gameSys().Sound_ON = soundOn;
        audio->calls.clear();
        play(Json::array({line("abc")}));
        // Half of a 0.08 s tick: the sound has to start with the line, before a first full tick
        // has passed. There is no speaker, so no slide delays it.
        advance(0.04f);
        EXPECT_EQ(audio->callCount("playSound"), soundOn ? 1 : 0);
        timeToFinish();
        EXPECT_EQ(audio->callCount("stopChannel"), soundOn ? 1 : 0) << "the line's end stops it";
        StoryView::closeLive();
    }
    // Takes the test's engine out of the toolkit while the local file lookup and folder it was
    // built on still exist. The audio pointer must not be used after this.
    ToolkitAudio::install(nullptr);
}

TEST(StoryLineSplit, TakesOneWholeCharacterAtATimeAndReplacesEachBadByte)
{
    struct Case {
        std::string text;
        std::vector<std::string> characters;
    };
    // The UTF-8 form of U+FFFD, the replacement character.
    const std::string bad = "\xEF\xBF\xBD";
    // Replacement goes byte by byte: the cut-off character in the second case has two bytes left
    // and gives two marks, not one. The first literal is split before the b because a hex escape
    // would otherwise take that letter as another digit.
    const std::vector<Case> cases{
        {"a\xE4\xBD\xA0" "b\xE5\xA5\xBD", {"a", "\xE4\xBD\xA0", "b", "\xE5\xA5\xBD"}},
        {"ok\xE4\xBD", {"o", "k", bad, bad}},     // a truncated last character
        {"\x80x", {bad, "x"}},                     // a stray continuation byte
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoryLine::splitCharacters(c.text), c.characters) << c.text;
}

TEST(StoryLineRead, MissingTextsAndColoursFallBack)
{
    // An empty entry is kept as a piece with empty text, so both entries count, and a missing
    // colour takes the default passed in, here 1, 2, 3.
    const StoryLine line = StoryLine::read({{"content", Json::array({Json::object(), {{"text", 5}}})}}, {1, 2, 3});
    ASSERT_EQ(line.content.size(), 2u);
    EXPECT_EQ(line.content[0].text, "");
    EXPECT_EQ(line.content[0].color, (engine::Color3B{1, 2, 3}));
    EXPECT_FALSE(line.left.has_value());
    // An empty script and a null one both count as having no lines.
    EXPECT_FALSE(StoryView::hasLines(Json::array()));
    EXPECT_FALSE(StoryView::hasLines(nullptr));
}

}  // namespace
