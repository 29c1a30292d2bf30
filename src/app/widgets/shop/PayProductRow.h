#pragma once

#include "data/Json.h"

#include <string>
#include <utility>

// One recharge product as the server lists it: the rows of the recharge
// screen, the monthly cards and the limited-time offers. The row stays the
// server's record, so every field reaches the order; the accessors name the
// fields the screens read.
class PayProductRow {
public:
    PayProductRow() = default;
    explicit PayProductRow(Json row) : m_row(row.is_object() ? std::move(row) : Json::object()) {}

    [[nodiscard]] const Json& json() const { return m_row; }
    [[nodiscard]] std::string pid() const;
    [[nodiscard]] const Json& price() const;       // null when absent
    [[nodiscard]] std::string outorderid() const;
    [[nodiscard]] std::string title() const;
    [[nodiscard]] std::string desc() const;
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::string webpay() const;
    [[nodiscard]] int button() const;              // the row's claim state, 0 when absent
    [[nodiscard]] const Json& award() const;       // a list, or null

private:
    Json m_row = Json::object();
};
