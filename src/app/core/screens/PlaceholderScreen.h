#pragma once

#include "app/core/BaseCtrl.h"

#include <optional>
#include <string>

// Stands for a screen whose subsystem does not exist yet: it logs what it
// was opened with and shows its class name.
class PlaceholderScreen : public BaseCtrl {
public:
    PlaceholderScreen(std::string screenName, Json args, std::optional<engine::Size> size);

    void init() override;
    void onEnter() override;
    void freeCustomData() override;
    [[nodiscard]] const char* className() const override { return "PlaceholderScreen"; }
    // The fight scene never becomes the current controller; its stand-in neither.
    [[nodiscard]] bool usesBaseCtor() const override { return m_screenName != "FightCtrl"; }
    [[nodiscard]] const std::string& screenName() const { return m_screenName; }
    [[nodiscard]] const Json& args() const { return m_args; }

private:
    std::string m_screenName;
    Json m_args;
    std::optional<engine::Size> m_size;
};
