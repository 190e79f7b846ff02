/*
 * Fills one card of a summon's result and turns it over after a delay. Show first resets the card,
 * then draws both faces from config and starts PlayAnim with a wait that grows with the card's
 * index; ForcePlayAnim replaces that run with one that has no wait. PlayAnim sets isOpen before it
 * calls the action, so an owner that checks its cards there already counts this one.
 */
#include "screens/shop/summon/CallAwardItem.h"

#include "assets/AtlasController.h"
#include "config/ConfigManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Strings.h"
#include "engine/core/Wait.h"
#include "engine/scene/Registry.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

constexpr int kFragment = 2;  // A drawn item's type; 1 is a whole hero.
constexpr int kBestPlainQuality = 2;
// Longer than the result view's two-second burst, which ends by showing Root; a shorter wait would
// turn the first card while it is still hidden.
constexpr float kFirstCardSeconds = 2.2f;
constexpr float kSecondsBetweenCards = 0.5f;
constexpr float kBurstSeconds = 0.6f;
constexpr float kFadeSeconds = 0.1f;

Sprite CardSprite(std::string_view name) { return AtlasController::GetSprite(AtlasType::CallHero, name); }

}  // namespace

GW_COMPONENT(CallAwardItem)

void CallAwardItem::Show(const pb::CallItem& callItem, int index, Action onOpened) {
  action = std::move(onOpened);
  ResetState();
  const bool isFragment = callItem.itemType == kFragment;
  newTag->SetActive(!isFragment);
  mask->SetActive(isFragment);
  pieceTag->SetActive(isFragment);
  // A fragment's itemId is an item's id and its hero stands in Ids, while a whole hero's itemId is
  // the creature's id already.
  const int heroId = isFragment ? ParseInt(Config().GetItemDataByID(callItem.itemId)->Ids) : callItem.itemId;
  if (isFragment) {
    pieceIcon->SetSprite(AtlasController::GetItemSprite(callItem.itemId));
    // The part after the first colon is the count: "7:30" shows x30, and text without a colon
    // makes at(1) throw.
    pieceNum->SetText("x" + Split(Config().GetCreature(heroId)->Synthesis, ':').at(1));
  }
  ShowHero(heroId);
  // Index 0 turns after 2.2 seconds, index 9 after 2.2 + 9 * 0.5 = 6.7.
  coPlayAnim = PlayAnim(kFirstCardSeconds + static_cast<float>(index) * kSecondsBetweenCards);
}

void CallAwardItem::ForcePlayAnim() {
  if (isOpen) return;
  // The stopped run never reaches its action, so a card caught in mid-burst starts over and still
  // reports once.
  coPlayAnim.Stop();
  ClearBursts();
  coPlayAnim = PlayAnim(0);
}

void CallAwardItem::ResetState() {
  coPlayAnim.Stop();
  isOpen = false;
  // Must run before ShowHero, which lights guang again for a rare hero.
  for (const Ref<Node>& part : {Root, guang, zhengMian}) part->SetActive(false);
  fanMain->SetActive(true);
  ClearBursts();
}

void CallAwardItem::ShowHero(int heroId) {
  const auto hero = Config().GetCreature(heroId);
  const bool isRare = hero->Quality > kBestPlainQuality;
  // PlayAnim's index into SpineList: quality 1 plays entry 0.
  QualityIndex = hero->Quality - 1;
  heroName->SetText(hero->Name);
  UIToolsHelper::SetChildActiveByNum(starsRoot, hero->Star, true);
  icon->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, hero->Icon1));
  di->SetSprite(CardSprite(fmt::format("kapai{}", hero->Quality)));
  kuang->SetSprite(CardSprite(fmt::format("kapai{}_1", hero->Quality)));
  kabei->SetSprite(CardSprite(isRare ? "kapaibeimian2" : "kapaibeimian1"));
  guang->SetActive(isRare);
}

void CallAwardItem::ClearBursts() {
  for (const Ref<ClipPlayer>& burst : SpineList) burst->Clear(kFadeSeconds);
}

Task<> CallAwardItem::PlayAnim(float waitTime) {
  if (waitTime > 0) co_await WaitSeconds(waitTime);
  SpineList.at(QualityIndex)->Play("baozha", true);
  co_await WaitSeconds(kBurstSeconds);
  zhengMian->SetActive(true);
  fanMain->SetActive(false);
  ClearBursts();
  isOpen = true;
  action();
}

}  // namespace gw
