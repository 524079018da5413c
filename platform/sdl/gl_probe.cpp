/*
 * Finds out whether OpenGL would run on a GPU by letting a forked child create the renderer and
 * send its name back through a pipe. The constructor starts the child and returns at once;
 * answer() later waits for one line of text, ends the child and sorts the name into an answer,
 * which it keeps for later calls. If answer() is never called, the destructor ends the child
 * instead. On systems without the probe the answer stays Unknown.
 */
#include "platform/sdl/gl_probe.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#if defined(__linux__) && !defined(__ANDROID__)
#define KG_GL_PROBE 1
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "platform/sdl/renderer_choice.h"

namespace sdl {
namespace {

#ifdef KG_GL_PROBE
constexpr int kWaitMs = 4000;

// In the child: the GL_RENDERER name of an OpenGL renderer as the game would make it, written
// to `fd`; nothing when there is none.
[[noreturn]] void probe_child(int fd) {
  std::string name = "-";  // asked, and SDL gave no OpenGL renderer
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (r) {
      const std::string_view gl = gl_renderer_name(r);
      if (!gl.empty()) name = std::string(gl);
    }
  }
  // The newline marks a complete reply; the parent takes anything without it as a crash or a hang.
  name += '\n';
  [[maybe_unused]] ssize_t n = write(fd, name.data(), name.size());
  _exit(0);  // no exit handlers, no SDL teardown: the process goes, and the driver with it
}
#endif

}  // namespace

bool has_gpu_device(const std::string& dev) {
  namespace fs = std::filesystem;
  auto any = [](const fs::path& dir, std::initializer_list<std::string_view> prefixes) {
    std::error_code ec;
    // A folder that is missing or cannot be read sets ec and ends the loop, so it counts as
    // holding no device.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      for (std::string_view p : prefixes)
        if (name.rfind(p, 0) == 0) return true;
    }
    return false;
  };
  return any(fs::path(dev) / "dri", {"renderD", "card"}) || any(dev, {"nvidia", "dxg"});
}

GlProbe::GlProbe(bool wanted, const std::string& dev) {
#ifdef KG_GL_PROBE
  if (!wanted) return;
  if (!has_gpu_device(dev)) {
    // Marked as answered, so answer() returns Cpu without waiting for a child that was never
    // started.
    answered_ = true;
    answer_ = Answer::Cpu;
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) return;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    probe_child(fds[1]);
  }
  // The parent must give up its copy of the write end, or read() would not report end of file when
  // the child dies.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return;
  }
  child_ = pid;
  from_child_ = fds[0];
#else
  (void)wanted, (void)dev;
#endif
}

GlProbe::~GlProbe() {
#ifdef KG_GL_PROBE
  if (child_ > 0) {
    // Killed before waiting, so a child stuck in the driver cannot hold up the destructor; waitpid
    // then clears the dead process away.
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (from_child_ >= 0) close(from_child_);
#endif
}

GlProbe::Answer GlProbe::answer() {
#ifdef KG_GL_PROBE
  if (answered_ || child_ <= 0) return answer_;
  answered_ = true;
  std::string got;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(kWaitMs);
  for (;;) {
    // Worked out afresh each round, so the limit covers the whole wait: if a partial reply comes
    // after 1500 ms, the next poll gets at most 2500.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd p{from_child_, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buf[256];
    const ssize_t n = read(from_child_, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
    if (got.find('\n') != std::string::npos) break;
  }
  kill(child_, SIGKILL);  // done or stuck, it has nothing more to say
  waitpid(child_, nullptr, 0);
  // Reset along with from_child_, so the destructor neither kills nor closes a second time.
  child_ = -1;
  close(from_child_);
  from_child_ = -1;
  const std::size_t end = got.find('\n');
  if (end == std::string::npos) {
    answer_ = Answer::Cpu;  // crashed or hung in the driver
    return answer_;
  }
  name_ = got.substr(0, end);
  answer_ = name_ == "-" ? Answer::Unknown : is_software_gl(name_) ? Answer::Cpu : Answer::Gpu;
#endif
  return answer_;
}

}  // namespace sdl
