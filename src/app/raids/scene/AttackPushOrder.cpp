#include "app/raids/scene/AttackPushOrder.h"

#include "app/raids/scene/BossStateRecord.h"
#include "data/JsonRead.h"

#include <algorithm>

namespace {

// Only frames that passed receive() are held, so their numbers always read.
BossStateRecord::AttackNumbers numbersOf(const Json& frame)
{
    return BossStateRecord::attackNumbers(field(frame, "data")).value_or(BossStateRecord::AttackNumbers{});
}

// Whether a push with these numbers comes right after `previous`; a sum past the
// range of the numbers follows nothing.
bool followsOn(std::int64_t previous, BossStateRecord::AttackNumbers numbers)
{
    std::int64_t expected = 0;
    return !__builtin_add_overflow(previous, numbers.atk_len, &expected) && expected == numbers.atk_num;
}

}  // namespace

AttackPushOrder::Arrival AttackPushOrder::receive(const Json& frame)
{
    Arrival arrival;
    const Json& data = field(frame, "data");
    const auto numbers = BossStateRecord::attackNumbers(data);
    if (!numbers)
        return arrival;
    if (atkPreviousNumber != -1 && numbers->atk_num <= atkPreviousNumber)
        return arrival;                           // a repeat, or older than what is drawn
    if (atkPreviousNumber == -1 || followsOn(atkPreviousNumber, *numbers)) {
        apply(frame, numbers->atk_num, arrival.applied);
        drain(arrival.applied);
        return arrival;
    }
    const auto smaller = std::find_if(atkDataArray.begin(), atkDataArray.end(), [&](const Json& held) {
        return numbersOf(held).atk_num <= numbers->atk_num;
    });
    if (smaller != atkDataArray.end() && numbersOf(*smaller).atk_num == numbers->atk_num)
        return arrival;                           // already held
    atkDataArray.insert(smaller, frame);
    arrival.held = true;
    return arrival;
}

std::vector<Json> AttackPushOrder::flush()
{
    // The oldest held push is applied across the gap, as if the one before it had come.
    std::vector<Json> applied;
    if (atkDataArray.empty())
        return applied;
    const Json oldest = std::move(atkDataArray.back());
    atkDataArray.pop_back();
    apply(oldest, numbersOf(oldest).atk_num, applied);
    drain(applied);
    return applied;
}

void AttackPushOrder::drain(std::vector<Json>& applied)
{
    while (!atkDataArray.empty()) {
        const auto oldest = numbersOf(atkDataArray.back());
        if (!followsOn(atkPreviousNumber, oldest))
            return;
        const Json frame = std::move(atkDataArray.back());
        atkDataArray.pop_back();
        apply(frame, oldest.atk_num, applied);
    }
}

void AttackPushOrder::apply(const Json& frame, std::int64_t number, std::vector<Json>& applied)
{
    atkPreviousNumber = number;
    applied.push_back(field(frame, "data"));
}
