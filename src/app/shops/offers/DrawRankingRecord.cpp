/*
 * Keeps the draw ranking event as one Json object, into which `takeDraw` merges a fixed set of
 * keys that the getters read back.
 */
#include "app/shops/offers/DrawRankingRecord.h"

#include "data/JsonRead.h"

#include <array>

namespace {

constexpr std::array kDrawFields{"today_free_nums", "my_luckly_nums", "need_vmoney_3", "top", "all_top"};

}  // namespace

// `m_data` is an object whatever arrives, which the writes and erasures by key in `takeDraw` rely
// on.
DrawRankingRecord::DrawRankingRecord(Json payload)
    : m_data(payload.is_object() ? std::move(payload) : Json::object())
{
}

bool DrawRankingRecord::takeDraw(const Json& drawPayload)
{
    const Json& event = field(drawPayload, "act_shenjiang");
    if (!event.is_object())
        return false;
    // A field missing from the draw is erased, so no value of an earlier answer remains beside the
    // new ones.
    for (const char* name : kDrawFields) {
        if (has(event, name))
            m_data[name] = event[name];
        else
            m_data.erase(name);
    }
    return true;
}

const Json& DrawRankingRecord::top() const
{
    return field(m_data, "top");
}

const Json& DrawRankingRecord::allTop() const
{
    return field(m_data, "all_top");
}

int DrawRankingRecord::freeDraws() const
{
    return readInt(m_data, "today_free_nums");
}
