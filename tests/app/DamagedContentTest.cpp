#include <fstream>
#include <list>

#include "engine/io/Content.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

// The client started on a copy of the content with one file damaged, against a server of its own. Each start has a
// copy of its own, since what is read from a content folder is kept by its path.
class DamagedContent : public Play {
 protected:
  // The refusal's message, or empty when the client started.
  std::string StartWith(const std::string& file, const char* text) {
    copies.emplace_back();
    const std::filesystem::path folder = copies.back().path;
    std::filesystem::copy(Content::DefaultFolder(), folder, std::filesystem::copy_options::recursive);
    text ? void(std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << text)
         : void(std::filesystem::remove(folder / file));
    engine.emplace(EngineOptions{.contentFolder = folder, .clock = clock});
    SizeTheWindow();
    std::string refusal;
    try {
      StartClient(settings, application);
    } catch (const std::exception& error) {
      refusal = error.what();
    }
    TakeExceptions();
    engine.emplace(EngineOptions{.clock = clock});
    SizeTheWindow();
    return refusal;
  }

  std::list<ScratchFolder> copies;
};

TEST_F(DamagedContent, IsRefusedAtTheStartNamingTheTableOrFile) {
  const struct {
    const char* file;
    const char* text;  // None: the file is missing.
    const char* named;
  } cases[] = {
      {"tables/Item.json", nullptr, "table Item in "},
      {"tables/Item.json", "", "table Item in "},
      {"tables/Shop.json", R"([{"ShopID": 1,)", "table Shop in "},
      {"tables/Language.json", R"([{"Zhcn": "提示"}])", "table Language in "},
      {"sprites/frames/ItemBg.xml", nullptr, "sprite atlas ItemBg"},
      {"screens/login/LoginPanel.xml", nullptr, "\"LoginPanel\""},
      {"screens/login/LoginPanel.xml", "<Screen name=\"LoginPanel\"", "LoginPanel.xml"},
  };
  for (const auto& [file, text, named] : cases) {
    const std::string refusal = StartWith(file, text);
    EXPECT_THAT(refusal, testing::HasSubstr(named)) << file << (text ? " damaged" : " missing");
    if (std::string_view(file).starts_with("tables/")) EXPECT_THAT(refusal, testing::HasSubstr(file));
  }
  const std::string intact = Content::Instance().Read("tables/Item.json");
  EXPECT_EQ(StartWith("tables/Item.json", intact.c_str()), "");
}

}  // namespace
}  // namespace gw
