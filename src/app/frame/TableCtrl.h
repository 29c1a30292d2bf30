#pragma once

#include "app/core/BaseCtrl.h"

// A screen class of the frame that no screen creates.
class TableCtrl : public BaseCtrl {
public:
    TableCtrl() = default;
    [[nodiscard]] const char* className() const override { return "TableCtrl"; }
};
