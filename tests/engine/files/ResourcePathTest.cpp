/*
 * Runs a table of paths through the ResourcePath check: plain relative names pass, while empty,
 * absolute, parent-stepping, prefixed, backslashed and control-character paths are refused.
 */
#include <gtest/gtest.h>

#include "engine/files/ResourcePath.h"

using engine::ResourcePath;

TEST(ResourcePathValidator, AcceptsOnlyPlainRelativePaths)
{
    const struct {
        // A view with an explicit length keeps the null byte inside "a\0b". Built from the bare
        // literal it would end at "a" and pass as a plain name.
        std::string_view path;
        bool safe;
    } cases[] = {
        {"cardRole/312.png", true},
        {"uiHome/home_bg.plist", true},
        {"a..b/c.png", true},                       // dots inside a name are no parent step
        {"./sound/dianji.mp3", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../secret", false},
        {"cardRole/../../store.json", false},
        {"cardRole/..", false},
        {"http://host/x.png", false},
        {"file:x.png", false},
        {"C:x.png", false},
        {"cardRole\\..\\x.png", false},
        {"\\\\server\\share", false},
        {std::string_view("a\0b", 3), false},
        {"a\nb.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourcePath::isSafeRelative(c.path), c.safe) << c.path;
}
