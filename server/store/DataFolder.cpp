#include "server/store/DataFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "server/store/OwnFiles.h"

namespace gw::server {
namespace {

constexpr mode_t kOwnFolderMode = 0700;
// As many as the kernel follows in one path.
constexpr int kMostLinks = 40;

// A folder that the walk has reached, under the path where it really is.
struct Place {
  Held folder;
  std::filesystem::path real;
  struct stat status{};
};

Place Open(int folder, const std::filesystem::path& real, const char* name) {
  Held held(openat(folder, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (held.Get() < 0) {
    const int error = errno;
    throw Failure("open", real, error);
  }
  Place place{std::move(held), real};
  if (fstat(place.folder.Get(), &place.status) != 0) {
    const int error = errno;
    throw Failure("read", real, error);
  }
  return place;
}

// The names of the path in order, without its root.
std::deque<std::string> Names(const std::filesystem::path& path) {
  std::deque<std::string> names;
  for (const auto& name : path.relative_path()) {
    if (!name.empty()) names.push_back(name.string());
  }
  return names;
}

// A user namespace that does not map root shows root's files, and those of every other unmapped user, as the
// overflow user's.
bool RootIsUnmapped() {
  std::ifstream map("/proc/self/uid_map");
  if (!map) return false;
  for (uint64_t inside = 0, outside = 0, count = 0; map >> inside >> outside >> count;) {
    if (outside == 0 && count > 0) return false;
  }
  return true;
}

uid_t OverflowUser() {
  std::ifstream file("/proc/sys/kernel/overflowuid");
  uid_t user = 65534;
  file >> user;
  return user;
}

// Those who can change a folder or link of the server's user anyway.
bool IsTrusted(uid_t owner) {
  if (owner == geteuid() || owner == 0) return true;
  return owner == OverflowUser() && RootIsUnmapped();
}

void RequireSafeFolder(const Place& place) {
  const struct stat& status = place.status;
  if (!IsTrusted(status.st_uid)) {
    throw Refused(place.real, status.st_mode,
                  fmt::format("belongs to user {}, who could move the data folder away", status.st_uid));
  }
  if (OthersMayWrite(place.folder.Get(), status) && (status.st_mode & S_ISVTX) == 0) {
    throw Refused(place.real, status.st_mode, "may be written by other users, who could move the data folder away");
  }
}

// Another user who may write the folder could have put the link there, by moving or hard-linking one of the server
// user's own, which keeps its owner: so no link there is followed, in a sticky folder either.
void RequireSafeLink(const Place& place, const std::string& name, const struct stat& link) {
  const std::filesystem::path file = place.real / name;
  if (!IsTrusted(link.st_uid)) {
    throw std::runtime_error(
        fmt::format("{} is a link of user {}, who could point it elsewhere", file.string(), link.st_uid));
  }
  if (OthersMayWrite(place.folder.Get(), place.status)) {
    throw std::runtime_error(fmt::format(
        "{} is a link in a folder that others may write, who could have put it there; name its target instead",
        file.string()));
  }
}

std::string ReadLink(const Place& place, const std::string& name) {
  std::string target(PATH_MAX, '\0');
  const ssize_t size = readlinkat(place.folder.Get(), name.c_str(), target.data(), target.size());
  if (size < 0) {
    const int error = errno;
    throw Failure("read", place.real / name, error);
  }
  target.resize(size);
  return target;
}

// The rest of the path once a folder on it is missing, as written: a name and the ".." after it make nothing.
std::deque<std::string> Missing(const std::deque<std::string>& ahead, const std::filesystem::path& shown) {
  std::filesystem::path rest;
  for (const std::string& name : ahead) rest /= name;
  rest = rest.lexically_normal();
  if (!rest.empty() && *rest.begin() == "..") {
    throw std::runtime_error(
        fmt::format("cannot make {}: it climbs out of a folder that does not exist", shown.string()));
  }
  std::deque<std::string> names;
  for (const auto& each : rest) {
    if (!each.empty() && each != ".") names.push_back(each.string());
  }
  return names;
}

// Makes the next folder of the path, once every folder and link that the path passes through has been checked, for its
// owner alone. False when another program made it meanwhile, as a second server started at once does: the walk then
// looks at it as at one that was there.
bool MakeFolder(std::vector<Place>& way, const std::string& name) {
  const Place& parent = way.back();
  const std::filesystem::path real = parent.real / name;
  if (mkdirat(parent.folder.Get(), name.c_str(), kOwnFolderMode) != 0) {
    if (errno == EEXIST) return false;
    const int error = errno;
    throw Failure("make", real, error);
  }
  Place made = Open(parent.folder.Get(), real, name.c_str());
  // The umask may have taken the owner's own bits away.
  if (chmod(DescriptorPath(made.folder.Get()).c_str(), kOwnFolderMode) != 0) {
    const int error = errno;
    throw Failure("make", real, error);
  }
  way.push_back(std::move(made));
  return true;
}

// Walks the path as the kernel would, from the root a name at a time, but looks into a folder and follows a link only
// once it has been checked.
std::vector<Place> WalkTo(const std::filesystem::path& shown) {
  std::vector<Place> way;
  way.push_back(Open(AT_FDCWD, "/", "/"));
  std::deque<std::string> ahead = Names(shown.is_absolute() ? shown : std::filesystem::current_path() / shown);
  for (int links = 0; !ahead.empty();) {
    const std::string name = ahead.front();
    if (name == "." || name == "..") {
      if (name == ".." && way.size() > 1) way.pop_back();
      ahead.pop_front();
      continue;
    }
    const Place& here = way.back();
    RequireSafeFolder(here);
    struct stat entry{};
    if (fstatat(here.folder.Get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) {
        const int error = errno;
        throw Failure("read", here.real / name, error);
      }
      ahead = Missing(ahead, shown);
      if (!ahead.empty() && MakeFolder(way, ahead.front())) ahead.pop_front();
      continue;
    }
    ahead.pop_front();
    if (S_ISLNK(entry.st_mode)) {
      RequireSafeLink(here, name, entry);
      if (++links > kMostLinks)
        throw std::runtime_error(fmt::format("{} passes through too many links", shown.string()));
      const std::filesystem::path target = ReadLink(here, name);
      if (target.is_absolute()) way.erase(way.begin() + 1, way.end());
      const std::deque<std::string> names = Names(target);
      ahead.insert(ahead.begin(), names.begin(), names.end());
      continue;
    }
    if (!S_ISDIR(entry.st_mode))
      throw std::runtime_error(fmt::format("{} is not a folder", (here.real / name).string()));
    Place next = Open(here.folder.Get(), here.real / name, name.c_str());
    // Else another was put there between the two looks.
    if (next.status.st_dev != entry.st_dev || next.status.st_ino != entry.st_ino) {
      throw std::runtime_error(fmt::format("{} changed while it was checked", next.real.string()));
    }
    way.push_back(std::move(next));
  }
  return way;
}

// A folder that others may read is made private only when it holds nothing but the server's own files, as one that
// an earlier server made does. Any other is the user's, given by mistake: the root folder or a home folder, whose
// mode is not the server's to change.
void RequireOnlyOwnFiles(int folder, const std::filesystem::path& shown, const std::vector<std::string>& ownFiles) {
  Held listed(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (listed.Get() < 0) {
    const int error = errno;
    throw Failure("read", shown, error);
  }
  const std::unique_ptr<DIR, decltype([](DIR* entries) { closedir(entries); })> entries(fdopendir(listed.Get()));
  if (!entries) {
    const int error = errno;
    throw Failure("read", shown, error);
  }
  listed.Release();
  std::vector<std::string> others;
  for (errno = 0; const dirent* entry = readdir(entries.get()); errno = 0) {
    const std::string name = entry->d_name;
    if (name != "." && name != ".." && std::ranges::count(ownFiles, name) == 0) others.push_back(name);
  }
  if (errno != 0) {
    const int error = errno;
    throw Failure("read", shown, error);
  }
  if (others.empty()) return;
  std::ranges::sort(others);
  constexpr size_t kNamed = 3;
  std::string named = fmt::format("{}", fmt::join(std::span(others).first(std::min(others.size(), kNamed)), ", "));
  if (others.size() > kNamed) named += fmt::format(" and {} more", others.size() - kNamed);
  struct stat status{};
  if (fstat(folder, &status) != 0) {
    const int error = errno;
    throw Failure("read", shown, error);
  }
  throw Refused(shown, status.st_mode,
                fmt::format("may be read by other users and holds what is not the server's ({}); give the server a "
                            "folder of its own, or one that only its user may read",
                            named));
}

// A file of the server's that has passed CheckOwnFile, with the bits that others may still read it through.
struct Checked {
  Held file;
  std::filesystem::path shown;
  mode_t bits;
};

std::vector<Checked> CheckOwnFiles(int folder, const std::filesystem::path& shown,
                                   const std::vector<std::string>& names) {
  std::vector<Checked> files;
  for (const std::string& name : names) {
    const std::filesystem::path file = shown / name;
    if (std::optional<Held> opened = OpenPlainFile(folder, name.c_str(), file)) {
      const mode_t bits = CheckOwnFile(opened->Get(), file);
      files.push_back({std::move(*opened), file, bits});
    }
  }
  return files;
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path, std::vector<std::string> ownFiles)
    : shown(path), ownFiles(std::move(ownFiles)) {
  std::vector<Place> way = WalkTo(path);
  Held folder(openat(way.back().folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() < 0) {
    const int error = errno;
    throw Failure("open", path, error);
  }
  if (CheckOwnFile(folder.Get(), path) != 0) RequireOnlyOwnFiles(folder.Get(), path, this->ownFiles);
  CheckOwnFiles(folder.Get(), path, this->ownFiles);
  // SQLite opens its files by name, so it is handed one that leads through the descriptor.
  struct stat opened{}, reached{};
  if (fstat(folder.Get(), &opened) != 0 || stat(DescriptorPath(folder.Get()).c_str(), &reached) != 0 ||
      opened.st_dev != reached.st_dev || opened.st_ino != reached.st_ino) {
    throw std::runtime_error(
        fmt::format("cannot reach {} through /proc/self/fd, which the server needs mounted", path.string()));
  }
  descriptor = std::move(folder);
}

// All is checked again before anything is changed, the files that opening the database made among them. The files go
// first and the folder last, so that a file that cannot be changed refuses the start with the folder as it was.
void DataFolder::KeepFromOthers() {
  const mode_t folderBits = CheckOwnFile(descriptor.Get(), shown);
  const std::vector<Checked> files = CheckOwnFiles(descriptor.Get(), shown, ownFiles);
  for (const Checked& file : files) TakeFromOthers(file.file.Get(), file.shown, file.bits);
  TakeFromOthers(descriptor.Get(), shown, folderBits);
}

std::filesystem::path DataFolder::Reach(std::string_view file) const {
  return std::filesystem::path(DescriptorPath(descriptor.Get())) / file;
}

}  // namespace gw::server
