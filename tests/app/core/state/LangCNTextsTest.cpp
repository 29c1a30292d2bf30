// The text ids of the client's sources against the packaged text table: every
// id the code names has a text, no id goes to the screen without its text, and
// the loaded table gives each id the text of the file.
#include "app/core/state/LangCN.h"
#include "app/core/support/TextIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Use {
    std::string id;
    std::string where;   // file:line
};

struct Line {
    std::string text;
    std::string where;   // file:line
};

// The lines of the client's sources that name a text: those that mention langCN, read once.
const std::vector<Line>& textLines()
{
    static const std::vector<Line> lines = [] {
        std::vector<Line> found;
        const std::filesystem::path root = std::filesystem::path(CLIENT_SOURCE_DIR) / "src";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);)
                if (++number, line.find("langCN") != std::string::npos)
                    found.push_back({line, entry.path().lexically_relative(root).generic_string() + ":" +
                                               std::to_string(number)});
        }
        return found;
    }();
    return lines;
}

// Each match of the pattern's first group in those lines, with its place.
std::vector<Use> sourceMatches(const std::regex& pattern)
{
    std::vector<Use> uses;
    for (const Line& line : textLines())
        for (std::sregex_iterator it(line.text.begin(), line.text.end(), pattern), end; it != end; ++it)
            uses.push_back({(*it)[1].str(), line.where});
    return uses;
}

// Every id the code names: the "langCN…" literals, and any other literal read through langCN().
std::vector<Use> idsInTheCode()
{
    auto uses = sourceMatches(std::regex(R"re("(langCN[0-9]+)")re"));
    for (auto& use : sourceMatches(std::regex(R"re(langCN\(\s*"([A-Za-z_][A-Za-z0-9_]*)"\s*\))re")))
        uses.push_back(std::move(use));
    return uses;
}

TEST(LangCNTexts, EveryIdTheCodeUsesHasATextInTheTable)
{
    const Json texts = apptest::packagedTexts();
    ASSERT_GT(texts.size(), 400u) << "the table is read";
    const auto uses = idsInTheCode();
    ASSERT_GT(uses.size(), 400u) << "the sources are read";
    std::map<std::string, std::string> without;   // id -> first place
    for (const Use& use : uses) {
        const auto found = texts.find(use.id);
        if (found == texts.end() || !found->is_string() || found->get<std::string>().empty())
            without.emplace(use.id, use.where);
    }
    std::ostringstream list;
    for (const auto& [id, where] : without)
        list << "\n  " << id << " (" << where << ")";
    EXPECT_TRUE(without.empty()) << without.size() << " ids without a text:" << list.str();
}

TEST(LangCNTexts, NoIdIsHandedToTheScreenAsItStands)
{
    // A literal id given straight to a label, a caption or a toast would show as "langCN…".
    const std::regex sink(
        R"re(((?:setString|newLabel|newOutlinedLabel|newNickNameLabel|Label::create|setPlaceHolder|toast|Json)\s*\(\s*"langCN[0-9]+"|(?:label|text|title|caption)\s*=\s*"langCN[0-9]+"))re");
    const auto raw = sourceMatches(sink);
    std::ostringstream list;
    for (const Use& use : raw)
        list << "\n  " << use.where << ": " << use.id;
    EXPECT_TRUE(raw.empty()) << list.str();

    // The pattern does catch such a line, and lets the text lookups through.
    EXPECT_TRUE(std::regex_search(std::string(R"(caption.label = "langCN1001270";)"), sink));
    EXPECT_TRUE(std::regex_search(std::string(R"(display::newLabel("langCN1001270", 24))"), sink));
    EXPECT_FALSE(std::regex_search(std::string(R"(display::newLabel(langCN("langCN1001270"), 24))"), sink));
}

TEST(LangCNTexts, TheLoadedTableGivesEachIdItsTextAndNoTextReadsAsAnId)
{
    std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "res" / LangCN::kFile);
    std::stringstream file;
    file << in.rdbuf();
    LangCN table;
    ASSERT_TRUE(table.loadText(file.str()));
    const Json texts = apptest::packagedTexts();
    EXPECT_EQ(table.size(), texts.size()) << "every entry is a text";
    for (const auto& [id, text] : texts.items()) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(text.is_string());
        EXPECT_EQ(table.text(id), text.get<std::string>());
        EXPECT_FALSE(apptest::readsAsTextId(text.get<std::string>(), texts)) << "a text that reads as an id";
    }
    EXPECT_EQ(table.text("langCN1009999"), "") << "an unknown id reads as nothing, never as itself";
}

}  // namespace
