// A still screen is drawn once; the window still gets a fresh frame after anything that may
// have taken what it showed: covered and exposed, resized, minimised and restored, targets or
// the device lost.
#include "platform/sdl/redraw.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/sdl/backend.h"
#include "platform/sdl/gl_probe.h"
#include "platform/sdl/renderer_choice.h"
#include "tests/sdl/events.h"
#include "tests/sdl/fixture.h"

namespace {

using sdl::testing::event;
using sdl::testing::window_event;

// The table sorts events by what the window may have lost. Where its picture may be gone the
// answer is Frame, the device reset alone wants Textures, since textures go with their device, and
// events that leave the picture as it was want None. Being minimised asks for nothing; being
// restored is what asks for the frame.
TEST(RedrawAfter, WindowAndRendererEvents) {
  struct Row {
    SDL_Event e;
    sdl::Redraw want;
  };
  const Row rows[] = {
      {window_event(SDL_WINDOWEVENT_EXPOSED), sdl::Redraw::Frame},
      {window_event(SDL_WINDOWEVENT_SIZE_CHANGED), sdl::Redraw::Frame},
      {window_event(SDL_WINDOWEVENT_RESIZED), sdl::Redraw::Frame},
      {window_event(SDL_WINDOWEVENT_RESTORED), sdl::Redraw::Frame},
      {window_event(SDL_WINDOWEVENT_SHOWN), sdl::Redraw::Frame},
      {window_event(SDL_WINDOWEVENT_MAXIMIZED), sdl::Redraw::Frame},
      {event(SDL_RENDER_TARGETS_RESET), sdl::Redraw::Frame},
      {event(SDL_APP_DIDENTERFOREGROUND), sdl::Redraw::Frame},
      {event(SDL_RENDER_DEVICE_RESET), sdl::Redraw::Textures},
      {window_event(SDL_WINDOWEVENT_MINIMIZED), sdl::Redraw::None},
      {window_event(SDL_WINDOWEVENT_MOVED), sdl::Redraw::None},
      {window_event(SDL_WINDOWEVENT_FOCUS_LOST), sdl::Redraw::None},
      {event(SDL_MOUSEMOTION), sdl::Redraw::None},
      {event(SDL_KEYDOWN), sdl::Redraw::None},
  };
  // SDL_Event is a union, so the second number in the message names a window event only when the
  // type is SDL_WINDOWEVENT; for the other rows it is just the bytes that lie there.
  for (const Row& r : rows)
    EXPECT_EQ(sdl::redraw_after(r.e), r.want)
        << "event " << r.e.type << "/" << int(r.e.window.event);
}

// The word Mesa can't decide it: it stands in a software renderer's name here and in the Intel
// GPU's name below, so the other words have to tell them apart.
TEST(RendererChoice, OpenGlOnTheCpuIsToldByItsDriversName) {
  for (const char* cpu :
       {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 Software Rasterizer", "swrast"})
    EXPECT_TRUE(sdl::is_software_gl(cpu)) << cpu;
  for (const char* gpu : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "Adreno (TM) 640",
                          "NVIDIA GeForce GTX 1060/PCIe/SSE2", "Apple M1", ""})
    EXPECT_FALSE(sdl::is_software_gl(gpu)) << gpu;
}

// A temporary folder plays the part of /dev, and its entries are plain files, so has_gpu_device()
// has to go by their names and places. The by-path row shows that a dri folder without a card or
// render node directly in it doesn't count.
TEST(RendererChoice, AGpuIsADeviceNodeADriverCouldOpen) {
  struct Row {
    std::vector<const char*> files;
    bool gpu;
  };
  for (const Row& r : std::vector<Row>{{{}, false},
                                       {{"dri/by-path/x", "null", "fb0"}, false},
                                       {{"dri/renderD128"}, true},
                                       {{"dri/card0"}, true},
                                       {{"nvidia0"}, true},
                                       {{"dxg"}, true}}) {
    // A new folder for each row, so that a node made for one row can't make the next one pass.
    sdl::testing::TempFolder dev("kg-dev");
    std::string what;
    for (const char* f : r.files) {
      const std::filesystem::path p = std::filesystem::path(dev.path()) / f;
      // For a name without a folder, such as nvidia0, the parent is the temporary folder itself;
      // creating a directory that exists is no error.
      std::filesystem::create_directories(p.parent_path());
      // The temporary stream closes at the end of this statement, so the file is there before the
      // folder is examined.
      std::ofstream(p).put('\n');
      what += std::string(f) + " ";
    }
    EXPECT_EQ(sdl::has_gpu_device(dev.path()), r.gpu) << what;
  }
}

// What the process has mapped: a GL driver once loaded stays there.
std::string mapped_files() {
  std::ifstream in("/proc/self/maps");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// With no GPU node the answer is Cpu and no child is started; with a render node a child is
// started and answer() collects what it found.
TEST(RendererChoice, TheProbeAsksInAChildAndLoadsNoGlDriverHere) {
  sdl::testing::TempFolder without("kg-dev");
  sdl::GlProbe none(true, without.path());
  EXPECT_FALSE(none.started());
  EXPECT_EQ(none.answer(), sdl::GlProbe::Answer::Cpu);

  sdl::testing::TempFolder with("kg-dev");
  std::filesystem::create_directories(with.path() + "/dri");
  std::ofstream(with.path() + "/dri/renderD128").put('\n');
  sdl::GlProbe probe(true, with.path());
  EXPECT_TRUE(probe.started());
  // With no display the child finds no OpenGL renderer; with one it names its driver.
  const sdl::GlProbe::Answer a = probe.answer();
  // Taking the answer ends the probe, so started() is false from then on.
  EXPECT_FALSE(probe.started());
  if (a == sdl::GlProbe::Answer::Unknown) {
    EXPECT_EQ(probe.name(), "-");
  }
  // Read after the answer, so that a driver the probe had loaded into this process would be
  // listed. The names are matched as parts of the mapped paths, which covers versioned files too.
  const std::string maps = mapped_files();
  for (const char* driver : {"libGLX", "libEGL", "_dri.so", "libLLVM"})
    EXPECT_EQ(maps.find(driver), std::string::npos) << driver << " is loaded";
}

// One backend on a single screen that has only a background: after the first frame nothing moves,
// so a further presented frame must come from an event.
class BackendRedraw : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl::testing::make_fixture(assets_.path());
    sdl::Options o;
    o.asset_dir = assets_.path();
    o.save_dir = saves_.path();
    o.offscreen = true;
    o.fake = sdl::FakeDevice{};
    backend_ = std::make_unique<sdl::Backend>(o, [](eng::Runtime& rt) {
      eng::ScreenDef screen;
      screen.name = "rm_still";
      screen.background = "spr_block";
      rt.set_screens({screen});
    });
    backend_->runtime().start(0);
  }

  long presented() { return backend_->sdl_canvas().frames_presented(); }

  // Declared before backend_ and so destroyed after it: the folders outlast the backend that uses
  // them.
  sdl::testing::TempFolder assets_{"kg-redraw-assets"}, saves_{"kg-redraw-saves"};
  std::unique_ptr<sdl::Backend> backend_;
};

TEST_F(BackendRedraw, AStillScreenIsPresentedOnceAndAgainAfterEachRedrawEvent) {
  backend_->step();
  // The baseline for the counts below; how many frames the start itself takes is left open.
  const long first = presented();
  EXPECT_GE(first, 1);
  for (int i = 0; i < 10; ++i) backend_->step();
  EXPECT_EQ(presented(), first) << "nothing changed, nothing presented";

  long expected = first;
  for (SDL_Event e : {window_event(SDL_WINDOWEVENT_EXPOSED), window_event(SDL_WINDOWEVENT_RESIZED),
                      window_event(SDL_WINDOWEVENT_RESTORED), event(SDL_RENDER_TARGETS_RESET),
                      event(SDL_RENDER_DEVICE_RESET)}) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    // Polling comes first: it takes the event off the queue, and the step then presents the one
    // frame it calls for. The count grows by one per event, to first + 5 after the loop.
    backend_->poll_events();
    backend_->step();
    EXPECT_EQ(presented(), ++expected) << "after event " << e.type;
    // The request is used up by that one frame, so a second step presents nothing.
    backend_->step();
    EXPECT_EQ(presented(), expected) << "and still again";
  }
  // After a lost device the strip is decoded again: the frame is still the block.
  sdl::SurfacePtr frame = backend_->sdl_canvas().read_frame();
  ASSERT_TRUE(frame);
  // The device reset came last in the loop, so this frame was drawn after it. Byte 0 is the red of
  // the top-left pixel, which the background covers.
  const auto* p = static_cast<const Uint8*>(frame->pixels);
  EXPECT_EQ(p[0], sdl::testing::kBlockColor.r);
}

}  // namespace
