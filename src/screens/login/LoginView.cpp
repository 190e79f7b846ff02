/*
 * Takes the player from the choice of a server through login to the naming of a character. OnShow
 * resets the panel, binds the buttons and starts FetchServers, which picks a server through
 * Choose; while localsl_ is empty, the server buttons can only start the fetch again.
 * ConfirmServer copies the address into localServerip_, which loginGame then uses, and opens the
 * login page or the channel's own login. A notification opens the name page, which may tell a
 * story first and ends in ConfirmName.
 */
#include "screens/login/LoginView.h"

#include "app/Main.h"
#include "app/Settings.h"
#include "app/SoundSystem.h"
#include "app/TimeHelper.h"
#include "assets/AtlasController.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/io/Application.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/Preferences.h"
#include "net/RegisterHelper.h"
#include "platform/ChannelSdk.h"
#include "player/NetworkPlayerManager.h"
#include "ui/BaseUIModule.h"
#include "ui/widgets/TextReveal.h"

namespace gw {
namespace {

// Counted in UTF-16 units; six pass and seven are refused.
constexpr int kLongestName = 6;

struct StoryScene {
  int textRow;  // In `configuration`.
  float seconds;
};
// Scene i goes with the i-th figure in ShowStoryScene, so a fourth scene would run without a
// figure unless one is added there.
constexpr StoryScene kOpeningStory[] = {{1110, 4}, {1111, 6.3f}, {1112, 5.3f}};

class LoginViewModule : public BaseUIModule<LoginView> {
 public:
  LoginViewModule() : BaseUIModule("LoginPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_LOGIN_PANEL);
    WhileShown(UINotifEnum::OPEN_LOGIN_NAME, [this] { selfView.OpenNameView(); });
    ClosesOn(UINotifEnum::CLOSE_LOGIN_PANEL);
  }
};
GW_MODULE(LoginViewModule)

std::string Trimmed(const Ref<InputField>& field) { return std::string(Trim(field->GetText())); }

// Empty when the stored text is not a number, which callers treat as no earlier server.
std::optional<int> StoredServerId() { return TryParseInt(Preferences::GetString("serverid")); }

// The server of last time, else one of the recommended at random, else the first.
ServerConfigInfo DefaultServer(const std::vector<ServerConfigInfo>& servers) {
  // The list must not be empty, as front() is the last resort. The random pick comes first and a
  // stored id that is still listed overrides it; an empty StoredServerId equals no id.
  std::vector<ServerConfigInfo> recommended;
  std::ranges::copy_if(servers, std::back_inserter(recommended), [](auto& server) { return server.recommend == 1; });
  ServerConfigInfo chosen = recommended.empty() ? servers.front() : recommended[Random::Range(0, Count(recommended))];
  for (const ServerConfigInfo& server : servers) {
    if (server.id == StoredServerId()) chosen = server;
  }
  return chosen;
}

// OnShow reads the same two keys back into the fields. The password goes to the credential store,
// apart from the ordinary preferences.
void RememberLogin(const std::string& account, const std::string& password) {
  Preferences::SetString("account", account);
  CredentialStore::Set("playerPassWord", password);
}

}  // namespace

void LoginView::OnInit() {
  ToShow();
  AtlasController::Instance();  // The atlases load while the player logs in.
}

void LoginView::OnShow() {
  PlaySound("denglubeijing", SoundLayer::BG);
  ShowPart(view.serverPart);
  view.nowServer->SetActive(true);
  for (const auto& part : {view.serverList, view.yinsipart, view.shilingpart}) part->SetActive(false);
  view.VersionText->SetText(Application::Version());
  view.UserName_InputField->SetText(Preferences::GetString("account"));
  view.password_InputField->SetText(CredentialStore::Get("playerPassWord"));
  BindButtons();
  // Ends a fetch left over from an earlier show, so that a single one decides the list and the
  // chosen server.
  fetching_.Stop();
  fetching_ = FetchServers();
}

// Shows one of the four pages and hides the others; a null part hides them all.
void LoginView::ShowPart(const Ref<Node>& part) {
  for (const auto& other : {view.serverPart, view.LoginPart, view.RegisterPart, view.Namepart}) {
    other->SetActive(other == part);
  }
}

void LoginView::BindButtons() {
  // Wraps an action that needs a chosen server. Without one, the press starts a new fetch unless
  // one is still running. The action is copied because the listener outlives this call.
  const auto withServers = [this](Action action) {
    return [this, action] {
      if (localsl_) return action();
      if (!fetching_.IsRunning()) fetching_ = FetchServers();
    };
  };
  view.xuanfuBtn->SetListener(withServers([this] {
    view.serverList->SetActive(true);
    view.nowServer->SetActive(false);
  }));
  view.ServerSureBtn->SetListener(withServers([this] { ConfirmServer(); }));
  view.RegisterBtn->SetListener([this] { ShowPart(view.RegisterPart); });
  view.regDisAgreeBtn->SetListener([this] { ShowPart(view.LoginPart); });
  view.LoginBtn->SetListener([this] { loginGame(); });
  view.regAgreeBtn->SetListener([this] { regitPlayer(); });
  view.NameOKBtn->SetListener([this] { ConfirmName(); });
  view.RandomNameBtn->SetListener([this] { DrawRandomName(); });

  view.Gonggao_Button->SetListener([] { Notify(UINotifEnum::OPEN_GONGGAO_PANEL); });
  view.beianbtn->SetActive(!Settings::Instance().icpUrl.empty());
  view.beianbtn->SetListener([] { Application::OpenUrl(Settings::Instance().icpUrl); });
  view.yinsibtn->SetListener([this] { view.yinsipart->SetActive(true); });
  view.yinsipart_close_Button->SetListener([this] { view.yinsipart->SetActive(false); });
  view.shilingbtn->SetListener([this] { view.shilingpart->SetActive(true); });
  view.shilingclose_Button->SetListener([this] { view.shilingpart->SetActive(false); });
}

Task<> LoginView::FetchServers() {
  // Dropping the old choice first keeps the server buttons from acting on it until the new list
  // arrives.
  localsl_.reset();
  std::optional<std::vector<ServerConfigInfo>> servers;
  try {
    servers = co_await LoginHelper::GetServerList();
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
  if (!servers || servers->empty()) {
    view.selectServerName->SetText("未连接服务器");
    co_return ShowTip("服务器连接失败");
  }
  Choose(DefaultServer(*servers));
  ListServers(*servers);
}

void LoginView::ListServers(const std::vector<ServerConfigInfo>& servers) {
  // Without this, a repeated fetch would add its rows below the old ones.
  view.serverListGrid->DestroyChildren();
  for (const ServerConfigInfo& server : servers) {
    const auto item = CloneActive(view.serverItem->GetComponent<SerializableKeyObject>(), view.serverListGrid);
    item->Get<Text>("selectServerName")->SetText(server.name);
    item->Get<Node>("tuijianGo")->SetActive(server.recommend == 1);
    item->Get<Node>("new")->SetActive(server.is_new == 1);
    // Each row keeps its own copy of the server, as the fetched list is gone once FetchServers
    // ends.
    item->Get<Button>("xuanfuBtn")->SetListener([this, server] { Choose(server); });
  }
}

// Serves both the default after a fetch and a tap on a row. The choice is held in memory only;
// ConfirmServer is what stores it.
void LoginView::Choose(const ServerConfigInfo& server) {
  view.serverList->SetActive(false);
  view.nowServer->SetActive(true);
  view.selectServerName->SetText(server.name);
  localsl_ = server;
}

// Dereferences localsl_ unchecked, so it has to be called through withServers.
void LoginView::ConfirmServer() {
  if (localsl_->state == 0) return ShowTip("服务器维护中");
  localServerip_ = localsl_->address;
  Log::Info("当前连接服务器:{}", localServerip_);
  // Compares with the stored id before the next line overwrites it. Going from server 3 to 5
  // resets the value to 0; with no stored id, value_or makes both sides equal and nothing is
  // reset.
  if (StoredServerId().value_or(localsl_->id) != localsl_->id) Preferences::SetInt("1MigongId", 0);
  Preferences::SetString("serverid", std::to_string(localsl_->id));
  Mirror().ServerAddress = localServerip_;

  const bool usesChannel = Main::Instance()->isQuickSdkLogin;
  ShowPart(usesChannel ? nullptr : view.LoginPart);
  if (usesChannel) ChannelSdk::Instance().Login();
}

void LoginView::loginGame() {
  const std::string account = Trimmed(view.UserName_InputField), password = Trimmed(view.password_InputField);
  if (account.empty() || password.empty()) return ShowTipByKey("Login_error1");
  // Stored before the answer is known, so a refused login is remembered as well.
  RememberLogin(account, password);
  LoginHelper::OnLoginAsync(account, password, localServerip_, LoginType::GameServer);
}

// Nothing is sent: the first login creates the account.
void LoginView::regitPlayer() {
  const std::string account = Trimmed(view.reginputname), password = Trimmed(view.reginputpw);
  const std::string confirmation = Trimmed(view.reginputpw2);
  if (account.empty() || password.empty() || confirmation.empty()) return ShowTipByKey("Login_error1");
  // Both entries were trimmed before, so spaces around them make no difference.
  if (password != confirmation) return ShowTipByKey("Login_error3");
  RememberLogin(account, password);
}

void LoginView::OpenNameView() {
  ShowPart(view.Namepart);
  const bool tellsStory = Main::Instance()->isOpenGuide && Main::Instance()->isOpenGuideAnim;
  // The index past the end skips the story and hides its mask, text and figures at once.
  ShowStoryScene(tellsStory ? 0 : std::size(kOpeningStory));
}

// One past the last scene ends the story.
void LoginView::ShowStoryScene(size_t scene) {
  const bool isTelling = scene < std::size(kOpeningStory);
  view.LoginMask->SetActive(isTelling);
  view.LoginText->SetActive(isTelling);
  // The counter matches one figure at most; past the last scene it matches none, which hides all
  // three.
  for (size_t i = 0; const auto& figure : {view.LoginSpine1, view.LoginSpine2, view.LoginSpine3}) {
    figure->SetActive(i++ == scene);
  }
  if (!isTelling) return;
  view.LoginText->Show(Config().GetConfiguration(kOpeningStory[scene].textRow)->Ids1);
  // Each scene schedules the next. The three last 4, 6.3 and 5.3 seconds, so after 15.6 seconds
  // the call with index 3 clears the mask.
  TimeHelper::Invoke({this, [this, scene] { ShowStoryScene(scene + 1); }}, kOpeningStory[scene].seconds);
}

// Removes inner spaces too: " An na " becomes "Anna".
std::string LoginView::TypedName() const { return ReplaceAll(Trimmed(view.InputUserName), " ", ""); }

void LoginView::DrawRandomName() {
  view.InputUserName->SetText(Config().GetRandomName());
  Preferences::SetString("nickname", TypedName());
}

// The server checks the same in the same order, and keeps the name composed as it is sent.
void LoginView::ConfirmName() {
  const std::string name = NormalForm(TypedName());
  if (name.empty()) return ShowTipByKey("Login_error2");
  // The length is taken after normalizing, so a letter typed with a separate accent counts once if
  // a composed form exists. A character outside the basic plane counts as two, so four of them
  // make 8 and are refused.
  if (Utf16Length(name) > kLongestName) return ShowTipByKey("Login_error5");
  // True lets the name through.
  const bool isClean = Config().IsPingbizi(name);
  if (!isClean) return ShowTipByKey("Login_error4");
  if (!IsVisibleWord(name)) return ShowTipByKey("Login_error6");
  Preferences::SetString("nickname", name);
  RegisterHelper::CreateRole(name);
}

}  // namespace gw
