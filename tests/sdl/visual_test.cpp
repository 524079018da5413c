// Real frames from the SDL renderer, offscreen, checked where it matters: colours, tint,
// placement of rotated and mirrored sprites against the hit test, dimmed captures, text
// inside its measured box. No golden images.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/draw.h"
#include "engine/object.h"
#include "platform/sdl/backend.h"
#include "tests/sdl/backend_fixture.h"

namespace {

using sdl::testing::kBlockColor;

// A pixel without its alpha. lit() tells drawn from background by the sum of the channels, leaving
// room for faint traces: {10, 10, 10} sums to 30 and is still dark, {11, 10, 10} is lit.
struct Rgb {
  int r = 0, g = 0, b = 0;
  bool lit() const { return r + g + b > 30; }
};

// Rows are pitch bytes apart, which may be more than width times 4, so the row offset must come
// from pitch. There is no bounds check: x and y have to lie within the surface, and the surface
// must be RGBA32.
Rgb pixel(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2]};  // RGBA32: bytes in R, G, B, A order
}

void expect_near(Rgb got, Rgb want, int tolerance, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

// Gives each test its own backend on fresh folders. Most tests go through frame(), which turns a
// few draw calls into a surface whose pixels can be read.
class VisualTest : public ::testing::Test {
 protected:
  void SetUp() override { backend_ = sdl::testing::make_backend(assets_, saves_); }

  // Draws one frame through the game's Draw and returns it as presented.
  sdl::SurfacePtr frame(const std::function<void(eng::Draw&)>& draw) {
    // Built on the canvas, assets and text measure of the backend itself, so the drawing follows
    // the same sizes that the tests ask measure() for.
    eng::Draw d(backend_->canvas(), backend_->assets(), backend_->runtime().measure());
    backend_->canvas().begin_frame();
    draw(d);
    backend_->canvas().end_frame();
    // Read after end_frame(), so this is the finished frame and not one still being drawn.
    sdl::SurfacePtr s = backend_->sdl_canvas().read_frame();
    // ASSERT_TRUE can't be used in a function that returns a value, so a failed read is reported
    // here and a null pointer handed on; callers that read pixels need their own ASSERT_TRUE
    // first.
    EXPECT_TRUE(s);
    return s;
  }
  eng::SpriteId sprite(const char* name) const { return backend_->assets().need_sprite(name); }
  eng::FontId font(const char* name) const { return backend_->assets().need_font(name); }

  // The folders are declared before backend_, so they are destroyed after it.
  sdl::testing::TempFolder assets_{"kg-sdl-assets"};
  sdl::testing::TempFolder saves_{"kg-sdl-saves"};
  std::unique_ptr<sdl::Backend> backend_;
};

TEST_F(VisualTest, SpritesKeepTheirColourTintMultipliesOpacityAndBlendsMix) {
  struct Row {
    const char* what;
    const char* sprite;
    eng::Color tint;
    double alpha;
    eng::BlendMode second;  // a second, identical draw in this blend mode
    bool twice;
    Rgb want;
  };
  // The expected colours follow from the block's {200, 100, 50}. Tinted: 200 * 128 / 255 is about
  // 100, 100 * 255 / 255 stays 100, 50 * 64 / 255 is about 13. Added twice: red would be 400 and
  // stops at 255, the others double to 200 and 100. spr_opaque repeats the cases for a picture
  // without an alpha channel, where tint, opacity and adding have to give the same results.
  const std::vector<Row> rows{
      {"plain", "spr_block", eng::kWhite, 1, eng::BlendMode::Normal, false, {200, 100, 50}},
      {"tinted", "spr_block", {128, 255, 64}, 1, eng::BlendMode::Normal, false, {100, 100, 13}},
      {"half opaque over black",
       "spr_block",
       eng::kWhite,
       0.5,
       eng::BlendMode::Normal,
       false,
       {100, 50, 25}},
      {"added twice", "spr_block", eng::kWhite, 1, eng::BlendMode::Add, true, {255, 200, 100}},
      {"subtracted from itself",
       "spr_block",
       eng::kWhite,
       1,
       eng::BlendMode::Subtract,
       true,
       {0, 0, 0}},
      {"no alpha channel",
       "spr_opaque",
       eng::kWhite,
       1,
       eng::BlendMode::Normal,
       false,
       {200, 100, 50}},
      {"no alpha channel, tinted",
       "spr_opaque",
       {128, 255, 64},
       1,
       eng::BlendMode::Normal,
       false,
       {100, 100, 13}},
      {"no alpha channel, half opaque",
       "spr_opaque",
       eng::kWhite,
       0.5,
       eng::BlendMode::Normal,
       false,
       {100, 50, 25}},
      {"no alpha channel, added twice",
       "spr_opaque",
       eng::kWhite,
       1,
       eng::BlendMode::Add,
       true,
       {255, 200, 100}},
  };
  for (const Row& r : rows) {
    auto s = frame([&](eng::Draw& d) {
      d.sprite_ext(sprite(r.sprite), 0, 100, 100, 1, 1, 0, r.tint, r.alpha);
      // The first draw has already put the plain colour on black, so the second one adds to it or
      // subtracts from it. Normal mode is set again before the frame ends.
      if (r.twice) {
        d.set_blend(r.second);
        d.sprite_ext(sprite(r.sprite), 0, 100, 100, 1, 1, 0, r.tint, r.alpha);
        d.set_blend(eng::BlendMode::Normal);
      }
    });
    ASSERT_TRUE(s);
    // The block spans x 95..134, y 85..104 (origin 5, 15).
    expect_near(pixel(s.get(), 110, 95), r.want, 3, r.what);
    // The first and last pixels of the block are probed as well as its inside: 100 - 5 = 95 and 95
    // + 40 - 1 = 134 across, 100 - 15 = 85 and 85 + 20 - 1 = 104 down.
    expect_near(pixel(s.get(), 95, 85), r.want, 3, std::string(r.what) + ", top-left pixel");
    expect_near(pixel(s.get(), 134, 104), r.want, 3, std::string(r.what) + ", bottom-right");
    // One pixel past the left, right and bottom edges has to be dark, so a block that is shifted
    // or a pixel too large fails.
    EXPECT_FALSE(pixel(s.get(), 94, 95).lit()) << r.what;
    EXPECT_FALSE(pixel(s.get(), 135, 95).lit()) << r.what;
    EXPECT_FALSE(pixel(s.get(), 110, 105).lit()) << r.what;
  }
}

// Compares two independent answers pixel by pixel: what the renderer painted and what contains()
// says of the same object. They must agree for mirrored and turned sprites, or a touch would miss
// what is seen.
TEST_F(VisualTest, RotatedScaledAndMirroredSpritesLandWhereTheHitTestSaysTheyAre) {
  struct Row {
    double angle, xscale, yscale;
  };
  eng::Runtime& rt = backend_->runtime();
  eng::Object* o = rt.create<eng::Object>(360, 640);
  o->sprite_index = sprite("spr_block");
  for (const Row& r : std::vector<Row>{{0, 1, 1},
                                       {0, -1, 1},
                                       {0, 1, -1},
                                       {0, -2, -1.5},
                                       {30, 1, 1},
                                       {90, 2, 1},
                                       {-45, -1.5, 1},
                                       {200, 1, -2},
                                       {135, -2, -3}}) {
    o->image_angle = r.angle;
    o->image_xscale = r.xscale;
    o->image_yscale = r.yscale;
    // The step draws the object with the fields just set; the frame is read only afterwards.
    backend_->step();
    auto s = backend_->sdl_canvas().read_frame();
    ASSERT_TRUE(s);
    int inside = 0, wrong = 0;
    // A square of 240 pixels around the object at (360, 640). It holds every row's sprite: the
    // farthest corner, at scale -2, -3, is 70 and 45 pixels off along the sprite's axes, about 83
    // from the origin.
    for (int y = 520; y < 760; ++y)
      for (int x = 240; x < 480; ++x) {
        // Only pixels well inside or well outside: edges may be anti-aliased either way.
        int hits = 0;
        // Nine points around the pixel's centre are tested. A count of 9 means well inside, 0 well
        // outside, and anything between lies near an edge and is skipped.
        for (double dy : {-1.5, 0.0, 1.5})
          for (double dx : {-1.5, 0.0, 1.5}) hits += o->contains(x + 0.5 + dx, y + 0.5 + dy);
        if (hits != 0 && hits != 9) continue;
        Rgb p = pixel(s.get(), x, y);
        bool want = hits == 9;
        inside += want;
        // The condition binds as want ? (red off || green off) : lit, so an inside pixel must have
        // the block's colour and an outside one must be dark.
        if (want ? std::abs(p.r - kBlockColor.r) > 3 || std::abs(p.g - kBlockColor.g) > 3 : p.lit())
          ++wrong;
      }
    // Without this, a hit test that always said no would leave nothing to compare inside. The
    // block covers 40 * 20 = 800 pixels at scale 1 and no row shrinks it, so 300 leaves ample room
    // for the skipped edges.
    EXPECT_GT(inside, 300) << "angle " << r.angle;
    EXPECT_EQ(wrong, 0) << "angle " << r.angle << " scale " << r.xscale << "," << r.yscale;
  }
}

TEST_F(VisualTest, StripsShownSmallerAreKeptSmallerAndDrawnInPlace) {
  sdl::SdlCanvas& c = backend_->sdl_canvas();
  // Draws both frames of the strip, the second 100 pixels to the right of the first, which is why
  // the probes below add 100 to x.
  auto draw = [&](eng::Draw& d) {
    d.sprite(sprite("spr_block"), 0, 100, 100);
    d.sprite(sprite("spr_block"), 1, 200, 100);
  };
  sdl::SurfacePtr whole = frame(draw);
  const std::size_t full = c.strip_bytes();
  c.set_strip_scale(0.5);  // a window half the layout's size, as after its resize event
  // The next frame makes the same calls as the last one; invalidating keeps it from being taken as
  // unchanged and left undrawn.
  backend_->frame_saver().invalidate();
  // Changing the scale drops the held strips at once; they come back when next drawn.
  EXPECT_EQ(c.strip_bytes(), 0u) << "decoded again at the new size";
  sdl::SurfacePtr half = frame(draw);
  // Half of each side is a quarter of the bytes: 80 * 20 * 4 = 6400 becomes 40 * 10 * 4 = 1600.
  EXPECT_EQ(c.strip_bytes(), full / 4);
  // Each frame in its own place, its own colour, no bleeding from its neighbour in the strip.
  for (int y : {88, 95, 102})
    for (int x : {97, 115, 130}) {
      // The tolerance is wide because the smaller strip is stretched back to the layout's size,
      // which blurs its edges; the columns probed lie near both ends of the frame, where a
      // neighbour's colour would show.
      expect_near(pixel(half.get(), x, y), pixel(whole.get(), x, y), 24, "frame 0");
      expect_near(pixel(half.get(), x + 100, y), {255, 255, 255}, 24, "frame 1");
    }
  EXPECT_FALSE(pixel(half.get(), 140, 95).lit()) << "nothing past the frame";
  c.set_strip_scale(0.45);  // the same eighth: nothing decoded again
  // 0.45 is 3.6 eighths and counts as 4, the same as 0.5. A real change would have emptied the
  // strips, as above.
  EXPECT_EQ(c.strip_bytes(), full / 4);
}

TEST_F(VisualTest, APartIsPlacedByItsTopLeftCorner) {
  // The right half (blue) of spr_part, from its column 20, drawn at (300, 300) at scale 2.
  auto s = frame([&](eng::Draw& d) {
    // The part is 20 by 10 pixels, so at scale 2 it covers x 300..339 and y 300..319. The probes
    // are its first and last pixels and points just past its right, bottom and left edges.
    d.sprite_part(sprite("spr_part"), 0, 20, 0, 20, 10, 300, 300, 2, 2, eng::kWhite, 1);
  });
  ASSERT_TRUE(s);
  expect_near(pixel(s.get(), 300, 300), {0, 0, 255}, 2, "top-left of the part");
  expect_near(pixel(s.get(), 339, 319), {0, 0, 255}, 2, "bottom-right of the part");
  EXPECT_FALSE(pixel(s.get(), 340, 310).lit());
  EXPECT_FALSE(pixel(s.get(), 320, 320).lit());
  EXPECT_FALSE(pixel(s.get(), 299, 310).lit());
}

TEST_F(VisualTest, MirroringAndHalfTurnsFlipThePicture) {
  struct Row {
    // Mirroring across swaps the ends and so does a half turn, so both together put red back on
    // the left. Mirroring down changes neither end, as the two colours lie side by side.
    double xscale, yscale, angle;
    Rgb left, right;  // what shows on the drawn block's left and right ends
  };
  const Rgb red{255, 0, 0}, blue{0, 0, 255};
  for (const Row& r : std::vector<Row>{{1, 1, 0, red, blue},
                                       {-1, 1, 0, blue, red},
                                       {1, -1, 0, red, blue},
                                       {1, 1, 180, blue, red},
                                       {1, -1, 180, blue, red},
                                       {-1, -1, 180, red, blue}}) {
    // spr_part's origin is its top-left corner; put the block's middle at (400, 400).
    double x = 400 - 20 * r.xscale * (r.angle == 0 ? 1 : -1);
    // The middle lies 20 across and 10 down from the origin, times the scale, and a half turn
    // reverses both. For scale 1 at 180 degrees the origin goes to (420, 410), and the block
    // reaches back from there to 380 and 390.
    double y = 400 - 10 * r.yscale * (r.angle == 0 ? 1 : -1);
    auto s = frame([&](eng::Draw& d) {
      d.sprite_ext(sprite("spr_part"), 0, x, y, r.xscale, r.yscale, r.angle, eng::kWhite, 1);
    });
    ASSERT_TRUE(s);
    std::string what = "scale " + std::to_string(r.xscale) + "," + std::to_string(r.yscale) +
                       " angle " + std::to_string(r.angle);
    // The block covers x 380..419 in every row, so 384 and 415 are each four pixels in from an
    // end.
    expect_near(pixel(s.get(), 384, 400), r.left, 2, what + ", left end");
    expect_near(pixel(s.get(), 415, 400), r.right, 2, what + ", right end");
  }
}

TEST_F(VisualTest, ADimmedCaptureIsDarkerButStillThere) {
  frame([&](eng::Draw& d) { d.sprite(sprite("spr_block"), 1, 100, 100); });  // white block
  // Taken after the frame has ended, so it holds the white block just drawn.
  eng::ImageId shot = backend_->canvas().capture_screen();
  ASSERT_NE(shot, eng::kNone);
  // As the paused screen does: the picture at 30%, then black at 30% over it.
  auto s = frame([&](eng::Draw& d) {
    d.image(shot, 0, 0, 1, 1, 0.3);
    d.set_color(eng::kBlack);
    d.set_alpha(0.3);
    // Corners are inclusive, hence the - 1 to cover exactly the layout.
    d.rect(0, 0, eng::kLayoutWidth - 1, eng::kLayoutHeight - 1, false);
  });
  ASSERT_TRUE(s);
  Rgb p = pixel(s.get(), 110, 95);
  // White at 30% over black is 76.5, and black at 30% over that leaves 70% of it, about 53.6. Red
  // and blue must stay equal, as dimming adds no tint.
  EXPECT_NEAR(p.r, 255 * 0.3 * 0.7, 3);
  EXPECT_EQ(p.r, p.b);
  EXPECT_FALSE(pixel(s.get(), 200, 200).lit());
  // The capture stays what it was when taken, however many frames follow.
  auto again = frame([&](eng::Draw& d) { d.image(shot, 10, 0, 1, 1, 1); });
  ASSERT_TRUE(again);
  // Drawn 10 to the right, column 120 shows the capture's column 110, inside the block, and column
  // 100 shows its column 90, left of the block's edge at 95.
  expect_near(pixel(again.get(), 120, 95), {255, 255, 255}, 1, "capture drawn 10 px right");
  EXPECT_FALSE(pixel(again.get(), 100, 95).lit());
  // The image is kept until it is freed by its id, which falls to whoever captured it.
  backend_->canvas().free_image(shot);
}

TEST_F(VisualTest, QuarterSizeFramesHoldAQuarterOfTheStripsAndReadBackAtTheLayoutsSize) {
  // Destroys the first backend before the second is built on the same folders; assigning alone
  // would build the new one while the old one still lived.
  backend_.reset();
  backend_ = sdl::testing::make_backend(assets_, saves_, {}, {}, 0.25);
  // A white block (spr_block's frame 1, 40x20 at 95,85) and a white square, then the frame
  // captured and drawn back 100 px lower.
  frame([&](eng::Draw& d) {
    d.sprite(sprite("spr_block"), 1, 100, 100);
    d.set_color(eng::kWhite);
    d.rect(200, 300, 399, 499, false);
  });
  // The 80x20 strip held at a quarter of each side.
  EXPECT_EQ(backend_->sdl_canvas().strip_bytes(), 20u * 5 * 4);
  eng::ImageId shot = backend_->canvas().capture_screen();
  ASSERT_NE(shot, eng::kNone);
  auto s = frame([&](eng::Draw& d) { d.image(shot, 0, 100, 1, 1, 1); });
  ASSERT_TRUE(s);
  // The frame is read back at the layout's size although it is rendered at a quarter of it, so the
  // probes below use layout coordinates.
  EXPECT_EQ(s->w, eng::kLayoutWidth);
  EXPECT_EQ(s->h, eng::kLayoutHeight);
  // The square moves from y 300..499 to 400..599 and the block from 85..104 to 185..204. Row 350
  // was in the square when captured and now lies above it.
  expect_near(pixel(s.get(), 300, 500), {255, 255, 255}, 8, "square, moved down");
  expect_near(pixel(s.get(), 115, 195), {255, 255, 255}, 8, "block, moved down");
  EXPECT_FALSE(pixel(s.get(), 300, 350).lit()) << "above the square's new place";
  EXPECT_FALSE(pixel(s.get(), 500, 500).lit()) << "beside it";
  backend_->canvas().free_image(shot);
  // A one-frame WebP strip, decoded straight at that size, keeps its colours in their places.
  auto part = frame([&](eng::Draw& d) {
    d.sprite_ext(sprite("spr_part"), 0, 300, 700, 4, 4, 0, eng::kWhite, 1);
  });
  ASSERT_TRUE(part);
  // The block's 400 bytes are still held, though this frame didn't draw it, and spr_part adds a
  // strip of 10 by 5 pixels, 200 bytes.
  EXPECT_EQ(backend_->sdl_canvas().strip_bytes(), 20u * 5 * 4 + 10 * 5 * 4);
  // At scale 4 the picture covers x 300..459 and its halves meet at 380, so 340 and 420 are the
  // middles of the two halves.
  expect_near(pixel(part.get(), 340, 740), {255, 0, 0}, 8, "left half");
  expect_near(pixel(part.get(), 420, 740), {0, 0, 255}, 8, "right half");
}

// Checks measuring against drawing: the box is worked out from measure() and the alignment, then
// the lit pixels of the real frame are held against it.
TEST_F(VisualTest, TextPixelsStayInsideTheMeasuredBox) {
  struct Row {
    const char* font;
    const char* text;
    eng::HAlign h;
    eng::VAlign v;
    double x, y;
  };
  const eng::TextMeasure& m = backend_->runtime().measure();
  for (const Row& r : std::vector<Row>{
           {"fnt_body", "Halo Dunia", eng::HAlign::Center, eng::VAlign::Middle, 360, 640},
           {"fnt_body", "Kuis#Gambar ok", eng::HAlign::Left, eng::VAlign::Top, 40, 100},
           {"fnt_body", "Ayo main!", eng::HAlign::Right, eng::VAlign::Bottom, 700, 1200},
           {"fnt_digits", "12 21", eng::HAlign::Center, eng::VAlign::Top, 360, 300}}) {
    const eng::FontId f = font(r.font);
    const double w = m.width(f, r.text), h = m.height(f, r.text);
    // The anchor is the middle, right or left of the box depending on the alignment. Text 100 wide
    // centred on 360 starts at 310, and right-aligned on 700 it starts at 600.
    const double left = r.h == eng::HAlign::Center  ? r.x - w / 2
                        : r.h == eng::HAlign::Right ? r.x - w
                                                    : r.x;
    const double top = r.v == eng::VAlign::Middle   ? r.y - h / 2
                       : r.v == eng::VAlign::Bottom ? r.y - h
                                                    : r.y;
    // Top red, bottom blue.
    auto s = frame([&](eng::Draw& d) {
      d.set_font(f);
      d.set_align(r.h, r.v);
      eng::Color red{255, 0, 0}, blue{0, 0, 255};
      d.text_color(r.x, r.y, r.text, red, red, blue, blue, 1);
    });
    ASSERT_TRUE(s);
    // The starting values lie outside the layout, so the first lit pixel replaces them all. If
    // nothing is lit max_x stays -1, which the ASSERT below catches.
    int min_x = 10000, max_x = -1, min_y = 10000, max_y = -1;
    long top_red = 0, top_blue = 0, bottom_red = 0, bottom_blue = 0;
    for (int y = 0; y < eng::kLayoutHeight; ++y)
      for (int x = 0; x < eng::kLayoutWidth; ++x) {
        Rgb p = pixel(s.get(), x, y);
        if (!p.lit()) continue;
        min_x = std::min(min_x, x), max_x = std::max(max_x, x);
        min_y = std::min(min_y, y), max_y = std::max(max_y, y);
        // Only the top and bottom quarters are summed; in between, the two colours mix and would
        // say nothing about which end is which.
        if (y < top + h / 4) top_red += p.r, top_blue += p.b;
        if (y > top + 3 * h / 4) bottom_red += p.r, bottom_blue += p.b;
      }
    ASSERT_GE(max_x, 0) << r.text << ": nothing drawn";
    // A little slack for smoothed glyph edges: two pixels at the sides, one above and below.
    EXPECT_GE(min_x, left - 2) << r.text;
    EXPECT_LE(max_x, left + w + 2) << r.text;
    EXPECT_GE(min_y, top - 1) << r.text;
    EXPECT_LE(max_y, top + h + 1) << r.text;
    // And it fills the box's width, so it is where the layout puts it, not just inside.
    EXPECT_GE(max_x - min_x + 1, 0.85 * w) << r.text;
    EXPECT_GT(top_red, top_blue) << r.text;
    EXPECT_GT(bottom_blue, bottom_red) << r.text;
  }
}

TEST_F(VisualTest, ALineIsRenderedOnceAndDroppedWhenUnused) {
  sdl::TextCache& cache = backend_->sdl_canvas().text_cache();
  const eng::FontId body = font("fnt_body");
  auto draw_text = [&](eng::Draw& d) {
    d.set_font(body);
    d.text(10, 10, "Skor: 10#Waktu: 5");
  };
  frame(draw_text);
  // The # breaks the text in two, and each line has its own entry.
  ASSERT_EQ(cache.size(), 2u);  // one texture per line
  // Kept only to be compared later: the same pointer means the line was not rendered anew.
  const SDL_Texture* first = cache.line(body, "Skor: 10").texture;
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 100; ++i) frame(draw_text);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.line(body, "Skor: 10").texture, first) << "rendered again";
  // A few seconds of drawn frames without it and it is gone (a frame that is not drawn, as
  // an unchanged one, ages nothing).
  for (long i = 0; i < sdl::TextCache::kEvictFrames + eng::kFrameRate; ++i)
    frame([&](eng::Draw& d) { d.rect(0, 0, static_cast<double>(i % 2), 1, false); });
  // The rectangle's right edge moves between 0 and 1, so no frame equals the one before and each
  // is drawn and counts towards the lines' age. The extra kFrameRate frames go safely past the
  // limit.
  EXPECT_EQ(cache.size(), 0u);
}

TEST_F(VisualTest, RenderedLinesStayWithinTheirBudget) {
  sdl::TextCache& cache = backend_->sdl_canvas().text_cache();
  const eng::FontId body = font("fnt_body");
  std::size_t most = 0;
  // A new long line every frame, as a screen of changing text would draw.
  for (int i = 0; i < 600; ++i) {
    frame([&](eng::Draw& d) {
      d.set_font(body);
      d.text(0, 0, "Pertanyaan nomor " + std::to_string(i) + " yang cukup panjang sekali");
    });
    // The peak after any frame is what must stay bounded; the size at the end could hide an
    // overshoot halfway.
    most = std::max(most, cache.bytes());
  }
  // The line being drawn has to be held even when the cache is full, so the limit allows 200 KB on
  // top of the budget for it.
  EXPECT_LE(most, sdl::TextCache::kBudget + 200 * 1024) << "over budget by more than a line";
  EXPECT_GT(cache.size(), 0u) << "the line just drawn stays";
}

TEST_F(VisualTest, ShapesCoverTheirInclusiveCorners) {
  struct Row {
    const char* what;
    std::function<void(eng::Draw&)> draw;
    std::vector<std::pair<int, int>> lit, dark;
  };
  // The points sit on both sides of an edge. rect(10, 10, 19, 29) includes column 19 and row 29
  // but not 20 or 30. The triangle's slanted side is x + y = 700, so (340, 340) is in and (360,
  // 360) is out. The line of thickness 5 on row 500 covers 498..502. In the outline, (11, 11) is
  // dark because the border is one pixel thick.
  const std::vector<Row> rows{
      {"filled rectangle",
       [](eng::Draw& d) { d.rect(10, 10, 19, 29, false); },
       {{10, 10}, {19, 29}, {15, 20}},
       {{9, 10}, {20, 10}, {10, 30}}},
      {"outlined rectangle",
       [](eng::Draw& d) { d.rect(10, 10, 49, 49, true); },
       {{10, 10}, {49, 49}, {30, 10}, {10, 30}},
       {{30, 30}, {11, 11}, {50, 30}}},
      {"round rectangle",
       [](eng::Draw& d) { d.round_rect(100, 100, 199, 199, 30, false); },
       {{150, 100}, {100, 150}, {150, 150}, {110, 110}},
       {{100, 100}, {199, 199}, {101, 198}}},
      {"triangle",
       [](eng::Draw& d) { d.triangle(300, 300, 400, 300, 300, 400, false); },
       {{310, 310}, {340, 340}},
       {{390, 390}, {360, 360}}},
      {"thick line",
       [](eng::Draw& d) { d.line(500, 500, 600, 500, 5); },
       {{550, 498}, {550, 502}, {505, 500}},
       {{550, 505}, {550, 494}, {620, 500}}},
  };
  for (const Row& r : rows) {
    auto s = frame([&](eng::Draw& d) {
      // Green alone gives a sum of 200, well over the 30 that lit() asks for.
      d.set_color({0, 200, 0});
      r.draw(d);
    });
    ASSERT_TRUE(s);
    for (auto [x, y] : r.lit)
      EXPECT_TRUE(pixel(s.get(), x, y).lit()) << r.what << " at " << x << "," << y;
    for (auto [x, y] : r.dark)
      EXPECT_FALSE(pixel(s.get(), x, y).lit()) << r.what << " at " << x << "," << y;
  }
}

// A filled round rectangle at corners between pixels (a tooltip bubble shifted by half a
// text's width) is one solid fill: no column of the background where a corner meets the middle.
TEST_F(VisualTest, ARoundRectangleBetweenPixelsHasNoSeam) {
  // Whole and fractional left and right edges in all 16 pairs, since a seam can depend on how each
  // of them rounds.
  for (double l : {100.0, 100.3, 100.5, 100.7}) {
    for (double r : {300.0, 300.2, 300.5, 300.8}) {
      auto s = frame([&](eng::Draw& d) {
        d.set_color({0, 200, 0});
        d.round_rect(l, 100.4, r, 160.6, 8, false);
      });
      ASSERT_TRUE(s);
      // The three rows run between the corners: with a radius of 8 the straight sides go from
      // 108.4 to 152.6. The columns leave out the ends, which may be only partly covered: for
      // 100.3..300.5 they are 102..299.
      for (int y : {110, 130, 150})
        for (int x = static_cast<int>(std::ceil(l)) + 1; x < static_cast<int>(r); ++x)
          EXPECT_TRUE(pixel(s.get(), x, y).lit()) << l << ".." << r << " at " << x << "," << y;
    }
  }
}

TEST_F(VisualTest, AScreenshotIsThePresentedFrameAsPng) {
  frame([&](eng::Draw& d) {
    d.sprite_ext(sprite("spr_block"), 0, 100, 100, 1, 1, 0, eng::kWhite, 1);
  });
  std::string path = saves_.file("shot.png");
  std::string error;
  ASSERT_TRUE(backend_->screenshot(path, &error)) << error;
  // Read back from the file, so the check covers the saved picture and not just the frame in
  // memory; IMG_Load returns null if it can't be read.
  sdl::SurfacePtr png(IMG_Load(path.c_str()));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->w, eng::kLayoutWidth);
  EXPECT_EQ(png->h, eng::kLayoutHeight);
  // A PNG may load in another pixel format, such as three bytes per pixel, while pixel() counts on
  // four in R, G, B, A order.
  sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_TRUE(rgba);
  // No tolerance: PNG loses nothing, and the sprite is drawn opaque, unscaled and untinted.
  expect_near(pixel(rgba.get(), 110, 95), {200, 100, 50}, 0, "screenshot pixel");
}

}  // namespace
