// The live-instance slots: weak, one per class, and a freed or replaced screen
// never empties the slot of the one that took over.
#include "app/core/screens/LiveInstances.h"

#include <gtest/gtest.h>

namespace {

struct Bar {};
struct Picker {};

TEST(LiveInstances, ASlotHoldsWeaklyAndOnlyItsOwnInstanceEmptiesIt)
{
    LiveInstances live;
    EXPECT_EQ(live.get<Bar>(), nullptr);

    auto first = std::make_shared<Bar>();
    live.hold(first);
    EXPECT_EQ(live.get<Bar>(), first);
    EXPECT_EQ(live.get<Picker>(), nullptr);   // another class has a slot of its own

    auto second = std::make_shared<Bar>();
    live.hold(second);
    live.forget(first.get());                 // the old one going does not forget the new one
    EXPECT_EQ(live.get<Bar>(), second);

    second.reset();                           // a freed screen leaves the slot empty
    EXPECT_EQ(live.get<Bar>(), nullptr);

    auto third = std::make_shared<Bar>();
    live.hold(third);
    live.forget<Bar>();
    EXPECT_EQ(live.get<Bar>(), nullptr);
    EXPECT_EQ(third.use_count(), 1);          // never kept alive by its slot
}

TEST(LiveInstances, AListKeepsEveryShownInstanceInOrder)
{
    LiveInstances live;
    auto a = std::make_shared<Bar>();
    auto b = std::make_shared<Bar>();
    auto c = std::make_shared<Bar>();
    live.add(a);
    live.add(b);
    live.add(c);
    live.remove(b.get());
    EXPECT_EQ(live.all<Bar>(), (std::vector<std::shared_ptr<Bar>>{a, c}));

    a.reset();
    EXPECT_EQ(live.all<Bar>(), (std::vector<std::shared_ptr<Bar>>{c}));
    EXPECT_TRUE(live.all<Picker>().empty());
}

}  // namespace
