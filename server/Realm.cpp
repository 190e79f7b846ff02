#include "server/Realm.h"

#include <ctime>

#include "proto/Wire.h"
#include "server/Lifecycle.h"
#include "server/Player.h"
#include "server/Refusal.h"
#include "server/Registry.h"
#include "server/ServerLog.h"
#include "server/store/Secrets.h"

namespace gw::server {
namespace {

constexpr int kMaxNickNameLength = 6;
// What a gate token made for a refused web login may stand for, by its number. Tokens given out keep their numbers,
// so a new reason goes at the end.
constexpr std::array<std::string_view, 4> kWebRefusals = {LoginTurns::kTooManyTries, LoginTurns::kBusy, kDiskFull,
                                                          LoginTurns::kLoginUnderWay};

template <pb::Answer Answer>
std::string AnswerFrame(const pb::Message& request, Answer answer) {
  answer.rpcId = request.GetStatus().rpcId;
  return pb::WriteFrame(answer);
}

std::string AnswerFrame(pb::Message& answer, const pb::Status& status) {
  answer.SetStatus(status);
  return pb::WriteFrame(answer.opcode, pb::Encode(answer.View()));
}

std::vector<int> VersionNumbers(std::string_view version) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(version, '.')) numbers.push_back(TryParseInt(piece).value_or(0));
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

int LocalUtcOffset(time_t now) {
  tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

// Others read the name in rankings and battles, so it is stored only when every character shows as itself.
void RequireShownName(std::string_view name) { Require(IsVisibleWord(name), "昵称中含有不能显示的字符"); }

Account EmptyAccount(int64_t userid, const std::string& nickName) {
  return {.base = pb::PlayerBaseDataServer{.userid = userid, .nickName = nickName}};
}

// Pushes and other answers leave the skill points out: only a login tells the client its balance.
pb::PlayerBaseDataServer BaseWithSkillPoints(const Player& player) {
  pb::PlayerBaseDataServer base = player.base;
  base.skillPoint = player.TimesDone(kSkillPoints);
  return base;
}

// Before the data folder is looked at, so that a content folder without tables is refused before anything is locked.
std::unique_ptr<ConfigManager> ReadTables(const std::filesystem::path& contentDir) {
  auto tables = std::make_unique<ConfigManager>();
  tables->LoadFolder(contentDir / "tables");
  return tables;
}

}  // namespace

Realm::Realm(const ServerOptions& options)
    : options(options),
      tables(ReadTables(options.contentDir)),
      store(options.dataDir),
      random(options.seed ? *options.seed : std::random_device()()) {
  store.MakeStandings([this](const Account& account) { Rank(account); });
}

Realm::~Realm() = default;

int64_t Realm::Now() const { return stoppedAt != 0 ? stoppedAt.load() : std::time(nullptr); }

WebAnswer Realm::WebLogin(const Credentials& credentials) try {
  const std::optional<int64_t> userid = Authenticate(credentials);
  if (!userid) return {RandomToken()};
  const std::scoped_lock lock(mutex);
  auto transaction = store.Begin();
  std::string token = store.IssueToken(*userid);
  transaction.Commit();
  return {std::move(token)};
} catch (const Refusal& refusal) {
  return RefusedWebLogin(refusal.what());
} catch (const DiskFull& failure) {
  WriteLog("server: a web login failed: {}", failure.what());
  return RefusedWebLogin(kDiskFull);
}

WebAnswer Realm::RefusedWebLogin(std::string_view reason) const {
  const auto found = std::ranges::find(kWebRefusals, reason);
  if (found == kWebRefusals.end()) throw std::logic_error("a web login refused for no known reason");
  return {refusalTokens.Issue(found - kWebRefusals.begin()), std::string(reason)};
}

// A hash takes long by design, so it is made and checked outside the lock, where a flood of logins holds up no player.
// The name is admitted before the store is asked, so that one refused for its failures costs neither a hash nor a
// look-up.
std::optional<int64_t> Realm::Authenticate(const Credentials& credentials) {
  if (credentials.name.empty() || credentials.password.empty()) return std::nullopt;
  LoginTurns::Attempt attempt = turns.Admit(credentials.kind, credentials.name);
  const auto known = [&] {
    const std::scoped_lock lock(mutex);
    return store.FindPasswordHash(credentials);
  }();
  attempt.AwaitTurn(known.has_value());
  if (known) {
    const bool matches = PasswordMatches(credentials.password, known->passwordHash);
    attempt.Record(matches);
    return matches ? std::optional(known->userid) : std::nullopt;
  }
  const std::string hash = HashPassword(credentials.password, options.cheapPasswordHashes);
  const std::scoped_lock lock(mutex);
  // Nothing when another login took the name meanwhile, with a password that this one has not been checked against.
  return store.AddLogin(credentials, hash);
}

Reply Realm::Serve(Caller& caller, pb::Message& request) try {
  const std::scoped_lock lock(mutex);
  auto transaction = store.Begin();
  Reply reply = Dispatch(caller, request);
  transaction.Commit();
  return reply;
} catch (const Refusal& refusal) {
  return Refuse(request, refusal.code, refusal.what());
} catch (const DiskFull& failure) {
  WriteLog("server: {} failed: {}", request.typeName, failure.what());
  // Of a refused gate login the client shows the text only when the code says that the login was refused.
  const bool isGate = request.opcode == pb::C2G_LoginGateGame::opcode;
  return Refuse(request, isGate ? ErrorCode::ERR_AccountOrPasswordError : kRefused, kDiskFull);
} catch (const std::exception& failure) {
  // Most often the request named a row that no table has.
  WriteLog("server: {} failed: {}", request.typeName, failure.what());
  return Refuse(request, kRefused, "服务器无法处理该请求");
}

Reply Realm::Refuse(const pb::Message& request, int code, std::string_view text) {
  return {AnswerFrame(*pb::Message::Create(request.opcode + 1), {request.GetStatus().rpcId, code, std::string(text)})};
}

Reply Realm::Dispatch(Caller& caller, pb::Message& request) {
  if (request.opcode == pb::C2G_LoginGateGame::opcode) return LogIn(caller, request);
  Require(caller.userid != 0, "请先登录");
  if (request.opcode == pb::C2G_HeartBeat::opcode) return {AnswerFrame(request, pb::G2C_HeartBeat{})};
  if (request.opcode == pb::C2G_CreateRole::opcode) return CreateRole(caller, request);

  const auto& handlers = Registry::Instance().handlers;
  const auto handler = handlers.find(request.opcode);
  Require(handler != handlers.end(), "该功能暂未开放");
  Player player = Open(caller.userid);
  const std::unique_ptr<pb::Message> answer = handler->second.run(player, request);
  Save(player);
  return {AnswerFrame(*answer, request.GetStatus()), player.PushFrames(), handler->second.pushes};
}

Reply Realm::LogIn(Caller& caller, pb::Message& request) {
  const auto& login = request.As<pb::C2G_LoginGateGame>();
  caller = {};
  Require(VersionNumbers(login.version) >= VersionNumbers(options.oldestClientVersion), "当前版本号过低",
          ErrorCode::ERR_DBException);
  if (const auto reason = refusalTokens.ReasonOf(login.token)) {
    throw Refusal(kWebRefusals.at(*reason), ErrorCode::ERR_AccountOrPasswordError);
  }
  const auto admission = store.RedeemToken(login.token);
  Require(admission.has_value(), "账号或密码错误", ErrorCode::ERR_AccountOrPasswordError);
  const Caller admitted{admission->userid, Digest(login.token)};

  std::optional<Account> account = store.Load(admitted.userid);
  if (!account) {
    caller = admitted;
    return Refuse(request, ErrorCode::ERR_NotNickUser, "请先创建角色");
  }
  Player player = Open(*std::move(account));
  // A client that reconnects does not reload its shop, so it has to learn of a day change from its next sync.
  EnterGame(player, admission->isReconnect);
  Save(player);
  caller = admitted;
  caller.hasRole = true;

  const pb::PlayerPVPBaseData identity{player.base.userid, player.base.nickName, player.base.portrait};
  const pb::CaptiveData noLord{.playerPVPInfo = pb::PlayerPVPBaseData{}};
  return {AnswerFrame(request, pb::G2C_LoginGateGame{.playerBase = BaseWithSkillPoints(player),
                                                     .oneEventList = player.account.events,
                                                     .serverTime = player.clock.now,
                                                     .playerPvpData = pb::PlayerPVPData{identity, noLord},
                                                     .skillBook = player.account.skillBook,
                                                     .troops = player.account.troops})};
}

// Only the name is taken from the request, so that no client can choose its own fortune. It is kept composed, and
// its length is that of the name kept.
Reply Realm::CreateRole(Caller& caller, pb::Message& request) {
  const std::string name = NormalForm(request.As<pb::C2G_CreateRole>().playerBase.Ensure().nickName);
  Require(!store.Load(caller.userid), "该账号已有角色", ErrorCode::ERR_AccountAlreadyRegister);
  Require(!name.empty() && Utf16Length(name) <= kMaxNickNameLength && tables->IsPingbizi(name), "该昵称不可用");
  RequireShownName(name);
  Require(!store.IsNickNameTaken(name), "该昵称已被使用", ErrorCode::ERR_NickAlreadyRegister);

  Player player = Open(EmptyAccount(caller.userid, name));
  StartRole(player);
  Save(player);
  caller.hasRole = true;
  return {AnswerFrame(request, pb::G2C_CreateRole{.playerBase = BaseWithSkillPoints(player),
                                                  .serverTime = player.clock.now,
                                                  .skillBook = player.account.skillBook,
                                                  .troops = player.account.troops})};
}

std::string Realm::Edit(int64_t userid, const std::function<void(Player&)>& change) {
  const std::scoped_lock lock(mutex);
  auto transaction = store.Begin();
  Player player = Open(userid);
  change(player);
  Save(player);
  std::string pushes = player.PushFrames();
  transaction.Commit();
  return pushes;
}

int64_t Realm::UseridOf(std::string_view name) {
  const std::scoped_lock lock(mutex);
  const std::optional<int64_t> typed = store.FindLogin(name, Credentials::kTyped);
  return typed ? *typed : store.FindLogin(name, Credentials::kChannel).value_or(0);
}

int64_t Realm::Prepare(const PreparedAccount& wanted) {
  const std::string nickName = NormalForm(wanted.nickName);
  RequireShownName(nickName);
  const int64_t userid = Authenticate({wanted.name, wanted.password}).value();
  const std::scoped_lock lock(mutex);
  auto transaction = store.Begin();
  Player player = Open(EmptyAccount(userid, nickName));
  StartRole(player);
  PrepareRole(player, wanted);
  Save(player);
  transaction.Commit();
  return userid;
}

Player Realm::Open(Account account) {
  const int64_t now = Now();
  return {std::move(account), *tables, {now, options.utcOffset.value_or(LocalUtcOffset(now))}, random, store};
}

Player Realm::Open(int64_t userid) {
  std::optional<Account> account = store.Load(userid);
  Require(account.has_value(), "请先创建角色", ErrorCode::ERR_NotNickUser);
  return Open(*std::move(account));
}

void Realm::Save(Player& player) {
  player.Settle();
  store.Save(player.account);
  Rank(player.account);
}

// A record that a board cannot read keeps its role off that board alone, so that its owner still plays and the
// others still start and rank; once the record is mended, the next save ranks the role again.
void Realm::Rank(const Account& account) {
  for (const auto& [board, hook] : Registry::Instance().boards) {
    std::optional<Standing> standing;
    try {
      standing = hook(account);
    } catch (const pb::DecodeError& failure) {
      WriteLog("server: a record of account {} ({}) is damaged: {}; it is left off ranking board {}",
               account.base->userid, account.base->nickName, failure.what(), board);
    }
    store.Rank(board, account.base->userid, standing);
  }
}

}  // namespace gw::server
