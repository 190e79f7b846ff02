/*
 * Plays the academy's draw screen as a user would, by tapping and reading its texts, and compares
 * the result with the mirror and the server's account. The fixture logs in to a fresh account with
 * a chosen number of gems and can teach it skills on both sides. Draws then either raise skill
 * levels or, for skills at their top, turn cards into points. Several tests follow those points
 * through the balance, a new login and a reconnect.
 */
#include "config/Kinds.h"
#include "config/NewRole.h"
#include "engine/render/SpriteData.h"
#include "engine/widgets/Image.h"
#include "net/PlayerComponent.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

// The emoji that a picture is drawn with, through the sprites it uses too.
void CollectGlyphs(const SpriteData& sprite, std::set<std::string>& glyphs) {
  // Follows Use layers into the sprites they refer to, and so counts on sprites never using each
  // other in a ring.
  for (const SpriteLayer& layer : sprite.layers) {
    if (layer.kind == SpriteLayer::Kind::Emoji) glyphs.insert(layer.source);
    if (layer.kind == SpriteLayer::Kind::Use) CollectGlyphs(layer.used, glyphs);
  }
}

std::set<std::string> Glyphs(const Sprite& sprite) {
  std::set<std::string> glyphs;
  // An empty sprite has no data to read and gives an empty set.
  if (sprite) CollectGlyphs(*sprite.Data(), glyphs);
  return glyphs;
}

class Academy : public Play {
 protected:
  void OpenWithGems(int gems) {
    server.Prepare({.kind = Kind::Fresh});
    // The gems are set before the login, so the client gets them with the account and needs no
    // later update.
    server.Edit([=](server::Player& player) { player.base.crystal = gems; });
    LogIn();
    Open(UINotifEnum::OPEN_CHOUKA_PANEL, 0);
  }
  // The skills at these levels (the mirror caps them) on both sides, as a login would have brought them.
  void Learn(const std::map<int, int>& levels) {
    // The mirror comes first because it caps the levels. The server then copies the capped level
    // from it, so both sides hold the same number.
    for (const auto& [id, level] : levels)
      Mirror().SetChangerPlayerSkillBookDataDict({Share(pb::PlayerSkillData{.skillId = id, .level = level})});
    server.Edit([&](server::Player& player) {
      for (const auto& [id, level] : levels) {
        pb::PlayerSkillData* skill = player.FindSkill(id);
        // The pointer is used up before the next record is added, which may move the earlier ones.
        if (!skill) skill = &player.account.skillBook.emplace_back(pb::PlayerSkillData{.skillId = id});
        skill->level = Mirror().GetPlayerSkillBookDataList().at(id)->level;
      }
    });
  }
  void Learn(int skillId, int level) { Learn({{skillId, level}}); }
  void LearnEverySkillToTheTop() {
    std::map<int, int> levels;
    // Rows of level 1 name each skill once. The level 99 is meant to exceed the cap, and the
    // mirror cuts it down.
    for (const auto skill : Config().SkillDict.Where([](const auto& row) { return row.Level == 1; }))
      levels[skill->ID] = 99;
    Learn(levels);
  }
  int ShownRefund() {
    int shown = 0;
    // A draw has five cards, and only the converted ones show points, so the hidden fields add
    // nothing.
    for (int card = 0; card < 5; ++card) {
      const std::string points = fmt::format("OrdinaryRecruitingGrid/ZhuanHuan_Num[{}]", card);
      if (IsShown(points)) shown += ParseInt(TextOf(points));
    }
    return shown;
  }
};

TEST_F(Academy, ADrawIsPaidAndAddsFiveLevelsFromTheChosenPool) {
  // One gem short of two draws at 300 each: the first succeeds and leaves 299, the second is
  // refused.
  OpenWithGems(599);
  Tap("Left_Button");
  EXPECT_FALSE(IsShown("kachi_Button"));
  // Five steps to the right end at the pool whose skills have PoolKind 4.
  for (int turn = 0; turn < 5; ++turn) Tap("Right_Button");
  EXPECT_EQ(TextOf("choukatypename"), "变身系");
  Tap("OrdinaryRecruiting_Buttonw");
  EXPECT_EQ(LastTip(), Config().GetLanguageByKey("SkillPoint_error"));

  Tap("OrdinaryRecruitingMore_Button");
  int levels = 0;
  for (const auto& [id, skill] : Mirror().GetPlayerSkillBookDataList()) {
    EXPECT_EQ(Config().GetSkill(id)->PoolKind, 4);
    levels += skill->level;
  }
  // Each of the five cards either added a level or was converted.
  EXPECT_EQ(levels + AllShown("ZhuanHuanMask").size(), 5u);
  // The first level of a skill is not marked as a level up. Drawing A, A, B, C, D gives five
  // levels, one mark and four skills.
  EXPECT_EQ(levels - AllShown("levelup").size(), Mirror().GetPlayerSkillBookDataList().size());
  EXPECT_FALSE(IsShown("RecruitingMask_Button"));
  // The button that closes the cards is not there at once, so the test waits for it.
  StepSeconds(1.1f);
  Tap("RecruitingMask_Button");
  Tap("OrdinaryRecruitingMore_Button");
  EXPECT_EQ(LastTip(), Config().GetLanguageByKey("CrystalInsufficient_error"));
  EXPECT_EQ(server.Read().base->crystal, 299);
}

// The hall, the bag and the hero page show the soul stones beside the gold and the gems. The academy's balance and
// prices are skill points, and nothing on its screen may look like a soul stone.
TEST_F(Academy, ItsPointsAndPricesLookUnlikeTheSoulStones) {
  OpenWithGems(300);
  const std::set<std::string> soulStone = Glyphs(Sprite::Find(fmt::format("ItemIcon[Item{}]", kHeroPieceItemId)));
  // With no glyphs to look for, the comparison below would pass without testing anything. The
  // count of pictures at the end guards the other side in the same way.
  ASSERT_FALSE(soulStone.empty());
  const Ref<Node> screen = NodeAt("ChoukaPanel");
  int pictures = 0;
  for (const Ref<Image>& image : screen->GetComponentsInChildren<Image>()) {
    for (const std::string& glyph : Glyphs(image->GetSprite())) {
      ++pictures;
      EXPECT_FALSE(soulStone.contains(glyph)) << image->GetNode().Path() << ": " << glyph;
    }
  }
  EXPECT_GT(pictures, 5);
}

TEST_F(Academy, SkillsAtTheirTopLevelBecomeOneRefund) {
  OpenWithGems(300);
  LearnEverySkillToTheTop();
  Tap("OrdinaryRecruitingMore_Button");
  ASSERT_EQ(AllShown("ZhuanHuanMask").size(), 5u);
  const int shown = ShownRefund();
  EXPECT_GE(shown, 100);
  ASSERT_EQ(Received<pb::C2G_ChangeOtherHuoBi>().size(), 1u);
  // The converted cards are sent as one sum, and a gain goes out as a negative amount.
  EXPECT_EQ(Received<pb::C2G_ChangeOtherHuoBi>()[0].skillPoint, -shown);
}

// The points shown on converted cards are the balance that an ordinary draw is paid from, after a new login too.
TEST_F(Academy, ConvertedPointsReachTheBalanceThatPaysForDraws) {
  // The gems pay for five draws, so the refunds must lift the balance to 500 within five rounds of
  // the loop.
  OpenWithGems(1500);
  int balance = kStartingSkillPoints;
  EXPECT_EQ(TextOf("SkillPointText"), std::to_string(balance));
  LearnEverySkillToTheTop();
  while (balance < 500) {
    Tap("OrdinaryRecruitingMore_Button");
    balance += ShownRefund();
    EXPECT_EQ(TextOf("SkillPointText"), std::to_string(balance));
    StepSeconds(1.1f);
    Tap("RecruitingMask_Button");
  }
  Tap("ChoukaPanel/CloseBtn");
  Open(UINotifEnum::OPEN_CHOUKA_PANEL, 0);
  EXPECT_EQ(TextOf("SkillPointText"), std::to_string(balance));

  // From here the balance can only come from the server, as the client starts anew.
  Relaunch();
  LogIn();
  Open(UINotifEnum::OPEN_CHOUKA_PANEL, 0);
  EXPECT_EQ(TextOf("SkillPointText"), std::to_string(balance));
  Tap("OrdinaryRecruiting_Buttonw");
  ASSERT_TRUE(IsShown("OrdinaryRecruitingGrid"));
  // The skills are still at their top after the login, so this draw costs 500 and pays its own
  // refund back at once.
  balance += ShownRefund() - 500;
  EXPECT_EQ(Mirror().PlayerBaseData->skillPoint, balance);
  EXPECT_EQ(TextOf("SkillPointText"), std::to_string(balance));
  int held = 0;
  server.Edit([&](server::Player& player) { held = player.TimesDone(server::kSkillPoints); });
  EXPECT_EQ(held, balance);
}

// A draw whose answer is lost is kept by the server, which pays its converted cards at the reconnect: the balance on
// the screen is the one the reconnect brought.
TEST_F(Academy, TheBalanceShownAfterAReconnectIsTheServers) {
  expectsReconnect = true;
  OpenWithGems(300);
  LearnEverySkillToTheTop();
  // The server has carried out the draw, and only its answer is lost.
  server.Game().DropAtRequest(1, server::Drop::AfterActing);
  Tap("OrdinaryRecruitingMore_Button");
  ASSERT_TRUE(StepUntil([] { return PlayerComponent::Instance().ReconnectCount() > 0; }, 300));
  Settle();
  int held = 0;
  server.Edit([&](server::Player& player) { held = player.TimesDone(server::kSkillPoints); });
  // Shows that the refund was really credited. Without this, an unchanged balance on both sides
  // would pass the checks below.
  ASSERT_GT(held, kStartingSkillPoints);
  EXPECT_EQ(Mirror().PlayerBaseData->skillPoint, held);
  EXPECT_EQ(TextOf("SkillPointText"), std::to_string(held));
}

TEST_F(Academy, TheHelpGoesAwayAtATapAnywhere) {
  OpenWithGems(300);
  // The three places are the help button itself, the bubble and a button that would otherwise
  // start a draw.
  for (const std::string_view elsewhere : {"help_Button", "infotext/Bubble", "OrdinaryRecruitingMore_Button"}) {
    Tap("help_Button");
    ASSERT_TRUE(IsShown("infotext"));
    TapOver(elsewhere);
    EXPECT_FALSE(IsShown("infotext")) << elsewhere;
  }
  // The tap that closed the help must not also reach the draw button beneath it; the next tap
  // does.
  EXPECT_FALSE(IsShown("OrdinaryRecruitingGrid"));
  Tap("OrdinaryRecruitingMore_Button");
  EXPECT_TRUE(IsShown("OrdinaryRecruitingGrid"));
}

TEST_F(Academy, CombinationsCountTheOwnedMembers) {
  OpenWithGems(0);
  Learn(422, 1);
  // The skill was learned while the panel was open, so the panel is opened again to take it in.
  Tap("ChoukaPanel/CloseBtn");
  Open(UINotifEnum::OPEN_CHOUKA_PANEL, 0);
  EXPECT_FALSE(IsShown("SkillzuheList"));
  Tap("chakanBtn");
  EXPECT_THAT(Texts("SkillzuheList"), testing::Contains(testing::HasSubstr("剑与盾  [1/3]")));
  EXPECT_THAT(Texts("SkillzuheList"), testing::Contains(testing::HasSubstr("风与箭  [0/4]")));
}

TEST_F(Academy, Gallery) {
  OpenWithGems(900);
  Picture("ChoukaPanel");
  Tap("Right_Button");
  Tap("kachi_Button");
  Tap("help_Button");
  Picture("ChoukaPanel_Pool");
  // The help has to be closed first, or it would take the tap meant for the draw.
  Tap("infotext/Dismiss");
  Tap("OrdinaryRecruitingMore_Button");
  StepSeconds(1.1f);
  Picture("ChoukaPanel_Cards");
  Tap("RecruitingMask_Button");
  Tap("chakanBtn");
  Picture("ChoukaPanel_Combinations");
}

}  // namespace
}  // namespace gw
