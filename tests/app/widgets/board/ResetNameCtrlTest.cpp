/*
 * Drives the rename dialog the way a player does: tap the box, type, tap OK, then read what the
 * callback received. The fixture stores that name in an optional, so a callback that ran with an
 * empty name differs from one that never ran. One dialog serves all the typing cases, because OK
 * leaves it open.
 */
#include <gtest/gtest.h>

#include "app/core/FrameServices.h"
#include "app/core/support/TestApp.h"
#include "app/widgets/board/ResetNameCtrl.h"
#include "engine/input/EditBox.h"
#include "harness/EngineHarness.h"
#include "quillkit/ui/UIButton.h"

#include <optional>
#include <string>

namespace {

std::string repeat(const std::string& unit, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

// The rename dialog on an empty scene, keeping what its OK button hands on.
class ResetNameCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_harness.runEmptyScene();
        m_ctrl = ResetNameCtrl::create([this](const std::string& name) { m_named = name; });
        m_app.context().frame().presenModelViewCtrl(m_ctrl);
    }

    // Clears the stored name and the box first, since both still hold the previous case. The
    // result is "<nothing>" when OK did not reach the callback, which keeps it apart from a
    // confirmed empty name.
    std::string typeAndConfirm(const std::string& text)
    {
        m_named.reset();
        m_ctrl->getEditBox()->setText("");
        m_harness.tap(*m_ctrl->getEditBox());
        m_harness.typeText(text);
        m_harness.tap(*m_ctrl->getOkButton());
        m_harness.advance(0.3);
        return m_named.value_or("<nothing>");
    }

    apptest::TestApp m_app;
    EngineHarness m_harness;
    std::shared_ptr<ResetNameCtrl> m_ctrl;
    std::optional<std::string> m_named;
};

}  // namespace

TEST_F(ResetNameCtrlTest, TakesFiftyCharactersAndHandsTheTextOnUnchecked)
{
    struct Case {
        const char* what;
        std::string typed;
        std::string named;
    };
    const Case cases[] = {
        {"fifty CJK characters fit", repeat("名", 50), repeat("名", 50)},
        {"a 51st CJK character is refused", repeat("名", 51), repeat("名", 50)},
        {"mixed text counts characters, not bytes", repeat("a", 48) + "名字号", repeat("a", 48) + "名字"},
        {"spaces are kept, nothing is trimmed", "  ab ", "  ab "},
        {"an empty box hands on \"\"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typeAndConfirm(c.typed), c.named) << c.what;
    EXPECT_EQ(m_ctrl->getParent(), m_harness.scene()) << "the dialog stays open for the caller's request";
    EXPECT_TRUE(m_harness.errors().empty());
}

TEST_F(ResetNameCtrlTest, TheCloseButtonDismissesTheDialogAndDropsTheCallback)
{
    EXPECT_EQ(m_ctrl->getEditBox()->getMaxLength(), ResetNameCtrl::kMaxLength);
    EXPECT_EQ(m_ctrl->getEditBox()->getReturnType(), engine::EditBox::ReturnType::Send);
    m_ctrl->closeButtonCallback();
    EXPECT_EQ(m_ctrl->getParent(), nullptr);
    EXPECT_TRUE(m_ctrl->isFreed());
    // An empty std::function converts to false, so this shows that closing let go of the callback
    // and what it captured.
    EXPECT_FALSE(m_ctrl->resetNameCallBack);
}
