#pragma once

#include "engine/core/Node.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

#include <memory>
#include <string>

// An amount: a currency icon (none for experience) followed by its value. The
// money and EXP helpers build it; setString changes the text, not the size.
class MoneyNode : public engine::Node {
public:
    [[nodiscard]] const char* className() const override { return "MoneyNode"; }

    void setString(std::string text)
    {
        if (valueLabel)
            valueLabel->setString(std::move(text));
    }

    std::shared_ptr<engine::Sprite> icoImage;
    std::shared_ptr<engine::Label> valueLabel;
};
