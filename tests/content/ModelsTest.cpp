/*
 * Checks that the models named by the tables exist and have the clips the game plays on them.
 * Names and Swings gather model and clip names into sets, so one used by many rows is checked once
 * per model. The first test also lines the models up for a picture.
 */
#include "config/ConfigManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/io/Content.h"
#include "engine/scene/Templates.h"
#include "tests/support/UiTest.h"

namespace gw {
namespace {

class Models : public UiTest {
 protected:
  void SetUp() override { ASSERT_NO_THROW(db.LoadFolder(Content::DefaultFolder() / "tables")); }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const cfg::Creature& row : db.allBaseCreatureDataDict) names.insert(row.Icon);
    for (const cfg::Career& row : db.CareerDict) names.insert(row.Icon);
    for (const cfg::Monster& row : db.FightMonsterDict) names.insert(row.Model);
    for (const cfg::Portrait& row : db.PortraitDict) names.insert(row.Icon);
    for (const cfg::Entourage& row : db.EntourageDict) names.insert(row.Icon);
    return names;
  }

  std::set<std::string> Swings() const {
    std::set<std::string> swings{"attack", "skill"};
    for (const cfg::Skills& row : db.SkillDict) swings.insert(row.Skillact);
    // An empty cell and "0" both mean that the skill names no clip.
    swings.erase("");
    swings.erase("0");
    return swings;
  }

  ConfigManager db;
};

TEST_F(Models, ThatTheTablesNameHaveAllTheirClipsAndSprites) {
  constexpr int kColumns = 12;
  const Ref<Node> lineUp = Build(R"(<Node><Camera zoom="11" position="16 0 -7.5"/><TiledGround/></Node>)");
  int place = 0;
  for (const std::string& name : Names()) {
    SCOPED_TRACE(name);
    // Fatal, because the clone below needs the template.
    ASSERT_TRUE(Templates::Instance().Exists(name));
    // Integer division fills rows of twelve: place 13 lands in column 1 of row 1, at x 2.9 and z
    // -3.6.
    const Vec3 position{place % kColumns * 2.9f, 0, place / kColumns * -3.6f};
    ++place;
    const auto player = Templates::Instance().Get(name)->Clone({lineUp, position})->GetComponent<ClipPlayer>();
    for (const char* clip : {"idle", "idle_gray", "move", "hurt", "dead"}) EXPECT_TRUE(player->Has(clip)) << clip;
    for (const std::string& clip : Swings()) EXPECT_TRUE(player->HasEvent(clip, "attack")) << clip;
  }
  Picture("Models");
}

TEST_F(Models, AreGreyOnlyDuringTheGreyClip) {
  const auto player = Build(R"(<Use template="Garrick"/>)")->GetComponent<ClipPlayer>();
  // Playing another clip must also clear the grey, not just set it.
  player->Play("idle_gray");
  EXPECT_TRUE(player->grey);
  player->Play("idle");
  EXPECT_FALSE(player->grey);
}

}  // namespace
}  // namespace gw
