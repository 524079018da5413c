// The letterbox bars of a window: they wear the screen's background, mirrored at the layout's
// edges, while the layout keeps its place and a touch still lands where it is drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/assets.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/viewport.h"
#include "tests/sdl/fixture.h"

namespace {

using sdl::testing::kBackBottom;
using sdl::testing::kBackTop;

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Window(int w, int h) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    TTF_Init();
    window = SDL_CreateWindow("t", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// The window's pixel at (x, y), read in window pixels.
SDL_Color window_pixel(SDL_Renderer* r, int x, int y) {
  SDL_RenderSetLogicalSize(r, 0, 0);
  Uint8 p[4] = {};
  SDL_Rect at{x, y, 1, 1};
  SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_RGBA32, p, 4);
  SDL_RenderSetLogicalSize(r, eng::kLayoutWidth, eng::kLayoutHeight);
  return {p[0], p[1], p[2], 255};
}

void expect_colour(SDL_Color got, SDL_Color want, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, 8) << where;
  EXPECT_NEAR(got.g, want.g, 8) << where;
  EXPECT_NEAR(got.b, want.b, 8) << where;
}

struct Case {
  int w, h;
  struct Probe {
    int x, y;
    SDL_Color colour;
  } bars[2];
};

TEST(Letterbox, BarsShowTheBackgroundMirroredAndTouchesStillMapToTheLayout) {
  sdl::testing::TempFolder assets("kg-sdl-bars");
  sdl::testing::make_fixture(assets.path());
  const Case cases[] = {
      // A tall phone: bars of 160 above and below, each showing the edge it touches.
      {720, 1600, {{360, 60, kBackTop}, {360, 1540, kBackBottom}}},
      // A wide window: bars of 140 at the sides, each as tall as the layout.
      {1000, 1280, {{60, 100, kBackTop}, {940, 1200, kBackBottom}}},
      // Bars wider than the layout: a second copy beyond the first, mirrored back.
      {1000, 300, {{10, 40, kBackTop}, {990, 260, kBackBottom}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Window win(c.w, c.h);
    ASSERT_NE(win.renderer, nullptr) << SDL_GetError();
    eng::Assets a;
    std::string error;
    ASSERT_TRUE(a.load(assets.path(), &error)) << error;
    sdl::SdlCanvas canvas(win.renderer, a);
    canvas.set_show_window(true);
    ASSERT_TRUE(canvas.load(&error)) << error;
    canvas.set_bar_sprite(a.need_sprite("spr_backdrop"));
    canvas.begin_frame();
    for (const auto& p : c.bars)
      expect_colour(window_pixel(win.renderer, p.x, p.y), p.colour,
                    "bar at " + std::to_string(p.x) + "," + std::to_string(p.y));
    // The layout's box and the way window points reach it are those of a black-barred window.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(win.renderer, &lw, &lh);
    EXPECT_EQ(lw, eng::kLayoutWidth);
    EXPECT_EQ(lh, eng::kLayoutHeight);
    const sdl::Viewport vp = sdl::Viewport::letterbox(c.w, c.h);
    for (auto [wx, wy] : {std::pair{vp.x + 10, vp.y + 10}, std::pair{c.w / 2, c.h / 2},
                          std::pair{vp.x + vp.w - 10, vp.y + vp.h - 10}}) {
      float lx = 0, ly = 0;
      SDL_RenderWindowToLogical(win.renderer, wx, wy, &lx, &ly);
      // Within a window pixel or so, in layout pixels.
      const double near = 1.5 * eng::kLayoutWidth / vp.w;
      EXPECT_NEAR(lx, vp.layout_x(wx), near) << wx << "," << wy;
      EXPECT_NEAR(ly, vp.layout_y(wy), near) << wx << "," << wy;
    }
    canvas.end_frame();
  }
}

}  // namespace
