#include "persistence/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace store {
namespace {

// Closes the descriptor on every way out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closing can report a late write error, so the writer asks for it.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::filesystem::path parent_folder(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// Makes the rename itself durable. A folder that cannot be synced does not undo the rename,
// which has happened either way, so this is best effort.
void sync_parent_folder(const std::string& path) {
  Fd dir(::open(parent_folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

// A write killed before its rename leaves its temporary file behind; on a full phone that is
// space the next write needs. Only plain files go: whatever else holds such a name is not ours.
void remove_stale_temporaries(const std::string& path) {
  const std::string prefix = std::filesystem::path(path).filename().string() + ".tmp";
  const std::filesystem::path folder = parent_folder(path);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const std::string stale = (folder / name).string();
    struct stat info {};
    if (::lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(stale.c_str());
  }
  ::closedir(dir);
}

}  // namespace

FileBytes read_file_prefix(const std::string& path, std::size_t limit) {
  FileBytes out;
  // Non-blocking so that a pipe in the file's place cannot stall the game; a regular file reads
  // the same either way.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    // Nothing there, or nothing that leads to a file, is an empty file; anything else hides one.
    out.unreadable = errno != ENOENT && errno != ENOTDIR && errno != ELOOP;
    return out;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return out;
  // One byte past the limit tells a file of exactly `limit` bytes from a longer one.
  const std::size_t want = limit + 1;
  const auto size_hint = static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0);
  out.bytes.resize(size_hint < want ? size_hint + 1 : want);
  std::size_t got = 0;
  while (got < want) {
    if (got == out.bytes.size()) out.bytes.resize(std::min(want, out.bytes.size() * 2));
    const ssize_t n = ::read(fd.get(), out.bytes.data() + got, out.bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) out.unreadable = true;
    if (n <= 0) break;  // end, or an error: keep what arrived
    got += static_cast<std::size_t>(n);
  }
  out.cut = got > limit;
  out.bytes.resize(out.cut ? limit : got);
  return out;
}

bool replace_file(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  remove_stale_temporaries(path);
  // mkostemp makes a name no entry holds yet, and opens it exclusively.
  std::string temp = path + ".tmp-XXXXXX";
  Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) return false;
  const bool stored = ::fchmod(fd.get(), 0644) == 0 && write_all(fd.get(), bytes) &&
                      ::fsync(fd.get()) == 0 && fd.close() &&
                      ::rename(temp.c_str(), path.c_str()) == 0;
  if (!stored) {
    ::unlink(temp.c_str());
    return false;
  }
  sync_parent_folder(path);
  return true;
}

}  // namespace store
