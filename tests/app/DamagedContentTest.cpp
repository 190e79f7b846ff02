#include <fstream>
#include <list>

#include "engine/io/Application.h"
#include "engine/io/Content.h"
#include "engine/io/Files.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

// The client started on a copy of the content with one file damaged, against a server of its own. Each start has a
// copy of its own, since what is read from a content folder is kept by its path.
class DamagedContent : public Play {
 protected:
  // The refusal's message, or empty when the client started. A file that is `downloaded` is damaged in the
  // installed update, which takes the place of the shipped one.
  std::string StartWith(const std::string& file, const char* text, bool downloaded = false) {
    copies.emplace_back();
    const std::filesystem::path folder = copies.back().path;
    std::filesystem::copy(Content::DefaultFolder(), folder, std::filesystem::copy_options::recursive);
    const std::filesystem::path updates = application.dataFolder / "updates" / Application::Version();
    std::filesystem::remove_all(updates);
    if (downloaded) WriteFileAtomically(updates / "installed", "update");
    const std::filesystem::path damaged = (downloaded ? updates / "update" : folder) / file;
    std::filesystem::create_directories(damaged.parent_path());
    text ? void(std::ofstream(damaged, std::ios::binary | std::ios::trunc) << text)
         : void(std::filesystem::remove(damaged));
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
      // The hall's, whose sheet and screens are first needed after the login, and a sheet that no screen of the
      // way in needs.
      {"sprites/hall.xml", nullptr, "the atlas Hall"},
      {"sprites/hall.xml", "<Atlas name=\"Hall\" size=\"128 128\">\n  <Sprite name=\"tower\"", "hall.xml:2"},
      {"sprites/medals.xml", "<Atlas name=\"Medal\">\n  <Sprite name=\"1\" size=\"big\"/>\n</Atlas>", "medals.xml:2"},
      {"scenes/GameHall.xml", nullptr, "\"GameHall\""},
      {"scenes/MiGong.xml", nullptr, "\"MiGong\""},
      {"screens/hall/MainPanel.xml", "<Screen name=\"MainPanel\"", "MainPanel.xml"},
      {"screens/panels/LoadingPanel.xml", nullptr, "\"LoadingPanel\""},
      // What is first met after the start: every screen, and whatever a battle or a screen may load.
      {"screens/hall/MailPanel.xml", nullptr, "the screen \"MailPanel\" is missing"},
      {"screens/hall/MailPanel.xml", "<Screen component=\"UIView\">\n  <Wallet", "MailPanel.xml:2"},
      {"maps/MapArena.xml", "<Templates>\n<Node name=\"MapArena\" style=\"none\"/></Templates>", "MapArena.xml:2"},
      {"units/models.xml", "<Templates>\n  <Piece name=\"Fighter\"", "models.xml:2"},
      {"effects/bullets.xml", "<Templates>\n  <Piece name=\"HitMark\" mark=", "bullets.xml:2"},
      {"clips/figures.xml", "<Clips>\n  <ClipSet name=\"Figure\">\n    <Clip name=\"idle\"/>", "figures.xml:3"},
      {"sounds/battle.xml", "<Sounds>\n  <Sound name=\"attack_slash\"><Track voice=\"none\"/></Sound></Sounds>",
       "battle.xml:2"},
  };
  for (const auto& [file, text, named] : cases) {
    const std::string refusal = StartWith(file, text);
    EXPECT_THAT(refusal, testing::HasSubstr(named)) << file << (text ? " damaged" : " missing");
    if (std::string_view(file).starts_with("tables/")) EXPECT_THAT(refusal, testing::HasSubstr(file));
  }
  const std::string intact = Content::Instance().Read("tables/Item.json");
  EXPECT_EQ(StartWith("tables/Item.json", intact.c_str()), "");
}

// So that the player knows which copy to delete.
TEST_F(DamagedContent, ADamagedDownloadedFileIsNamedByItsWholePath) {
  const std::filesystem::path downloaded = application.dataFolder / "updates" / Application::Version() / "update";
  for (const auto& [file, text] : {std::pair{"tables/Shop.json", R"([{"ShopID": 1,)"},
                                   {"screens/login/LoginPanel.xml", "<Screen name=\"LoginPanel\""},
                                   {"sprites/hall.xml", "<Atlas name=\"Hall\">\n<Sprite"}}) {
    EXPECT_THAT(StartWith(file, text, true), testing::HasSubstr((downloaded / file).string()));
  }
}

}  // namespace
}  // namespace gw
