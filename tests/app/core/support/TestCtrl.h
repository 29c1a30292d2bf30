#pragma once

#include "app/core/BaseCtrl.h"

namespace apptest {

// A controller that counts its socket hooks, as a screen following pushes would.
class TestCtrl : public BaseCtrl {
public:
    [[nodiscard]] const char* className() const override { return "TestCtrl"; }
    void addSocket() override { ++added; }
    void removeSocket() override { ++removed; }

    int added = 0;
    int removed = 0;
};

}  // namespace apptest
