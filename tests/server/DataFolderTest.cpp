#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <linux/fs.h>
#include <poll.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "server/store/Database.h"
#include "server/store/FolderLock.h"
#include "server/store/OwnFiles.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ScratchFolder.h"

namespace gw::server {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;

// Ids that no user or group of the system has.
constexpr uid_t kUserOfNoOne = 54321;
constexpr gid_t kGroupOfNoOne = 54321;
// The links that the kernel follows in one path.
constexpr int kMostLinks = 40;

// Whether the group lists no member and is no other user's own, as the system's lists of users and groups say.
bool IsOwnersAlone(gid_t gid) {
  const group* entry = getgrgid(gid);
  const passwd* owner = getpwuid(geteuid());
  if (!entry || !owner) return false;
  const std::string ownerName = owner->pw_name;
  for (char* const* member = entry->gr_mem; *member; ++member) {
    if (*member != ownerName) return false;
  }
  bool alone = true;
  setpwent();
  while (const passwd* user = getpwent()) alone = alone && (user->pw_gid != gid || user->pw_uid == geteuid());
  endpwent();
  return alone;
}

// Of "127.0.0.1:port", or of a web address that ends so.
uint16_t PortOf(const std::string& address) {
  return static_cast<uint16_t>(ParseInt(address.substr(address.rfind(':') + 1)));
}

// A connection that has asked something, to see whether it is answered.
class Asker {
 public:
  Asker(const std::string& address, std::string_view request)
      : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in loopback{AF_INET, htons(PortOf(address)), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback), 0) << strerror(errno);
    EXPECT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
  }
  Asker(const Asker&) = delete;
  ~Asker() { close(socket); }

  // Whether some of an answer comes within that time; a connection closed unanswered brings none.
  bool IsAnswered(int milliseconds) const {
    pollfd wait{.fd = socket, .events = POLLIN};
    char byte = 0;
    return poll(&wait, 1, milliseconds) == 1 && recv(socket, &byte, 1, MSG_PEEK) == 1;
  }

 private:
  int socket;
};

class ServerDataFolder : public ServerTest {
 protected:
  std::filesystem::path Database() const { return folder.path / "accounts.sqlite"; }
  perms Mode() const { return std::filesystem::status(Database()).permissions(); }
  static mode_t ModeOf(const std::filesystem::path& file) {
    return static_cast<mode_t>(std::filesystem::status(file).permissions() & perms::mask);
  }

  // As an earlier version left its folder: others may read it and the database, and it holds no lock or journal.
  void LeaveAsAnEarlierVersion() {
    server.emplace(Options(folder.path));
    server->Prepare({.kind = Kind::Fresh});
    server.reset();
    std::filesystem::remove(folder.path / "lock");
    ASSERT_EQ(chmod(folder.path.c_str(), 0755), 0);
    ASSERT_EQ(chmod(Database().c_str(), 0644), 0);
  }

  const ScratchFolder folder;
};

// The owner may have chosen to share the file with a group, or to keep it from being written.
TEST_F(ServerDataFolder, ANewDatabaseIsTheOwnersAloneAndAnOldOneKeepsItsMode) {
  // Whatever the umask, and its journals too; and so are the data folder and the folder that it is made in.
  for (const mode_t mask : {0022, 0, 0277}) {
    for (const char* file : {"accounts.sqlite", "accounts.sqlite-wal", "accounts.sqlite-shm"}) {
      std::filesystem::remove(folder.path / file);
    }
    const std::filesystem::path made = folder.path / "made", data = made / "data";
    std::filesystem::remove_all(made);
    const mode_t before = umask(mask);
    server.emplace(Options(folder.path));
    server->Prepare({.kind = Kind::Fresh});
    EXPECT_NO_THROW(LocalServer{Options(data)});
    umask(before);
    for (const char* file : {"accounts.sqlite", "accounts.sqlite-wal", "accounts.sqlite-shm"}) {
      EXPECT_EQ(std::filesystem::status(folder.path / file).permissions(), perms::owner_read | perms::owner_write)
          << file << " under the umask " << mask;
    }
    for (const auto& each : {made, data}) {
      EXPECT_EQ(std::filesystem::status(each).permissions(), perms::owner_all) << each << " under the umask " << mask;
    }
    server.reset();
  }

  // Shared with a group of the owner's alone it stays so; on some systems the user nobody's group holds others, and
  // then the group's bit is taken away.
  constexpr perms kOwners = perms::owner_read | perms::owner_write;
  constexpr perms kShared = kOwners | perms::group_read;
  std::filesystem::permissions(Database(), kShared);
  server.emplace(Options(folder.path));
  Peer player(*server);
  EXPECT_EQ(LogIn(player, GateToken()).error, 0);
  EXPECT_EQ(Mode(), IsOwnersAlone(getegid()) ? kShared : kOwners);
}

// Whoever may write the folder or a file of it may move the accounts away, or plant a database of their own whose
// journals show the password hashes to all. Nothing in a refused folder is made.
TEST_F(ServerDataFolder, AFolderDatabaseOrJournalThatAnotherUserOwnsOrMayWriteIsRefusedNamingItsMode) {
  const passwd* nobody = getpwnam("nobody");
  ASSERT_TRUE(nobody) << "The tests need the user nobody.";
  struct Case {
    const char* file;  // Empty for the folder.
    mode_t mode;
    std::optional<uid_t> owner = std::nullopt;
    std::optional<gid_t> group = std::nullopt;
  };
  const Case cases[] = {
      {"", 0777},
      {"", 0702},
      {"", 0770, std::nullopt, nobody->pw_gid},
      {"", 0700, nobody->pw_uid},
      {"", 0770, std::nullopt, kGroupOfNoOne},
      {"lock", 0666},
      {"accounts.sqlite", 0666},
      {"accounts.sqlite", 0620, std::nullopt, nobody->pw_gid},
      {"accounts.sqlite", 0600, nobody->pw_uid},
      {"accounts.sqlite", 0660, std::nullopt, kGroupOfNoOne},
      {"accounts.sqlite-wal", 0602},
      {"accounts.sqlite-shm", 0666},
      {"accounts.sqlite-journal", 0660, std::nullopt, nobody->pw_gid},
  };
  server.emplace(Options(folder.path));
  server->Prepare({.kind = Kind::Fresh});
  server.reset();
  const std::string stored = ReadFile(Database()).value();
  for (const Case& test : cases) {
    if ((test.owner || test.group) && geteuid() != 0) continue;  // Only root may give a file away.
    const std::filesystem::path file = *test.file ? folder.path / test.file : folder.path;
    for (const char* journal : {"accounts.sqlite-wal", "accounts.sqlite-shm", "accounts.sqlite-journal", "lock"}) {
      std::filesystem::remove(folder.path / journal);
    }
    if (!std::filesystem::exists(file)) WriteFileAtomically(file, "");
    // A folder that others may read, which a start would make private: a refused one keeps its mode.
    const mode_t folderMode = *test.file ? 0755 : test.mode;
    ASSERT_EQ(chmod(folder.path.c_str(), folderMode), 0);
    ASSERT_EQ(chown(file.c_str(), test.owner.value_or(geteuid()), test.group.value_or(getegid())), 0);
    ASSERT_EQ(chmod(file.c_str(), test.mode), 0);
    EXPECT_THAT([&] { LocalServer refused(Options(folder.path)); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr(fmt::format("{} (mode {:04o}) ", file.string(), test.mode))))
        << file << " of mode " << std::oct << test.mode;
    EXPECT_EQ(ReadFile(Database()), stored);
    EXPECT_EQ(std::filesystem::status(folder.path).permissions() & perms::mask, static_cast<perms>(folderMode))
        << file << " of mode " << std::oct << test.mode;
    if (test.file != std::string_view("lock")) EXPECT_FALSE(std::filesystem::exists(folder.path / "lock")) << file;
    ASSERT_EQ(chown(file.c_str(), geteuid(), getegid()), 0);
    ASSERT_EQ(chmod(file.c_str(), *test.file ? 0600 : 0700), 0);
    ASSERT_EQ(chmod(folder.path.c_str(), 0700), 0);
  }
  EXPECT_NO_THROW(LocalServer(Options(folder.path)).Read());
}

// Whoever may write a folder above the data folder may move the data folder away with every account in it, unless
// the folder is sticky, as /tmp is. So the server refuses such a folder, as the embedded server refuses a client's
// data folder that an earlier version made under umask 0.
TEST_F(ServerDataFolder, AFolderAboveThatOthersMayWriteIsRefusedUnlessItIsSticky) {
  const std::filesystem::path above = folder.path / "shared";
  const std::filesystem::path data = above / "server";
  std::filesystem::create_directories(data);
  ASSERT_EQ(chmod(data.c_str(), 0700), 0);
  for (const mode_t mode : {0777, 0773}) {
    ASSERT_EQ(chmod(above.c_str(), mode), 0);
    EXPECT_THAT(
        [&] { LocalServer refused(Options(data)); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("{} (mode {:04o}) ", above.string(), mode))));
    EXPECT_FALSE(std::filesystem::exists(data / "lock"));
  }
  ASSERT_EQ(chmod(above.c_str(), 01777), 0);
  EXPECT_NO_THROW(LocalServer started(Options(data)));
}

// A folder given by mistake, as the root folder is when an unset variable stands before a slash, or a home folder, is
// not the server's to make private: one that others may read is narrowed only when it holds the server's files alone,
// as a folder of an earlier version does. A private one may hold anything.
TEST_F(ServerDataFolder, AFolderThatOthersMayReadIsMadePrivateOnlyWhenItHoldsTheServersFilesAlone) {
  const std::filesystem::path data = folder.path / "data";
  struct Case {
    mode_t mode;
    std::vector<const char*> others;  // What the folder holds besides an earlier version's database.
    bool starts;
  };
  const Case cases[] = {
      {0755, {"notes.txt"}, false},
      {0705, {"photos/"}, false},
      {0755, {".profile", "bin/", "etc/", "home/"}, false},
      {0755, {}, true},
      {0700, {"notes.txt", "photos/"}, true},
  };
  for (const Case& test : cases) {
    std::filesystem::remove_all(data);
    server.emplace(Options(data));
    const int64_t userid = server->Prepare({.kind = Kind::Fresh});
    server.reset();
    std::filesystem::remove(data / "lock");
    for (const std::string other : test.others) {
      if (other.ends_with('/')) {
        std::filesystem::create_directory(data / other);
      } else {
        WriteFileAtomically(data / other, "keep me");
      }
    }
    ASSERT_EQ(chmod(data.c_str(), test.mode), 0);
    const auto listing = [&] {
      std::set<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(data)) names.insert(entry.path().filename());
      return names;
    };
    const std::set<std::string> before = listing();
    const std::string shown = fmt::format("{:o} holding {}", test.mode, fmt::join(test.others, " "));
    if (test.starts) {
      ASSERT_NO_THROW(server.emplace(Options(data))) << shown;
      EXPECT_EQ(server->Read().base->userid, userid) << shown;
      // The group's bits are kept where the group is the owner's alone.
      const mode_t made = test.mode & (IsOwnersAlone(getegid()) ? 0770 : 0700);
      EXPECT_EQ(std::filesystem::status(data).permissions() & perms::mask, static_cast<perms>(made)) << shown;
      server.reset();
      continue;
    }
    const std::string first =
        std::string(test.others.front()).substr(0, std::string_view(test.others.front()).find('/'));
    EXPECT_THAT([&] { LocalServer refused(Options(data)); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                    fmt::format("{} (mode {:04o}) may be read by other users and holds what is not the server's ({}",
                                data.string(), test.mode, first))))
        << shown;
    EXPECT_EQ(std::filesystem::status(data).permissions() & perms::mask, static_cast<perms>(test.mode)) << shown;
    EXPECT_EQ(listing(), before) << shown;
  }
}

// A link on the way that another user can change, or a folder above that another user owns, lets them lead the path
// to a folder of their choosing: an empty one, so that every role seems lost, or one of the server user's that the
// start would then change. Such a path is refused, and nothing is made or changed; a link of the server user's that
// nobody else can change is followed.
TEST_F(ServerDataFolder, APathThatAnotherUserCouldLeadElsewhereIsRefusedAndItsTargetLeftAsItWas) {
  const std::filesystem::path target = folder.path / "target";
  std::filesystem::create_directory(target);
  ASSERT_EQ(chmod(target.c_str(), 0755), 0);
  WriteFileAtomically(target / "notes.txt", "keep me");
  // One that the server would take and make private.
  const std::filesystem::path taken = folder.path / "taken";
  std::filesystem::create_directory(taken);
  ASSERT_EQ(chmod(taken.c_str(), 0755), 0);
  const auto folderOf = [&](const char* name, mode_t mode, std::optional<uid_t> owner = std::nullopt) {
    const std::filesystem::path made = folder.path / name;
    std::filesystem::create_directory(made);
    EXPECT_EQ(chmod(made.c_str(), mode), 0);
    if (owner) EXPECT_EQ(chown(made.c_str(), *owner, -1), 0);
    return made;
  };
  // An access list that lets a user of no one write: the owner's, that user's, the group's, their most, the others'.
  const auto entry = [](uint16_t tag, uint16_t perm, uint32_t id = UINT32_MAX) {
    return std::string{char(tag), char(tag >> 8), char(perm),     char(perm >> 8),
                       char(id),  char(id >> 8),  char(id >> 16), char(id >> 24)};
  };
  const std::string kOtherMayWrite = std::string{2, 0, 0, 0} + entry(0x01, 7) + entry(0x02, 7, kUserOfNoOne) +
                                     entry(0x04, 5) + entry(0x10, 7) + entry(0x20, 5);
  const auto linkIn = [&](const std::filesystem::path& holder, std::optional<uid_t> owner = std::nullopt,
                          const std::filesystem::path& to = {}) {
    const std::filesystem::path link = holder / "data";
    std::filesystem::create_directory_symlink(to.empty() ? target : to, link);
    if (owner) EXPECT_EQ(lchown(link.c_str(), *owner, -1), 0);
    return link;
  };
  // The first of `count` links in a folder of their own, each to the next, the last to the target.
  const auto chainOf = [&](const char* name, int count) {
    const auto chain = folderOf(name, 0700);
    std::filesystem::create_directory_symlink(target, chain / std::to_string(count));
    for (int link = count - 1; link >= 1; --link) {
      std::filesystem::create_directory_symlink(std::to_string(link + 1), chain / std::to_string(link));
    }
    return chain / "1";
  };
  const auto setAccessList = [&](const std::filesystem::path& file) {
    return setxattr(file.c_str(), "system.posix_acl_access", kOtherMayWrite.data(), kOtherMayWrite.size(), 0) == 0;
  };
  const bool keepsAccessLists = setAccessList(folderOf("probe", 0700)) || (errno != ENOTSUP && errno != EOPNOTSUPP);
  const bool isRoot = geteuid() == 0;  // Only root may give a file away.
  struct Case {
    const char* what;
    std::function<std::pair<std::filesystem::path, std::string>()> make;  // The data folder and the refusal.
    bool runs = true;
  };
  const Case cases[] = {
      {"a link in a folder that others may write",
       [&] {
         const auto open = folderOf("open", 0777);
         return std::pair(linkIn(open), fmt::format("{} (mode 0777) may be written by other users", open.string()));
       }},
      {"a folder to be made in one that others may write",
       [&] {
         const auto open = folderOf("open-above", 0777);
         return std::pair(open / "new" / "data", fmt::format("{} (mode 0777) may be written", open.string()));
       }},
      {"a folder above that another user may write through its access list",
       [&] {
         const auto listed = folderOf("listed", 0755);
         EXPECT_TRUE(setAccessList(listed)) << strerror(errno);
         return std::pair(listed / "data", fmt::format("{} (mode 0775) may be written", listed.string()));
       },
       keepsAccessLists},
      {"the server user's own link in a sticky folder, which another may have moved there",
       [&] {
         const auto link = linkIn(folderOf("sticky-own", 01777), std::nullopt, taken);
         return std::pair(link, fmt::format("{} is a link in a folder that others may write", link.string()));
       }},
      {"more links than the kernel would follow",
       [&] {
         const auto chain = chainOf("chain", kMostLinks + 1);
         return std::pair(chain, fmt::format("{} passes through too many links", chain.string()));
       }},
      {"a loop of links",
       [&] {
         const auto loop = folderOf("loop", 0700);
         std::filesystem::create_directory_symlink("there", loop / "here");
         std::filesystem::create_directory_symlink("here", loop / "there");
         return std::pair(loop / "here" / "data",
                          fmt::format("{} passes through too many links", (loop / "here" / "data").string()));
       }},
      {"another user's link in a sticky folder",
       [&] {
         const auto link = linkIn(folderOf("sticky", 01777), kUserOfNoOne);
         return std::pair(link, fmt::format("{} is a link of user {}", link.string(), kUserOfNoOne));
       },
       isRoot},
      {"another user's link in a private folder",
       [&] {
         const auto link = linkIn(folderOf("private", 0700), kUserOfNoOne);
         return std::pair(link, fmt::format("{} is a link of user {}", link.string(), kUserOfNoOne));
       },
       isRoot},
      {"a folder above that another user owns",
       [&] {
         const auto theirs = folderOf("theirs", 0755, kUserOfNoOne);
         return std::pair(linkIn(theirs),
                          fmt::format("{} (mode 0755) belongs to user {}", theirs.string(), kUserOfNoOne));
       },
       isRoot},
  };
  for (const Case& test : cases) {
    if (!test.runs) continue;
    const auto [data, refusal] = test.make();
    EXPECT_THAT([&] { LocalServer refused(Options(data)); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(refusal)))
        << test.what;
    EXPECT_EQ(std::filesystem::status(target).permissions(), static_cast<perms>(0755)) << test.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target), {}), 1) << test.what;
    EXPECT_FALSE(std::filesystem::exists(folder.path / "open-above" / "new")) << test.what;
    EXPECT_EQ(std::filesystem::status(taken).permissions(), static_cast<perms>(0755)) << test.what;
    EXPECT_TRUE(std::filesystem::is_empty(taken)) << test.what;
  }

  // The server user's own links where nobody else can change them, relative ones too, and as many in a row as the
  // kernel follows. The target holds a file of the user's, so it has to be private.
  ASSERT_EQ(chmod(target.c_str(), 0700), 0);
  const std::filesystem::path followed[] = {linkIn(folderOf("own", 0700)),
                                            linkIn(folderOf("own-relative", 0700), std::nullopt, "../target"),
                                            chainOf("as-many-as-the-kernel-follows", kMostLinks)};
  for (const auto& data : followed) {
    ASSERT_NO_THROW(server.emplace(Options(data))) << data;
    server->Prepare({.kind = Kind::Fresh});
    server.reset();
    EXPECT_TRUE(std::filesystem::is_regular_file(target / "accounts.sqlite")) << data;
    for (const char* file : {"accounts.sqlite", "accounts.sqlite-wal", "accounts.sqlite-shm", "lock"}) {
      std::filesystem::remove(target / file);
    }
  }
}

// Once checked, the folder is where the server works, whatever becomes of its path: here it is moved away, and an
// empty one is put in its place, before the database is opened, or after it and before the first write, which makes
// the journals.
TEST_F(ServerDataFolder, TheFilesAreMadeInTheFolderCheckedWhateverBecomesOfItsPath) {
  const std::filesystem::path data = folder.path / "data", moved = folder.path / "moved";
  const auto moveAway = [&] {
    std::filesystem::rename(data, moved);
    std::filesystem::create_directory(data);
  };
  for (const bool isOpenFirst : {false, true}) {
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(moved);
    std::vector<std::string> files = gw::server::Database::FilesOf("accounts.sqlite");
    files.emplace_back(FolderLock::kFile);
    const DataFolder checked(data, files);
    if (!isOpenFirst) moveAway();
    {
      const FolderLock lock(checked);
      gw::server::Database database(checked, "accounts.sqlite");
      if (isOpenFirst) moveAway();
      database.Run("CREATE TABLE kept (x INTEGER)");
      for (const char* file : {"lock", "accounts.sqlite", "accounts.sqlite-wal"}) {
        EXPECT_TRUE(std::filesystem::exists(moved / file)) << file << isOpenFirst;
      }
      EXPECT_TRUE(std::filesystem::is_empty(data)) << isOpenFirst;
    }
    EXPECT_FALSE(
        gw::server::Database(moved / "accounts.sqlite").Run("SELECT 1 FROM pragma_table_info('kept')").empty());
  }
}

// What others may only read is made the owner's, and the log says so. A group that the system cannot list may hold
// anybody.
TEST_F(ServerDataFolder, AFolderDatabaseOrJournalThatOthersMayReadIsMadeTheOwnersAlone) {
  const passwd* nobody = getpwnam("nobody");
  ASSERT_TRUE(nobody);
  ASSERT_FALSE(getgrgid(kGroupOfNoOne));
  struct Case {
    const char* file;  // Empty for the folder.
    mode_t mode, made;
    std::optional<gid_t> group = std::nullopt;
  };
  const Case cases[] = {
      {"", 0705, 0700},
      {"", 0750, 0700, nobody->pw_gid},
      {"", 0750, 0700, kGroupOfNoOne},
      {"lock", 0604, 0600},
      {"accounts.sqlite", 0604, 0600},
      {"accounts.sqlite", 0644, 0600, nobody->pw_gid},
      {"accounts.sqlite", 0640, 0600, kGroupOfNoOne},
      {"accounts.sqlite-wal", 0604, 0600},
  };
  server.emplace(Options(folder.path));
  server->Prepare({.kind = Kind::Fresh});
  server.reset();
  for (const Case& test : cases) {
    if (test.group && geteuid() != 0) continue;
    const std::filesystem::path file = *test.file ? folder.path / test.file : folder.path;
    // As a server that was stopped leaves them: SQLite itself would give an empty journal the database's mode.
    if (!std::filesystem::exists(file)) WriteFileAtomically(file, std::string(32, '\0'));
    ASSERT_EQ(chown(file.c_str(), geteuid(), test.group.value_or(getegid())), 0);
    ASSERT_EQ(chmod(file.c_str(), test.mode), 0);
    testing::internal::CaptureStderr();
    server.emplace(Options(folder.path));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ((std::filesystem::status(file).permissions() & perms::mask), static_cast<perms>(test.made))
        << file << " of mode " << std::oct << test.mode;
    if (test.made == test.mode) {
      EXPECT_THAT(log, testing::Not(HasSubstr(file.string() + " had mode")));
    } else if (std::string_view(test.file) == "lock") {
      // A new file takes its place, which nobody else has open.
      EXPECT_THAT(log, HasSubstr(fmt::format("server: {} had mode {:04o}, which let other users open it; it is now a "
                                             "new file of mode 0600",
                                             file.string(), test.mode)));
    } else {
      EXPECT_THAT(log,
                  HasSubstr(fmt::format("server: {} had mode {:04o}, which let other users read it; it is now {:04o}",
                                        file.string(), test.mode, test.made)));
    }
    Peer player(*server);
    EXPECT_EQ(LogIn(player, GateToken()).error, 0);
    // The journals that SQLite made as it opened the database took its mode, and are made the owner's too.
    for (const char* journal : {"accounts.sqlite-wal", "accounts.sqlite-shm"}) {
      EXPECT_EQ(std::filesystem::status(folder.path / journal).permissions() & (perms::group_all | perms::others_all),
                perms::none)
          << journal << " beside " << file << " of mode " << std::oct << test.mode;
    }
    server.reset();
    if (!std::filesystem::exists(file)) continue;  // SQLite removes its journal at the end.
    ASSERT_EQ(chown(file.c_str(), geteuid(), getegid()), 0);
    ASSERT_EQ(chmod(file.c_str(), *test.file ? 0600 : 0700), 0);
  }
}

// SQLite holds locks on its files for as long as it has them open, and a process loses all of its locks on a file
// when it closes any descriptor of it. Had the start looked at the files that way once SQLite had opened them, another
// program on the database would take itself for the only one there and could remove the journal that the server
// still writes. A reader of the shared memory keeps a read lock on its byte 128. The files are left readable by others
// from a start before, so that this start makes them the owner's while SQLite has them open.
TEST_F(ServerDataFolder, TheLocksThatTheDatabaseHoldsOnItsFilesStayWhileTheServerRuns) {
  ServerProcess(folder.path).Kill();
  for (const char* file : {"accounts.sqlite", "accounts.sqlite-shm"}) {
    ASSERT_EQ(chmod((folder.path / file).c_str(), 0604), 0) << file;
  }
  const ServerProcess process(folder.path);
  const int memory = open((folder.path / "accounts.sqlite-shm").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(memory, 0) << strerror(errno);
  struct flock probe{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 128, .l_len = 1};
  ASSERT_EQ(fcntl(memory, F_GETLK, &probe), 0) << strerror(errno);
  close(memory);
  EXPECT_EQ(probe.l_type, F_RDLCK);
  EXPECT_EQ(probe.l_pid, process.Pid());
  EXPECT_EQ(std::filesystem::status(folder.path / "accounts.sqlite-shm").permissions() & perms::mask,
            perms::owner_read | perms::owner_write);
}

// Two servers on one database would each overwrite what the other saved.
TEST_F(ServerDataFolder, ASecondServerOnTheFolderIsRefusedAndToldWhoHoldsIt) {
  server.emplace(Options(folder.path));
  const std::string holder = fmt::format("process {}", getpid());
  EXPECT_THAT(
      [&] { LocalServer second(Options(folder.path)); },
      testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr(folder.path.string()), HasSubstr(holder))));

  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gravelwyn-server";
  FILE* output = popen(
      fmt::format("'{}' --data-dir '{}' --token t --pay-secret s 2>&1", program.string(), folder.path.string()).c_str(),
      "r");
  char line[512] = {};
  EXPECT_TRUE(fgets(line, sizeof line, output));
  EXPECT_EQ(WEXITSTATUS(pclose(output)), 1);
  EXPECT_THAT(line, testing::AllOf(HasSubstr(folder.path.string()), HasSubstr(holder)));

  server.reset();
  EXPECT_NO_THROW(server.emplace(Options(folder.path)));
}

// Found once the lock is held: the start takes the lock away again unless an earlier server left it, and changes no
// mode, though it would have made the folder private.
TEST_F(ServerDataFolder, ADamagedDatabaseIsNamedAndItsFolderLeftAsItWas) {
  std::ofstream(Database()) << std::string(4096, 'x');
  ASSERT_EQ(chmod(folder.path.c_str(), 0755), 0);
  ASSERT_EQ(chmod(Database().c_str(), 0644), 0);
  for (const bool isLockLeft : {false, true}) {
    if (isLockLeft) {
      WriteFileAtomically(folder.path / "lock", "1");
      ASSERT_EQ(chmod((folder.path / "lock").c_str(), 0644), 0);
    }
    EXPECT_THAT([&] { LocalServer damaged(Options(folder.path)); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr(Database().string()), HasSubstr("not a database"))));
    EXPECT_EQ(std::filesystem::status(folder.path).permissions() & perms::mask, static_cast<perms>(0755));
    EXPECT_EQ(std::filesystem::status(Database()).permissions() & perms::mask, static_cast<perms>(0644));
    EXPECT_EQ(std::filesystem::exists(folder.path / "lock"), isLockLeft);
    if (isLockLeft) {
      EXPECT_EQ(std::filesystem::status(folder.path / "lock").permissions() & perms::mask, static_cast<perms>(0644));
    }
  }
}

// Found once the database has passed: the start changes no mode and takes its lock away, and says what it could not
// have.
TEST_F(ServerDataFolder, AStartRefusedAtAPortOrTheContentLeavesAnEarlierFolderAsItWas) {
  LeaveAsAnEarlierVersion();
  const LocalServer holder(Options());
  const uint16_t gamePort = PortOf(holder.GameAddress()), webPort = PortOf(holder.LoginHost());
  const ScratchFolder noTables;
  struct Case {
    const char* what;
    std::function<void(ServerOptions&)> change;
    std::string refusal;
  };
  const Case cases[] = {
      {"a busy game port", [&](ServerOptions& options) { options.gamePort = gamePort; },
       fmt::format("cannot listen on 127.0.0.1:{}: Address already in use", gamePort)},
      {"a busy web port", [&](ServerOptions& options) { options.webPort = webPort; },
       fmt::format("cannot listen on 127.0.0.1:{}: Address already in use", webPort)},
      {"a content folder without tables", [&](ServerOptions& options) { options.contentDir = noTables.path; },
       (noTables.path / "tables").string()},
  };
  for (const Case& test : cases) {
    ServerOptions options = Options(folder.path);
    test.change(options);
    EXPECT_THAT([&] { LocalServer refused(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(test.refusal)))
        << test.what;
    EXPECT_EQ(ModeOf(folder.path), 0755) << test.what;
    EXPECT_EQ(ModeOf(Database()), 0644) << test.what;
    EXPECT_FALSE(std::filesystem::exists(folder.path / "lock")) << test.what;
  }
}

// Everything in the folder and below it, by the path from it, in order.
std::vector<std::string> NamesUnder(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.push_back(std::filesystem::relative(entry.path(), folder));
  }
  std::ranges::sort(names);
  return names;
}

// Past a missing folder a name and the ".." after it make nothing. A ".." that climbs out of the missing one leads
// where the kernel finds no folder: the start would make the data folder, or take one that is there, above a folder
// that the path only passes through.
TEST_F(ServerDataFolder, APathThatClimbsOutOfAMissingFolderIsRefusedAndMakesNothing) {
  const std::filesystem::path above = folder.path / "above", missing = above / "missing";
  std::filesystem::create_directory(above);
  for (const std::filesystem::path& data : {missing / ".." / ".." / "data", missing / ".." / ".."}) {
    EXPECT_THAT([&] { LocalServer refused(Options(data)); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                    fmt::format("cannot make {}: it climbs out of a folder that does not exist", data.string()))));
  }
  EXPECT_THAT(NamesUnder(folder.path), testing::ElementsAre("above"));

  LocalServer(Options(missing / ".." / "data")).Prepare({.kind = Kind::Fresh});
  EXPECT_THAT(NamesUnder(folder.path), testing::Contains("above/data/accounts.sqlite"));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// The tables are read before the data folder is looked at, so a start on content without them makes nothing there:
// no folder on the way, no lock, no database.
TEST_F(ServerDataFolder, AStartOnContentWithoutTablesMakesNothingInTheDataFolder) {
  const ScratchFolder noTables;
  const std::filesystem::path missing = folder.path / "new" / "data", empty = folder.path / "empty";
  std::filesystem::create_directory(empty);
  ASSERT_EQ(chmod(empty.c_str(), 0755), 0);
  for (const std::filesystem::path& data : {missing, empty}) {
    ServerOptions options = Options(data);
    options.contentDir = noTables.path;
    EXPECT_THAT([&] { LocalServer refused(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr((noTables.path / "tables").string())))
        << data;
  }
  EXPECT_THAT(NamesUnder(folder.path), testing::ElementsAre("empty"));
  EXPECT_EQ(ModeOf(empty), 0755);
}

// The ports listen before any mode is changed, so that a busy one refuses the start first, but no connection is taken
// until the start has passed, so that a start refused on the way has answered nobody. The start is held here as it
// narrows the database, by a log that takes nothing more until the test reads it.
TEST_F(ServerDataFolder, NothingIsAnsweredUntilTheStartHasPassed) {
  LeaveAsAnEarlierVersion();
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
  const Held logRead(ends[0]);
  std::optional<Held> logWritten(std::in_place, ends[1]);
  while (write(logWritten->Get(), "x", 1) == 1) {
  }
  ASSERT_EQ(fcntl(logWritten->Get(), F_SETFL, 0), 0);
  const Opened null("/dev/null");
  ServerProgram program(folder.path, {null.descriptor, null.descriptor, logWritten->Get()});
  logWritten.reset();
  ASSERT_TRUE(program.AwaitListening());
  const Asker game(program.gameAddress, pb::WriteFrame(pb::C2G_LoginGateGame{"no such token", "1.0.0"}));
  const Asker web(program.loginHost, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  constexpr int kWhileHeldMs = 500, kPatienceMs = 10'000;
  EXPECT_FALSE(game.IsAnswered(kWhileHeldMs));
  EXPECT_FALSE(web.IsAnswered(kWhileHeldMs));
  EXPECT_EQ(ModeOf(folder.path), 0755);

  std::array<char, 4096> buffer{};
  while (read(logRead.Get(), buffer.data(), buffer.size()) > 0) {
  }
  EXPECT_TRUE(game.IsAnswered(kPatienceMs));
  EXPECT_TRUE(web.IsAnswered(kPatienceMs));
  EXPECT_EQ(ModeOf(folder.path) & S_IRWXO, 0);
}

// A file whose mode cannot be changed, here one that is immutable, refuses the start before the folder is changed.
TEST_F(ServerDataFolder, AFileThatCannotBeMadePrivateLeavesTheFolderAsItWas) {
  LeaveAsAnEarlierVersion();
  const std::filesystem::path lock = folder.path / "lock";
  WriteFileAtomically(lock, "1");
  ASSERT_EQ(chmod(lock.c_str(), 0644), 0);
  const auto setImmutable = [&](bool immutable) {
    const Held file(open(lock.c_str(), O_RDONLY | O_CLOEXEC));
    int flags = 0;
    if (ioctl(file.Get(), FS_IOC_GETFLAGS, &flags) != 0) return false;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ioctl(file.Get(), FS_IOC_SETFLAGS, &flags) == 0;
  };
  if (!setImmutable(true)) GTEST_SKIP() << "This needs a file system that keeps files immutable, and the right to.";
  EXPECT_THAT([&] { LocalServer refused(Options(folder.path)); },
              testing::ThrowsMessage<std::runtime_error>(
                  HasSubstr(lock.string() + " (mode 0644) may be read by other users, and cannot be changed")));
  EXPECT_EQ(ModeOf(folder.path), 0755);
  ASSERT_TRUE(setImmutable(false));
}

// The one that loses is told that the other holds the folder, whichever of them makes it. Two processes are let go
// at once on each try, each to open the folder and lock it, as a start does; the one that gets in holds the lock
// until both have answered.
TEST_F(ServerDataFolder, TwoServersStartedAtOnceOnANewFolderLetOneIn) {
  constexpr int kTries = 20;
  std::vector<std::string> files = gw::server::Database::FilesOf("accounts.sqlite");
  files.emplace_back(FolderLock::kFile);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // Each folder to be made is another chance for the two to meet.
    const std::filesystem::path data = folder.path / std::to_string(attempt) / "new" / "data";
    int go[2], done[2];
    ASSERT_EQ(pipe2(go, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(done, O_CLOEXEC), 0);
    std::array<std::pair<pid_t, int>, 2> starts{};  // Each one's process and the pipe that it answers on.
    for (auto& [pid, answer] : starts) {
      int answers[2];
      ASSERT_EQ(pipe2(answers, O_CLOEXEC), 0);
      pid = fork();
      if (pid == 0) {
        close(go[1]);
        close(done[1]);
        char byte = 0;
        if (read(go[0], &byte, 1) != 0) _exit(2);
        std::string said = "started";
        std::optional<FolderLock> lock;
        try {
          const DataFolder opened(data, files);
          lock.emplace(opened);
        } catch (const std::exception& refusal) {
          said = refusal.what();
        }
        if (write(answers[1], said.data(), said.size()) < 0) _exit(3);
        close(answers[1]);
        if (read(done[0], &byte, 1) != 0) _exit(4);
        _exit(0);
      }
      // Without a child its answer is empty, and nothing is waited for in its name.
      EXPECT_GT(pid, 0) << "cannot fork: " << strerror(errno);
      close(answers[1]);
      answer = answers[0];
    }
    close(go[0]);
    close(go[1]);
    std::vector<std::string> said;
    for (const auto& [pid, answer] : starts) {
      std::string text(512, '\0');
      const ssize_t size = read(answer, text.data(), text.size());
      text.resize(std::max<ssize_t>(size, 0));
      said.push_back(text);
      close(answer);
    }
    close(done[0]);
    close(done[1]);
    for (const auto& [pid, answer] : starts) {
      if (pid > 0) waitpid(pid, nullptr, 0);
    }
    std::ranges::sort(said);
    ASSERT_THAT(said, testing::ElementsAre(HasSubstr(data.string() + " is in use by another server"), "started"))
        << "attempt " << attempt;
  }
}

// SQLite makes the journals of an earlier version's database, which others may read, as the start opens it, while the
// folder still lets others in: another user who opens them then could read on whatever the server writes there.
TEST_F(ServerDataFolder, AnotherUserOpensNoJournalWhileTheStartMakesThem) {
  const passwd* nobody = getpwnam("nobody");
  ASSERT_TRUE(nobody);
  if (geteuid() != 0) GTEST_SKIP() << "Only root may act as another user.";
  LeaveAsAnEarlierVersion();
  int ready[2];
  ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
  const std::string database = Database().string(), wal = database + "-wal", shm = database + "-shm";
  const pid_t other = fork();
  if (other == 0) {
    // Nothing but system calls, since the parent has threads.
    if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(2);
    const int readable = open(database.c_str(), O_RDONLY | O_CLOEXEC);
    if (readable < 0) _exit(3);
    close(readable);
    if (write(ready[1], "r", 1) != 1) _exit(4);
    for (;;) {
      for (const char* journal : {wal.c_str(), shm.c_str()}) {
        if (open(journal, O_RDONLY | O_CLOEXEC) >= 0) _exit(1);
      }
    }
  }
  ASSERT_GT(other, 0);
  close(ready[1]);
  char byte = 0;
  const bool isTrying = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  // The other user's loop ends, and the log is let go, whatever the start does.
  testing::internal::CaptureStderr();
  std::string failure;
  try {
    if (isTrying) server.emplace(Options(folder.path));
  } catch (const std::exception& refusal) {
    failure = refusal.what();
  }
  const std::string log = testing::internal::GetCapturedStderr();
  kill(other, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  ASSERT_TRUE(isTrying) << "the other user cannot read the database: " << WEXITSTATUS(status);
  ASSERT_EQ(failure, "");
  EXPECT_TRUE(WIFSIGNALED(status)) << "the other user opened a journal";
  // The group's bits are kept where the group is the owner's alone.
  const mode_t made = IsOwnersAlone(getegid()) ? 0640 : 0600;
  EXPECT_THAT(log, HasSubstr(fmt::format("server: {} had mode 0644, which let other users read it; it is now {:04o}, "
                                         "but what it held may have been read by them, and whoever opened it before "
                                         "may read on\n",
                                         database, made)));
  EXPECT_THAT(log, testing::Not(HasSubstr("-wal had mode")));
  EXPECT_THAT(log, testing::Not(HasSubstr("-shm had mode")));
}

// A server that was killed leaves its write-ahead log and the log's index. An earlier version left the index open to
// others, or narrowed it only once they might have opened it, and another user who opened it may hold its locks after
// the server has gone: the start takes the index away, and SQLite makes it anew from the log, which loses nothing of
// what was written there.
TEST_F(ServerDataFolder, AJournalIndexThatAnotherUserLockedKeepsNoStartOut) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root may act as another user.";
  const std::string wal = Database().string() + "-wal", shm = Database().string() + "-shm";
  const auto tokens = [&] {
    gw::server::Database database(Database());
    return ParseInt(database.Run("SELECT COUNT(*) FROM tokens").at(0).at(0));
  };
  struct Case {
    const char* what;
    bool isNarrowed;  // Whether the files are the owner's alone once the other user holds the index.
    std::string logged;
  };
  const Case cases[] = {
      {"left open", false, shm + " had mode 0644, which let other users open it and hold its locks"},
      {"narrowed since", true,
       fmt::format("{} is locked by user {}, who may have opened it while an earlier version let others read it", shm,
                   kUserOfNoOne)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    LeaveAsAnEarlierVersion();
    const int before = tokens();
    {
      const Opened null("/dev/null");
      ServerProgram killed(folder.path, {null.descriptor, null.descriptor, null.descriptor});
      ASSERT_TRUE(killed.AwaitServing());
      gw::server::GateToken(killed.loginHost, ServerProcess::kToken, "player", "password");
      ASSERT_EQ(kill(killed.Pid(), SIGKILL), 0);
    }
    ASSERT_TRUE(std::filesystem::exists(wal) && std::filesystem::exists(shm));
    const std::array files = {Database().string(), wal, shm};
    for (const std::string& file : files) ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    ASSERT_EQ(chmod(folder.path.c_str(), 0755), 0);
    // The bytes that SQLite's readers and its first connection lock.
    std::optional<AnotherUsersProcess> other(std::in_place, kUserOfNoOne, [&] {
      const int index = open(shm.c_str(), O_RDONLY | O_CLOEXEC);
      for (const off_t byte : {120, 128}) {
        struct flock shared{.l_type = F_RDLCK, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
        if (index < 0 || fcntl(index, F_SETLK, &shared) != 0) return false;
      }
      return true;
    });
    const bool isLocked = other->IsHolding();
    if (test.isNarrowed) {
      for (const std::string& file : files) ASSERT_EQ(chmod(file.c_str(), 0600), 0);
      ASSERT_EQ(chmod(folder.path.c_str(), 0700), 0);
    }

    testing::internal::CaptureStderr();
    std::string failure;
    const auto start = std::chrono::steady_clock::now();
    try {
      if (isLocked) server.emplace(Options(folder.path));
    } catch (const std::exception& refusal) {
      failure = refusal.what();
    }
    const auto took = std::chrono::steady_clock::now() - start;
    const std::string log = testing::internal::GetCapturedStderr();
    other.reset();
    ASSERT_TRUE(isLocked) << "the other user could not lock the index";
    EXPECT_EQ(failure, "");
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_THAT(log, HasSubstr(test.logged + "; it is taken away, and the database makes it anew"));
    server.reset();
    EXPECT_GT(tokens(), before);
  }
}

// A page of the accounts overwritten: the server would have gone on serving them, and written over what is left.
TEST_F(ServerDataFolder, ADatabaseWithADamagedPageIsRefusedAndLeftAsItIs) {
  server.emplace(Options(folder.path));
  for (const char* name : {"player", "second", "third"}) server->Prepare({.name = name, .nickName = name});
  server.reset();
  std::string roles, pageSize;
  {
    gw::server::Database database(Database());
    roles = database.Run("SELECT rootpage FROM sqlite_master WHERE name = 'roles'").at(0).at(0);
    pageSize = database.Run("PRAGMA page_size").at(0).at(0);
  }
  // From the page's list of its cells on.
  std::string damaged = ReadFile(Database()).value();
  damaged.replace((ParseInt(roles) - 1) * ParseInt(pageSize) + 8, 400, 400, 'x');
  WriteFileAtomically(Database(), damaged);

  EXPECT_THAT([&] { LocalServer refused(Options(folder.path)); },
              testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                  HasSubstr(Database().string() + " is damaged: "), HasSubstr("tree page " + roles + " cell"))));
  EXPECT_TRUE(ReadFile(Database()) == damaged);
}

// An earlier server compared names as they were typed, so two stored names may fold alike: both stay, and neither
// can be taken once more.
TEST_F(ServerDataFolder, AnEarlierDatabaseKeepsItsNamesAndRefusesTheirOtherForms) {
  server.emplace(Options(folder.path));
  server->Prepare({.kind = Kind::Fresh, .name = "upper", .nickName = "Abc"});
  server->Prepare({.kind = Kind::Fresh, .name = "lower", .nickName = "abc"});
  server.reset();
  {
    gw::server::Database earlier(Database());
    earlier.Run(
        "CREATE TABLE earlier (userid INTEGER PRIMARY KEY, nick_name BLOB NOT NULL UNIQUE, account BLOB NOT NULL)");
    earlier.Run("INSERT INTO earlier SELECT userid, nick_name, account FROM roles");
    earlier.Run("DROP TABLE roles");
    earlier.Run("ALTER TABLE earlier RENAME TO roles");
  }
  for (int start = 0; start < 2; ++start) {
    server.emplace(Options(folder.path));
    // Asked before either role is read, since reading one saves it, and a save writes its folded form.
    Peer newcomer(*server);
    ASSERT_EQ(LogIn(newcomer, GateToken("newcomer")).error, ErrorCode::ERR_NotNickUser);
    const pb::C2G_CreateRole named{.playerBase = pb::PlayerBaseDataServer{.nickName = "ABC"}};
    EXPECT_EQ(newcomer.Call(named).error, ErrorCode::ERR_NickAlreadyRegister) << "start " << start;
    EXPECT_EQ(server->Read("upper").base->nickName, "Abc");
    EXPECT_EQ(server->Read("lower").base->nickName, "abc");
  }
}

// So that its owner can be told, and the record mended from a copy.
TEST_F(ServerDataFolder, ADamagedAccountRecordIsNamedInTheLog) {
  server.emplace(Options(folder.path));
  const int64_t userid = server->Prepare({.kind = Kind::Fresh, .nickName = "破损的"});
  gw::server::Database(Database()).Run("UPDATE roles SET account = ? WHERE userid = ?", {"\xff\xff\xff", userid});
  Peer player(*server);
  testing::internal::CaptureStderr();
  const int error = LogIn(player, GateToken()).error;
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(error, 0);
  EXPECT_THAT(log, HasSubstr(fmt::format("the record of account {} (破损的) is damaged", userid)));
}

// Else it would cut down the file that the link points to, and write its process id there.
TEST_F(ServerDataFolder, ALockThatIsNoPlainFileIsRefusedAndNothingIsWrittenThroughIt) {
  const ScratchFolder elsewhere;
  const std::filesystem::path victim = elsewhere.path / "notes.txt";
  const std::filesystem::path lock = folder.path / "lock";
  WriteFileAtomically(victim, "keep me");
  const std::function<void()> makers[] = {
      [&] { std::filesystem::create_symlink(victim, lock); },
      [&] { std::filesystem::create_symlink(elsewhere.path / "absent", lock); },
      [&] { std::filesystem::create_hard_link(victim, lock); },
      [&] { std::filesystem::create_directory(lock); },
      [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
  };
  for (const auto& make : makers) {
    std::filesystem::remove_all(lock);
    make();
    EXPECT_THAT([&] { LocalServer refused(Options(folder.path)); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(lock.string() + " must be a plain file")));
  }
  EXPECT_EQ(ReadFile(victim), "keep me");
  EXPECT_FALSE(std::filesystem::exists(elsewhere.path / "absent"));
}

// Through a link the server would make or write a file elsewhere, with the password hashes in it.
TEST_F(ServerDataFolder, ADatabaseOrJournalThatIsNoPlainFileIsRefusedAndNothingIsWrittenThroughIt) {
  const ScratchFolder elsewhere;
  const std::filesystem::path victim = elsewhere.path / "notes.txt";
  const std::filesystem::path absent = elsewhere.path / "absent";
  WriteFileAtomically(victim, "keep me");
  struct Case {
    const char* file;
    std::function<void(const std::filesystem::path&)> make;
  };
  const Case cases[] = {
      {"accounts.sqlite", [&](const auto& file) { std::filesystem::create_symlink(absent, file); }},
      {"accounts.sqlite", [&](const auto& file) { std::filesystem::create_symlink(victim, file); }},
      {"accounts.sqlite", [&](const auto& file) { std::filesystem::create_hard_link(victim, file); }},
      {"accounts.sqlite", [&](const auto& file) { std::filesystem::create_directory(file); }},
      {"accounts.sqlite-wal", [&](const auto& file) { std::filesystem::create_symlink(absent, file); }},
      {"accounts.sqlite-shm", [&](const auto& file) { std::filesystem::create_symlink(absent, file); }},
      {"accounts.sqlite-journal", [&](const auto& file) { std::filesystem::create_symlink(victim, file); }},
  };
  for (const Case& test : cases) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove_all(entry);
    const std::filesystem::path file = folder.path / test.file;
    test.make(file);
    EXPECT_THAT([&] { LocalServer refused(Options(folder.path)); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(file.string() + " must be a plain file")));
  }
  EXPECT_EQ(ReadFile(victim), "keep me");
  EXPECT_FALSE(std::filesystem::exists(absent));
}

// The umask cuts no bit of the owner's from what the server makes: the lock keeps its process id, and the next start
// can read and write all that the last one made.
TEST_F(ServerDataFolder, EveryFileThatTheServerMakesIsTheOwnersWhateverTheUmask) {
  for (const mode_t mask : {0777, 0200}) {
    const std::filesystem::path data = folder.path / fmt::format("{:o}", mask);
    const mode_t before = umask(mask);
    for (const bool isFirst : {true, false}) {
      SCOPED_TRACE(fmt::format("umask {:04o}, {} start", mask, isFirst ? "first" : "second"));
      EXPECT_NO_THROW(server.emplace(Options(data)));
      if (!server) break;
      if (isFirst) server->Prepare({.kind = Kind::Fresh});
      EXPECT_EQ(ReadFile(data / "lock"), std::to_string(getpid()));
      EXPECT_EQ(ModeOf(data), 0700);
      for (const char* file : {"lock", "accounts.sqlite", "accounts.sqlite-wal", "accounts.sqlite-shm"}) {
        EXPECT_EQ(ModeOf(data / file), 0600) << file;
      }
      server.reset();
    }
    umask(before);
  }
}

}  // namespace
}  // namespace gw::server
