// The stand-in set's currency icons: a player tells the currencies apart by their
// icons, so no two of them carry the same caption.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

TEST(StandinCurrencyIcons, EachCurrencyIconCarriesACaptionOfItsOwn)
{
    std::map<std::string, std::string> iconByCaption;
    size_t icons = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(CLIENT_SOURCE_DIR) + "/tools/standins/manifest")) {
        std::ifstream in(entry.path());
        const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(manifest.is_discarded()) << entry.path();
        for (const nlohmann::json& picture : manifest.value("pictures", nlohmann::json::array())) {
            const std::string path = picture.value("path", "");
            const std::string caption = picture.value("caption", "");
            // With a start position of 0, rfind matches only a path that begins with the prefix.
            // Icons without a caption are passed over.
            if (path.rfind("uiHome/ico_money_", 0) != 0 || caption.empty())
                continue;
            ++icons;
            const auto [at, added] = iconByCaption.emplace(caption, path);
            EXPECT_TRUE(added) << path << " carries \"" << caption << "\" like " << at->second;
        }
    }
    // Without this floor, a set with no matching icons would pass unchecked.
    EXPECT_GE(icons, 3u) << "the three main currencies' icons";
}

}  // namespace
