/*
 * Pins the text form of JSON: each nesting level indents by two spaces and quotes its scalars,
 * null becoming "nil", while a bare top-level value stays unquoted.
 */
#include "data/DebugText.h"

#include <gtest/gtest.h>

TEST(DebugText, IndentsNestedTables)
{
    const Json value = Json::parse(R"({"a": 1, "b": {"c": "x", "d": [true, null]}})");
    EXPECT_EQ(to_string(value), "{\n  a = \"1\"\n  b = {\n    c = \"x\"\n    d = {\n      \"true\"\n      \"nil\"\n"
                                "    }\n  }\n}");
    EXPECT_EQ(to_string(Json()), "nil");
    EXPECT_EQ(to_string(Json(3)), "3");
}
