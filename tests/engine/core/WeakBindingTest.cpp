#include "engine/core/WeakBinding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class Counter : public engine::Node {
public:
    std::string heard;
};

// A bound callback reaches its node with the caller's arguments while the node lives,
// and does nothing once it is gone; it never keeps the node alive.
TEST(WeakBinding, CallsTheLiveNodeAndDropsTheCallOnceItIsGone)
{
    auto node = engine::Node::create<Counter>();
    auto call = engine::weakly(node.get(), [](Counter& self, const std::string& text, int times) {
        for (int i = 0; i < times; ++i)
            self.heard += text;
    });
    call(std::string("ab"), 2);
    EXPECT_EQ(node->heard, "abab");

    std::weak_ptr<Counter> watch = node;
    node.reset();
    EXPECT_TRUE(watch.expired()) << "the binding holds the node weakly";
    call(std::string("ab"), 1);   // no node: nothing happens
}

// A node not yet owned by a shared pointer has no weak self: the call is dropped.
TEST(WeakBinding, ANodeWithoutAnOwnerIsNeverCalled)
{
    Counter loose;
    auto call = engine::weakly(&loose, [](Counter& self) { self.heard = "called"; });
    call();
    EXPECT_EQ(loose.heard, "");
}

}  // namespace
