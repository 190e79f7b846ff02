#include "engine/io/Content.h"
#include "server/LocalServer.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

// The client on a copy of the content without one file that nothing loads before the hall.
class ContentMetLater : public Play {
 protected:
  void EnterHallWithout(const std::string& file) {
    std::filesystem::copy(Content::DefaultFolder(), copy.path, std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy.path / file);
    engine.emplace(EngineOptions{.contentFolder = copy.path, .clock = clock});
    SizeTheWindow();
    EnterHall();
  }

  // A battle that cannot be set up goes back to the screen that started it, naming what it could not load, and the
  // way back from there leads on. The battle never began, so no attempt, energy or ticket was spent on it.
  void ExpectTheBattleToReturn(std::initializer_list<const char*> taps, const std::string& screen,
                               const std::string& named) {
    const auto before = server.Read().base;
    for (const char* target : taps) Tap(target);
    WaitForScene();
    EXPECT_EQ(server.Read().base, before);
    EXPECT_TRUE(IsShown(screen));
    EXPECT_FALSE(IsShown("LoadingPanel"));
    // A dialog, which does not fade behind the loading screen as a tip would.
    EXPECT_THAT(TextOf("CommonPanel/ContentText"), testing::HasSubstr("内容缺失，无法载入：" + named));
    Picture("ContentMetLater_" + screen);
    TakeExceptions();
    Tap("CommonPanel/确定");
    Tap(screen + "/CloseBtn");
    EXPECT_TRUE(IsShown("MainPanel"));
  }

  ScratchFolder copy;
};

TEST_F(ContentMetLater, AnArenaWithoutItsMap) {
  EnterHallWithout("maps/MapArena.xml");
  ExpectTheBattleToReturn({"MainPanel/竞技场", "Rival1/挑战", "FightBtnObj/FightBtn"}, "ArenaPanel",
                          "Hexamap_MapArena");
}

TEST_F(ContentMetLater, ABossFightWithoutTheMainCity) {
  EnterHallWithout("units/buildings/city.xml");
  ExpectTheBattleToReturn({"MainPanel/世界首领", "BossItemParent/挑战", "BossPanel/开始挑战"}, "BossPanel", "MainCity");
}

}  // namespace
}  // namespace gw
