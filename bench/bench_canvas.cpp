// A busy frame (60 sprites, 30 texts) through our canvas against the same draws made
// straight on SDL (RenderCopyEx and ready text textures), offscreen, in the same run.
// "ratio" is our frame time over the bare one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "platform/sdl/backend.h"
#include "tests/sdl/fixture.h"

namespace {

constexpr int kSprites = 60;
constexpr int kTexts = 30;
// The size of one frame; the sprite's file holds two side by side.
constexpr int kCardW = 160, kCardH = 120;

// One sprite draw, placed by its centre, with the angle in degrees counter-clockwise. Both sides
// read the same list, so they draw the same picture.
struct SpriteCall {
  double x, y, angle;
  eng::Color tint;
  double alpha;
};
struct TextCall {
  double x, y;
  std::string text;
  eng::Color color;
};

// Everything both sides draw, and the SDL objects the bare side needs.
class Scene {
 public:
  // The asset files are written before the backend is made, because it is given their folder. The
  // bare side's textures come last, since they need the backend's renderer.
  Scene() {
    sdl::testing::make_fixture(assets_.path());
    // A 320 by 120 strip: frame 0 is a light panel inset by 8 pixels, frame 1 a solid fill. Both
    // sides draw frame 0 only.
    sdl::testing::write_png(assets_.file("spr_card.png"), 2 * kCardW, kCardH,
                            {{{8, 8, kCardW - 16, kCardH - 16}, {240, 220, 180, 255}},
                             {{kCardW, 0, kCardW, kCardH}, {180, 60, 40, 255}}});
    nlohmann::json table = {{"sprites",
                             {{{"name", "spr_card"},
                               {"file", "spr_card.png"},
                               {"frames", 2},
                               {"width", kCardW},
                               {"height", kCardH},
                               {"xorigin", kCardW / 2},
                               {"yorigin", kCardH / 2}}}}};
    std::ofstream(assets_.file("bench.json")) << table.dump();
    sdl::Options o;
    o.asset_dir = assets_.path();
    o.save_dir = saves_.path();
    o.offscreen = true;
    o.fake = sdl::FakeDevice{};
    backend_ = std::make_unique<sdl::Backend>(o, [](eng::Runtime&) {});
    card_ = backend_->assets().need_sprite("spr_card");
    font_ = backend_->assets().need_font("fnt_body");

    // Six columns by ten rows. Sprite 10 stands in column 4 of row 1, at x 522 and y 190, turned
    // 15 * (1 + 1) = 30 degrees.
    for (int i = 0; i < kSprites; ++i) {
      double angle = i % 10 == 0 ? 15.0 * (i / 10 + 1) : 0;  // a few turned, as on a real screen
      sprites_.push_back({90.0 + (i % 6) * 108, 70.0 + (i / 6) * 120, angle,
                          i % 3 ? eng::kWhite : eng::Color{255, 200, 150}, i % 4 ? 1.0 : 0.7});
    }
    // Three columns by ten rows, each text different, so that no two can share a ready texture.
    // The last, number 29, stands at x 600 and y 1140.
    for (int i = 0; i < kTexts; ++i)
      texts_.push_back({120.0 + (i % 3) * 240,
                        60.0 + (i / 3) * 120,
                        "Soal " + std::to_string(i + 1) + " KUIS",
                        {130, 56, 21}});

    SDL_Renderer* r = backend_->renderer();
    sdl::SurfacePtr strip(IMG_Load(assets_.file("spr_card.png").c_str()));
    raw_card_.reset(SDL_CreateTextureFromSurface(r, strip.get()));
    // Without blending the sprites' alpha of 0.7 would have no effect.
    SDL_SetTextureBlendMode(raw_card_.get(), SDL_BLENDMODE_BLEND);
    raw_font_.reset(TTF_OpenFont(assets_.file("body.ttf").c_str(), sdl::testing::kFontSize));
    TTF_SetFontKerning(raw_font_.get(), 0);
    for (const TextCall& t : texts_) {
      // Rendered in white because colour modulation multiplies: white times the text's colour
      // gives exactly that colour in raw_frame.
      sdl::SurfacePtr s(
          TTF_RenderUTF8_Blended(raw_font_.get(), t.text.c_str(), {255, 255, 255, 255}));
      raw_texts_.emplace_back(SDL_CreateTextureFromSurface(r, s.get()));
      raw_sizes_.push_back({s->w, s->h});
    }
    // The bare side draws into a texture of the full layout size, so it has a frame of its own to
    // fill.
    raw_frame_.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       eng::kLayoutWidth, eng::kLayoutHeight));
    SDL_SetTextureBlendMode(raw_frame_.get(), SDL_BLENDMODE_NONE);
  }

  // Our side of the comparison: the whole list through eng::Draw, between begin_frame and
  // end_frame. Font and alignment are set once, the colour for each text.
  void canvas_frame() {
    sdl::SdlCanvas& c = backend_->sdl_canvas();
    eng::Draw d(c, backend_->assets(), backend_->runtime().measure());
    c.begin_frame();
    for (const SpriteCall& s : sprites_)
      d.sprite_ext(card_, 0, s.x, s.y, 1, 1, s.angle, s.tint, s.alpha);
    d.set_font(font_);
    d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    for (const TextCall& t : texts_) {
      d.set_color(t.color);
      d.text(t.x, t.y, t.text);
    }
    c.end_frame();
  }

  // The bare side: the same sprites and then the same texts in the same order, with tint, alpha
  // and position worked out by hand for each SDL call.
  void raw_frame() {
    SDL_Renderer* r = backend_->renderer();
    // Set on every frame because canvas_frame works with the same renderer and may have left
    // another target.
    SDL_SetRenderTarget(r, raw_frame_.get());
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect src{0, 0, kCardW, kCardH};
    const SDL_FPoint centre{kCardW / 2.0f, kCardH / 2.0f};
    for (const SpriteCall& s : sprites_) {
      SDL_SetTextureColorMod(raw_card_.get(), s.tint.r, s.tint.g, s.tint.b);
      // SDL takes alpha as a byte: 0.7 * 255 is 178.5, cut to 178.
      SDL_SetTextureAlphaMod(raw_card_.get(), static_cast<Uint8>(s.alpha * 255));
      // SDL wants the top left corner, so half the card comes off: a centre at 90, 70 gives a
      // corner at 10, 10.
      SDL_FRect dst{float(s.x) - centre.x, float(s.y) - centre.y, kCardW, kCardH};
      // SDL turns clockwise for positive angles, hence the minus sign. `centre` is measured from
      // the corner of `dst`, so the card turns about its middle.
      SDL_RenderCopyExF(r, raw_card_.get(), &src, &dst, -s.angle, &centre, SDL_FLIP_NONE);
    }
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      const TextCall& t = texts_[i];
      SDL_SetTextureColorMod(raw_texts_[i].get(), t.color.r, t.color.g, t.color.b);
      // Half the texture's size comes off each way, which matches the Center and Middle alignment
      // of canvas_frame.
      SDL_FRect dst{float(t.x - raw_sizes_[i].x / 2.0), float(t.y - raw_sizes_[i].y / 2.0),
                    float(raw_sizes_[i].x), float(raw_sizes_[i].y)};
      SDL_RenderCopyF(r, raw_texts_[i].get(), nullptr, &dst);
    }
    // Finished as ours is offscreen: drawn now, kept in its texture, not shown.
    SDL_RenderFlush(r);
  }

 private:
  // Members are destroyed in reverse order, so the textures and the font go before the backend
  // that owns the renderer, and the folders go last. Keep the folders above the backend and the
  // SDL objects below it.
  sdl::testing::TempFolder assets_{"kg-bench-assets"};
  sdl::testing::TempFolder saves_{"kg-bench-saves"};
  std::unique_ptr<sdl::Backend> backend_;
  eng::SpriteId card_ = eng::kNone;
  eng::FontId font_ = eng::kNone;
  std::vector<SpriteCall> sprites_;
  std::vector<TextCall> texts_;
  sdl::TexturePtr raw_card_, raw_frame_;
  sdl::FontPtr raw_font_;
  std::vector<sdl::TexturePtr> raw_texts_;
  // Runs parallel to `raw_texts_` and `texts_`: one index means the same text in all three.
  std::vector<SDL_Point> raw_sizes_;
};

void BM_CanvasFrame(benchmark::State& state) {
  Scene scene;
  scene.canvas_frame();  // fills the text cache, as a settled screen has it
  for (auto _ : state) scene.canvas_frame();
}
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMillisecond);

// Needs no warm-up frame, since the constructor has already made the textures it draws.
void BM_BareSdlFrame(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.raw_frame();
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

// Both in turn, so drift of the machine falls on both alike.
void BM_CanvasOverBareSdl(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  Scene scene;
  scene.canvas_frame();
  // Time is summed over the whole run, so the ratio is one total over the other, and a single slow
  // frame weighs only by its length.
  clock::duration ours{}, bare{};
  for (auto _ : state) {
    auto t0 = clock::now();
    scene.canvas_frame();
    auto t1 = clock::now();
    scene.raw_frame();
    auto t2 = clock::now();
    ours += t1 - t0;
    bare += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["canvas_ms"] = std::chrono::duration<double, std::milli>(ours).count() / n;
  state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bare).count() / n;
  state.counters["ratio"] =
      std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(bare).count();
}
BENCHMARK(BM_CanvasOverBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
