/*
 * Reads single fields out of the stored product record at each call, with nothing cached. price()
 * and award() return references instead of copies, so a caller must not keep them longer than the
 * row they came from.
 */
#include "app/widgets/shop/PayProductRow.h"

#include "data/JsonRead.h"

std::string PayProductRow::pid() const
{
    return readString(m_row, "pid");
}

const Json& PayProductRow::price() const
{
    return field(m_row, "price");
}

std::string PayProductRow::outorderid() const
{
    return readString(m_row, "outorderid");
}

std::string PayProductRow::title() const
{
    return readString(m_row, "title");
}

std::string PayProductRow::desc() const
{
    return readString(m_row, "desc");
}

std::string PayProductRow::text() const
{
    return readString(m_row, "text");
}

std::string PayProductRow::webpay() const
{
    return readString(m_row, "webpay");
}

int PayProductRow::button() const
{
    return readInt(m_row, "button");
}

const Json& PayProductRow::award() const
{
    return field(m_row, "award");
}
