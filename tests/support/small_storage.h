#pragma once
// Storage that can be made full or read-only under a running test: a small tmpfs mounted over a
// folder, in a mount namespace of the test process's own, so that nothing outlives the process.
// Mounting needs root (or the mount capability); without it `why_not()` says so and the test
// skips with that reason.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace test {

class SmallStorage {
 public:
  // Mounts `bytes` of tmpfs over the existing folder `folder` (what it held is hidden).
  explicit SmallStorage(std::string folder, std::size_t bytes = 64 * 1024)
      : folder_(std::move(folder)) {
    static const bool own_namespace =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (!own_namespace) {
      why_not_ = "cannot make a mount namespace (" + std::string(std::strerror(errno)) +
                 "); run as root to test full and read-only storage";
      return;
    }
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      why_not_ = "cannot mount a tmpfs (" + std::string(std::strerror(errno)) + ")";
      return;
    }
    mounted_ = true;
  }
  SmallStorage(const SmallStorage&) = delete;
  SmallStorage& operator=(const SmallStorage&) = delete;
  ~SmallStorage() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }

  const std::string& why_not() const { return why_not_; }
  bool ready() const { return mounted_; }

  // A filler file takes every free block: the next write that needs one fails.
  void fill() {
    const std::string path = folder_ + "/.filler";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    char one = 'x';  // a partial last block
    while (::write(fd, &one, 1) > 0) {
    }
    ::close(fd);
  }
  void unfill() { ::unlink((folder_ + "/.filler").c_str()); }

  void read_only(bool on) {
    ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | (on ? MS_RDONLY : 0), nullptr);
  }

 private:
  std::string folder_;
  std::string why_not_;
  bool mounted_ = false;
};

}  // namespace test
