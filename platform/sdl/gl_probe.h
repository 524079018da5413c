#pragma once
// Whether the OpenGL renderer would only be the CPU in disguise, asked without loading the GL
// driver into the game: a child process opens a hidden window and an OpenGL renderer, reads
// the driver's name, tells it and exits, so the driver's memory (Mesa's LLVM alone is 55 MB)
// goes with it. The child starts before the game's own SDL video and runs while the game
// loads its assets. Where the device has no GPU for a driver to open, no child is needed.
#include <sys/types.h>

#include <string>

namespace sdl {

// Whether `dev` (the device folder, /dev) holds a GPU a GL driver could draw with: a DRM node
// (Mesa's hardware drivers, virtual GPUs), NVIDIA's own, or WSL's. Without one, OpenGL on
// Linux can only be a rasteriser on the CPU.
bool has_gpu_device(const std::string& dev);

class GlProbe {
 public:
  enum class Answer { Gpu, Cpu, Unknown };

  // Starts the child where a probe is needed and can run (a window, no renderer asked for by
  // name, a system with fork and a GPU device); with no GPU device the answer is Cpu at once,
  // where no probe can run Unknown.
  explicit GlProbe(bool wanted, const std::string& dev = "/dev");
  ~GlProbe();
  GlProbe(const GlProbe&) = delete;
  GlProbe& operator=(const GlProbe&) = delete;

  // Waits for the child (at most a few seconds). A child that fails, crashes or hangs while
  // opening OpenGL says Cpu: a driver that cannot be asked is not one to draw with.
  Answer answer();
  // The GL_RENDERER name the child read, for messages.
  const std::string& name() const { return name_; }
  bool started() const { return child_ > 0; }

 private:
  pid_t child_ = -1;
  int from_child_ = -1;
  bool answered_ = false;
  Answer answer_ = Answer::Unknown;
  std::string name_;
};

}  // namespace sdl
