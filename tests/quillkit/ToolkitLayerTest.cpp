#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// The toolkit sits below the game: what it needs of the game comes through the
// theme, so no toolkit file includes a game header.
TEST(ToolkitLayer, IncludesNoGameHeader)
{
    const std::filesystem::path root = CLIENT_SOURCE_DIR "/src/quillkit";
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    // Any spelling of the directive: `#include "app/`, `# include <app/`.
    const std::regex gameInclude(R"(^\s*#\s*include\s*["<]app/)");
    std::vector<std::string> offending;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (std::regex_search(line, gameInclude))
                offending.push_back(entry.path().lexically_relative(root).string() + ":" + std::to_string(number));
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(offending.empty()) << ::testing::PrintToString(offending);
}
