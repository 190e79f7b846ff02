// The commander panel: the player's portrait and entourage, and the two lists to choose them from.

#include "app/SoundSystem.h"
#include "assets/AtlasController.h"
#include "assets/ResUtil.h"
#include "engine/core/Numbers.h"
#include "engine/io/Application.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerBaseHelper.h"
#include "screens/hall/commander/Intimacy.h"
#include "ui/BaseUIModule.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/Wallet.h"

namespace gw {
namespace {

struct TroopsUniverPanelView {
  Ref<Text> GemText, GoldText, PlayerExpNum_Text, PlayerExpMaxNum_Text, king_name_Text, playerlv_Text;
  Ref<Text> suicong_name_Text, suicongstate_Text, qinmidu_num_Text;
  Ref<Button> CloseBtn, king_qiehuan_Button, suicong_qiehuan_Button;
  Ref<Image> playerexp_Image, haogandu_Image_filled;
  Ref<Node> qinmidustatbg, qinmidustat2, herogo, suiconggo;
  Ref<KeySet> kingList_SerializableKeyObject, suicongList_SerializableKeyObject;
  GW_FIELDS(GemText, GoldText, PlayerExpNum_Text, PlayerExpMaxNum_Text, king_name_Text, playerlv_Text,
            suicong_name_Text, suicongstate_Text, qinmidu_num_Text, CloseBtn, king_qiehuan_Button,
            suicong_qiehuan_Button, playerexp_Image, haogandu_Image_filled, qinmidustatbg, qinmidustat2, herogo,
            suiconggo, kingList_SerializableKeyObject, suicongList_SerializableKeyObject)
};

// Looked up on every call, since the record may be replaced while a request is out; a reference
// kept across a co_await could be stale.
PlayerBaseData& Player() { return *Mirror().PlayerBaseData; }

Sprite Figure(const std::string& icon) { return AtlasController::GetSprite(AtlasType::PlayerHeadIcon, icon); }

// The record is a list of ids parted by "|". Whole entries are compared, so id 1 is not found in
// "|11|12".
bool OwnsPortrait(int id) {
  return std::ranges::count(Split(Mirror().GetFindOneEventData(OneEventId::kPortraits)->EventStr, '|'),
                            std::to_string(id)) > 0;
}

// Changes the mirror's record in place and then passes it on as an update. The text must bring its
// own leading "|", because readers split the record on it.
void AppendToRecord(int oneEventId, const std::string& text) {
  const auto record = Mirror().GetFindOneEventData(oneEventId);
  record->EventStr += text;
  Mirror().SingerUpDatePlayerOneEventServerDict({record});
}

// A negative price marks the reward of a ranking.
std::string HowToGet(const cfg::Portrait& portrait) {
  // Only -2 and -1 stand for rankings; any other price, 0 included, falls through to the text with
  // the diamond price.
  if (portrait.Price == -2) return "幻境探险排行榜奖励获得";
  if (portrait.Price == -1) return "无尽守护排行榜奖励获得";
  return fmt::format("{0}钻石解锁", portrait.Price);
}

// The sockets show how many stages there are and the second row how many are reached, while the
// bar covers only the way from the current stage to the next.
void ShowStages(const Intimacy& intimacy, const Ref<Node>& sockets, const Ref<Node>& reached, const Ref<Image>& bar) {
  UIToolsHelper::SetChildActiveByNum(sockets, intimacy.stageCount, true);
  UIToolsHelper::SetChildActiveByNum(reached, intimacy.stage, true);
  bar->SetFill(intimacy.Progress());
}

// Starts a list anew, with its sample card as the cell.
Ref<Node> OpenList(const Ref<KeySet>& list, const char* gridKey) {
  list->SetActive(true);
  list->Get<Button>("close_Button")->SetListener([list] { list->SetActive(false); });
  // Without this each opening would add a second set of cards. The sample is fetched and cloned
  // afterwards, so it must not lie inside the grid.
  list->Get<Node>(gridKey)->DestroyChildren();
  return list->Get<Node>(gridKey);
}

// Fills what the cards of both lists share. The lock and the tap are left to the caller, and the
// card starts unmarked, so that MarkCard alone decides which one is selected.
Ref<KeySet> AddCard(const Ref<KeySet>& sample, const Ref<Node>& grid, const std::string& name,
                    const std::string& icon) {
  const Ref<KeySet> card = CloneActive(sample, grid);
  card->Get<Text>("heroName_Text")->SetText(name);
  card->Get<Image>("img_hero_Image")->SetSprite(Figure(icon));
  card->Get<Image>("gray_hero_Image")->SetSprite(Figure(icon));
  card->Get<Node>("SelectImage")->SetActive(false);
  return card;
}

// Keeps a single card marked by going through all children of the chosen card's parent. Each child
// must therefore be a card with a KeySet and a "SelectImage".
void MarkCard(const Ref<KeySet>& chosen) {
  for (const Ref<Node>& node : chosen->GetNode().Parent()->Children()) {
    const Ref<KeySet> card = node->GetComponent<KeySet>();
    card->Get<Node>("SelectImage")->SetActive(card == chosen);
  }
}

// Shows the player's level, portrait and entourage, and runs the two selection lists. Opening a
// list sets `chosen_` to a starting value, a tap changes it, and confirming writes it to the base
// record, sends it and redraws the panel from that record. Both lists share `chosen_`, so each
// must set it on opening or it would start with an id from the other.
class TroopsUniverView : public BaseUIView<TroopsUniverPanelView> {
 public:
  void OnShow() override {
    // The experience the current level asks for serves as both the bar's divisor and the shown
    // maximum: 30 of 120 fills a quarter and reads "30" and "/120".
    const int levelExp = Config().GetPlayerExpByLv(Player().PlayerLevel)->Exp;
    view.playerlv_Text->SetText(Player().PlayerLevel);
    view.playerexp_Image->SetFill(Fraction(Player().PlayerExp, levelExp));
    view.PlayerExpNum_Text->SetText(Player().PlayerExp);
    view.PlayerExpMaxNum_Text->SetText(fmt::format("/{0}", levelExp));
    view.CloseBtn->SetListener([this] { Hide(); });
    view.king_qiehuan_Button->SetListener([this] { OpenPortraits(); });
    view.suicong_qiehuan_Button->SetListener([this] { openSuicong(); });
    showkinginfo();
    ShowRes();
  }

 private:
  void ShowRes() const { ShowWallet(view.GoldText, view.GemText); }

  void showkinginfo() const {
    const auto portrait = Config().PortraitDict.At(Player().portrait);
    // A player without an entourage has 0 here, which is raised to 1 so that the lookup finds an
    // entry and the panel has a figure to show.
    const auto entourage = Config().EntourageDict.At(std::max(Player().SuiChong, 1));
    ResUtil::LoadSpine(view.herogo, portrait->Icon);
    ResUtil::LoadSpine(view.suiconggo, entourage->Icon);
    view.king_name_Text->SetText(portrait->Name);
    view.suicong_name_Text->SetText(entourage->Name);
    // A locked entourage counts as 0 points. With three stages at thresholds 10, 20 and 30, 35
    // points pay for the first two and leave 5, so the panel shows stage 2 and "5/30".
    const Intimacy intimacy = Intimacy::FromPoints(Intimacy::PointsOf(entourage->SuiChongId).value_or(0));
    ShowStages(intimacy, view.qinmidustatbg, view.qinmidustat2, view.haogandu_Image_filled);
    view.qinmidu_num_Text->SetText(
        intimacy.IsMax() ? "Max" : fmt::format("{0}/{1}", intimacy.remainder, intimacy.nextThreshold));
    view.suicongstate_Text->SetText(intimacy.stageName);
  }

  void OpenPortraits() {
    const Ref<KeySet> list = view.kingList_SerializableKeyObject;
    const Ref<Node> grid = OpenList(list, "kingGrid");
    const auto current = Config().PortraitDict.At(Player().portrait);
    // Confirming without a tap keeps the current portrait if it is in the owned list, and takes
    // portrait 1 otherwise.
    chosen_ = OwnsPortrait(Player().portrait) ? Player().portrait : 1;
    list->Get<Button>("queding_Button")->SetListener([this] { ConfirmPortrait(); });
    list->Get<Text>("king_name_Text")->SetText(current->Name);
    list->Get<Image>("guowang_img")->SetSprite(Figure(current->Icon));
    list->Get<Text>("version_Text")->SetText(Application::Version());
    list->Get<Text>("Id_text")->SetText(Player().userid);
    for (const Row<cfg::Portrait> portrait : Config().PortraitDict.All()) {
      const Ref<KeySet> card = AddCard(list->Get<KeySet>("kingCardObj"), grid, portrait->Name, portrait->Icon);
      card->Get<Node>("lock")->SetActive(!OwnsPortrait(portrait->TouXiangId));
      card->Get<Text>("lock_Text")->SetText(HowToGet(*portrait));
      // The card and the row are captured by value, because the tap comes long after this loop has
      // ended.
      card->Get<Button>("heroClick_Button")->SetListener([=, this] { TapPortrait(card, portrait); });
    }
  }

  // An owned portrait is selected, a priced one is offered for sale, and a ranking's reward does
  // nothing. Ownership is checked at the tap, so a portrait bought a moment ago can be selected
  // without rebuilding the list.
  void TapPortrait(const Ref<KeySet>& card, Row<cfg::Portrait> portrait) {
    if (OwnsPortrait(portrait->TouXiangId)) {
      MarkCard(card);
      chosen_ = portrait->TouXiangId;
    } else if (portrait->Price >= 0) {
      ShowDialog({.centent = fmt::format("是否花费{0}钻石解锁", portrait->Price),
                  .yes = [=, this] { BuyPortrait(card, portrait->TouXiangId); }});
    }
  }

  // Takes the card by value, since a reference into the dialog's handler might not outlive the
  // wait for the answer.
  Task<> BuyPortrait(Ref<KeySet> card, int id) {
    if (!co_await PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::BuyKing, id, 0)) co_return;
    // Recorded only after the server has agreed. Portrait 7 adds "|7", which OwnsPortrait then
    // finds.
    AppendToRecord(OneEventId::kPortraits, fmt::format("|{}", id));
    ShowRes();
    // The list may have been opened anew during the request, which destroys its old cards.
    if (card) card->Get<Node>("lock")->SetActive(false);
  }

  Task<> ConfirmPortrait() {
    view.kingList_SerializableKeyObject->SetActive(false);
    // Written before showkinginfo, which reads the portrait from the record and not from
    // `chosen_`.
    Player().portrait = chosen_;
    co_await PlayerBaseHelper::OnC2G_ChangeIconAsync(chosen_, Player().SuiChong);
    showkinginfo();
    Notify(UINotifEnum::UPDATE_MAIN_RES);
  }

  void openSuicong() {
    const Ref<KeySet> list = view.suicongList_SerializableKeyObject;
    const Ref<Node> grid = OpenList(list, "suicongView_Content");
    // Must come before the loop, where the card of the current entourage replaces it with its own
    // id. It stays 1 if that entourage is locked or there is none.
    chosen_ = 1;
    list->Get<Button>("queding_Button")->SetListener([this] { ConfirmEntourage(); });
    for (const Row<cfg::Entourage> entourage : Config().EntourageDict.All()) {
      ShowEntourageCard(AddCard(list->Get<KeySet>("suicongCardObj"), grid, entourage->Name, entourage->Icon),
                        entourage);
    }
  }

  // An entourage unlocks when its card is first drawn after the campaign has come far enough.
  void ShowEntourageCard(const Ref<KeySet>& card, Row<cfg::Entourage> entourage) {
    const int id = entourage->SuiChongId;
    // A missing entry means locked, so an entry with 0 points is what unlocks: entourage 3 adds
    // "|3+0". Once it is there, this branch is not taken again.
    if (!Intimacy::PointsOf(id) && Player().pveMaxLevel >= entourage->UnLock) {
      AppendToRecord(OneEventId::kFollowers, fmt::format("|{0}+{1}", id, 0));
    }
    // Read again, because the entry may have been added just above; the card then appears unlocked
    // at once.
    const std::optional<int> points = Intimacy::PointsOf(id);
    const Intimacy intimacy = Intimacy::FromPoints(points.value_or(0));
    card->Get<Node>("lock")->SetActive(!points);
    // This is an integer division, so an UnLock of 45 is shown as 4.
    card->Get<Text>("lock_Text")->SetText(Substitute(Config().GetLanguageByKey("LockLevel"), entourage->UnLock / 10));
    ShowStages(intimacy, card->Get<Node>("herostraobjSet"), card->Get<Node>("herostraobj"),
               card->Get<Image>("exp_Image"));
    // The stage is the one worked out when the card was drawn; the tap does not read the points
    // again.
    card->Get<Button>("heroClick_Button")->SetListener([=, this] {
      ChooseEntourage(card, *entourage, intimacy.stage, true);
    });
    // Preselects the current entourage. Cards added later start unmarked, so marking in the middle
    // of the loop still leaves one mark.
    if (points && id == Player().SuiChong) ChooseEntourage(card, *entourage, intimacy.stage, false);
  }

  // The skill's level follows its name when the list opens, and its description after a tap.
  void ChooseEntourage(const Ref<KeySet>& card, const cfg::Entourage& entourage, int stage, bool wasTapped) {
    MarkCard(card);
    chosen_ = entourage.SuiChongId;
    const KeySet& list = *view.suicongList_SerializableKeyObject;
    // The intimacy stage picks the level of the skill, so the same entourage shows a stronger
    // entry as its stage rises.
    const auto skill = Config().GetSkillsLvid(entourage.BuffByLevel, stage);
    const auto withLevel = [&](const std::string& text) { return fmt::format("{0} LV.{1}", text, skill->Level); };
    list.Get<Text>("Skillname_Text")->SetText(wasTapped ? skill->Name : withLevel(skill->Name));
    list.Get<Text>("Skill_Text")->SetText(wasTapped ? withLevel(skill->Detail) : skill->Detail);
    list.Get<Image>("suicong_skillicon")->SetSprite(AtlasController::GetSprite(AtlasType::SkillIcon, skill->Icon));
    PlaySound(entourage.Icon, SoundLayer::UI);
  }

  // A locked one may be looked at, but not taken.
  Task<> ConfirmEntourage() {
    view.suicongList_SerializableKeyObject->SetActive(false);
    // The list is already closed here, so confirming a locked entourage only shuts it and leaves
    // the record and the server untouched.
    if (!Intimacy::PointsOf(chosen_)) co_return;
    Player().SuiChong = chosen_;
    co_await PlayerBaseHelper::OnC2G_ChangeIconAsync(Player().portrait, chosen_);
    showkinginfo();
  }

  int chosen_ = 1;  // In the list that is open.
};

// Ties the panel to its two notices, so a caller can open or close it without holding the view.
class TroopsUniverModule : public BaseUIModule<TroopsUniverView> {
 public:
  TroopsUniverModule() : BaseUIModule("TroopsUniverPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_TROOPSUNIVER_PANEL);
    ClosesOn(UINotifEnum::CLOSE_TROOPSUNIVER_PANEL);
  }
};
GW_MODULE(TroopsUniverModule)

}  // namespace
}  // namespace gw
