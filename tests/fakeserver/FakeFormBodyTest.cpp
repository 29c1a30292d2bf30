/*
 * Checks how FormBody splits and decodes a form-encoded body, and which faults it lists in
 * problems(). Pairs keep their order, and faults are collected rather than thrown.
 */
#include "FormBody.h"

#include <gtest/gtest.h>

using fakeserver::FormBody;

TEST(FakeFormBody, DecodesPairsInOrder)
{
    struct Case {
        const char* raw;
        FormBody::Pair first;
        size_t count;
    };
    // Splitting comes before decoding, so %26 and %3D end up as "&" and "=" inside the value.
    // Names are decoded too: "k%5F" becomes "k_".
    const Case cases[] = {
        {"a=1&b=2", {"a", "1"}, 2},
        {"name=a+b", {"name", "a b"}, 1},
        {"msg=%E4%BD%A0%26x%3Dy", {"msg", "\xE4\xBD\xA0&x=y"}, 1},
        {"&token=&_sid=1", {"token", ""}, 2},   // an empty parameter table leaves a leading "&"
        {"k%5F=v", {"k_", "v"}, 1},
    };
    for (const auto& c : cases) {
        const FormBody form = FormBody::parse(c.raw);
        // Stops the test on a wrong count, since front() on an empty list is undefined.
        ASSERT_EQ(form.pairs().size(), c.count) << c.raw;
        EXPECT_EQ(form.pairs().front(), c.first) << c.raw;
        EXPECT_TRUE(form.problems().empty()) << c.raw;
    }
}

TEST(FakeFormBody, ReportsEncodingFaults)
{
    struct Case {
        const char* raw;
        const char* fault;
    };
    // Only a leading "&" is tolerated; a doubled or trailing one is an empty pair. Raw UTF-8 bytes
    // count as unescaped, and "%4" is an escape cut short.
    const Case cases[] = {
        {"msg=hello world", "unescaped character ' '"},
        {"msg=a=b", "unescaped character '='"},
        {"nick=\xE4\xBD\xA0", "unescaped character"},
        {"a=%zz", "bad percent escape"},
        {"a=%4", "bad percent escape"},
        {"a=1&&b=2", "empty pair"},
        {"a=1&", "empty pair"},
        {"flag", "pair without '='"},
    };
    for (const auto& c : cases) {
        const FormBody form = FormBody::parse(c.raw);
        ASSERT_FALSE(form.problems().empty()) << c.raw;
        EXPECT_NE(form.problems().front().find(c.fault), std::string::npos) << c.raw << ": " << form.problems().front();
    }
}

// An empty body is not an empty pair, and asking for an absent name gives "".
TEST(FakeFormBody, AnEmptyBodyHasNoPairsAndNoFaults)
{
    const FormBody form = FormBody::parse("");
    EXPECT_TRUE(form.pairs().empty());
    EXPECT_TRUE(form.problems().empty());
    EXPECT_EQ(form.value("token"), "");
}
