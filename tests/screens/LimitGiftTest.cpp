/*
 * Plays through the limited-time gift offers: where they pop up, what a purchase or the end of
 * their time does to them, and that each is sold once. EarnTwoGifts comes first in every test and
 * leaves the campaign and the level offer open. The offers live in the client's PlayerBaseData,
 * which some tests edit directly to stand for a change.
 */
#include "engine/widgets/Box.h"
#include "player/requests/PlayerRechageHelper.h"
#include "screens/shop/limitgift/LimitGiftCtrl.h"
#include "tests/screens/OfferPlay.h"

namespace gw {
namespace {

constexpr int kLevelGift = 34, kCampaignGift = 38;

class LimitGift : public OfferPlay {
 protected:
  // A new chapter and a round player level, since the last login.
  void EarnTwoGifts() {
    // The first login sets the state to compare with. The progress is then raised on the server,
    // and only the second login turns it into offers.
    EnterHall();
    server.Edit([](server::Player& player) {
      player.base.pveMaxLevel = 61;
      player.base.playerLevel = 50;
    });
    Relaunch();
    LogIn();
  }
};

TEST_F(LimitGift, PopsUpOnceWhereItBelongs) {
  EarnTwoGifts();
  Open(UINotifEnum::OPEN_DUNGEONS_PANEL, 1);
  StepSeconds(1.5);
  EXPECT_EQ(LimitGiftCtrl::CurPayId, kCampaignGift);
  EXPECT_EQ(TextOf("LimitGiftPanel/BtnPriceTxt"), "12元购买");
  EXPECT_EQ(AllShown("LimitGiftPanel/PayBtn").size(), 2u);
  EXPECT_EQ(AllShown("LimitGiftPanel/ItemList").size(), 3u);
  Tap("LimitGiftPanel/CloseBtn");
  // Closing the popup uses up its one showing on the map. The level offer waits until the map is
  // left.
  EXPECT_FALSE(LimitGiftCtrl::CheckLimitGift(ShopItemType::LimitGiftPve));
  Tap("Map/CloseBtn");
  StepSeconds(1.5);
  EXPECT_TRUE(IsShown("LimitGiftPanel/领主晋升"));
}

TEST_F(LimitGift, AButtonThatOutlivedItsOfferShowsNoOtherInItsPlace) {
  EarnTwoGifts();
  std::vector<pb::LimitGiftData>& gifts = Mirror().PlayerBaseData->LimitGift;
  // Index 1 is the campaign offer and index 0 the level offer. Only the client's copy is marked as
  // bought, while the other offer stays open and must not be shown instead.
  gifts.at(1).buyState = 1;
  Open(UINotifEnum::OPEN_LIMIT_GIFT_PANEL, kCampaignGift);
  EXPECT_FALSE(IsShown("LimitGiftPanel"));
  EXPECT_EQ(LastTip(), "礼包已过期");
  Open(UINotifEnum::OPEN_LIMIT_GIFT_PANEL, kLevelGift);
  EXPECT_TRUE(IsShown("LimitGiftPanel/领主晋升"));
  EXPECT_FALSE(IsShown("LimitGiftPanel/BtnsObj"));
  gifts.at(0).leftTime = 0;
  // Removes the expiry tip from above, so that the empty tip below shows that the refresh closed
  // the popup silently.
  tips.clear();
  Open(UINotifEnum::REFRESH_LIMIT_GIFT_PANEL);
  EXPECT_FALSE(IsShown("LimitGiftPanel"));
  EXPECT_EQ(LastTip(), "") << "the purchase that took the last offer has its own reward";
  Open(UINotifEnum::OPEN_LIMIT_GIFT_PANEL, kLevelGift);
  EXPECT_FALSE(IsShown("LimitGiftPanel"));
}

// The campaign's button keeps what it showed until the map is opened again.
TEST_F(LimitGift, APurchaseMovesThePopupOnToTheOfferLeftInTheSameFrame) {
  EarnTwoGifts();
  Open(UINotifEnum::OPEN_DUNGEONS_PANEL, 1);
  Tap("Map/LimitGiftBtn");
  const Rect frame = Box::Of(*NodeAt("LimitGiftPanel/Frame")).WorldRect();
  Tap("LimitGiftPanel/BuyButton");
  TakeAward();
  EXPECT_TRUE(IsShown("LimitGiftPanel/领主晋升"));
  EXPECT_FALSE(IsShown("LimitGiftPanel/BtnsObj"));
  EXPECT_EQ(Box::Of(*NodeAt("LimitGiftPanel/Frame")).WorldRect(), frame) << "the map's ribbon would show above";
  Tap("LimitGiftPanel/CloseBtn");
  EXPECT_EQ(TextOf("Map/LimitGiftNameTxt"), "凯旋礼包");
  Tap("Map/LimitGiftBtn");
  EXPECT_FALSE(IsShown("LimitGiftPanel"));
  EXPECT_EQ(LastTip(), "礼包已过期");
  Tap("Map/CloseBtn");
  Open(UINotifEnum::OPEN_DUNGEONS_PANEL, 1);
  EXPECT_FALSE(IsShown("Map/LimitGiftBtn"));
}

TEST_F(LimitGift, EndsAfterTwoHoursAndDoesNotComeBack) {
  EarnTwoGifts();
  // One hour after earning them both offers are open, after two they are gone, and the login an
  // hour later must not grant them anew.
  for (const size_t open : {2, 0, 0}) {
    PassTime(3600);
    Relaunch();
    LogIn();
    EXPECT_EQ(Mirror().PlayerBaseData->LimitGift.size(), open);
  }
}

TEST_F(LimitGift, IsSoldOnce) {
  EarnTwoGifts();
  const int crystals = Mirror().PlayerBaseData->crystal;
  Open(UINotifEnum::OPEN_LIMIT_GIFT_PANEL, kCampaignGift);
  Tap("LimitGiftPanel/BuyButton");
  StepSeconds(1);
  EXPECT_TRUE(IsShown("GetAwardPanel"));
  EXPECT_TRUE(IsShown("LimitGiftPanel/领主晋升"));
  // Pays again without the popup, which has already moved on to the other offer. The balance must
  // rise by 120 once, on the client and on the server.
  PlayerRechageHelper::Pay(*Config().GetPayDataById(kCampaignGift));
  StepSeconds(1);
  EXPECT_EQ(Mirror().PlayerBaseData->crystal, crystals + 120);
  EXPECT_EQ(server.Read().base->crystal, crystals + 120);
}

TEST_F(LimitGift, Gallery) {
  EarnTwoGifts();
  Open(UINotifEnum::OPEN_DUNGEONS_PANEL, 1);
  Picture("DungeonsPanel_Gift");
  Tap("Map/LimitGiftBtn");
  Picture("LimitGiftPanel");
  Tap("LimitGiftPanel/BuyButton");
  TakeAward();
  Picture("LimitGiftPanel_OneLeft");
}

}  // namespace
}  // namespace gw
