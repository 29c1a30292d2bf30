#pragma once

#include "data/Json.h"

// The payload of a promotion page: the menu when the server sends one, the
// head banner and the body's cells.
struct PromotionPage {
    bool hasMenu = false;
    Json menu = Json::array();
    Json head;                       // an object, or null
    Json body = Json::array();

    [[nodiscard]] static PromotionPage from(const Json& payload);
};
