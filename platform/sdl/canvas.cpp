#include "platform/sdl/canvas.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <unordered_map>

#include "platform/sdl/streaming.h"
#include "platform/sdl/webp_decode.h"

namespace sdl {
namespace {
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;
}  // namespace

SdlCanvas::Transform::Transform(double x_, double y_, double xs, double ys, double angle_deg)
    : x(x_), y(y_), xscale(xs), yscale(ys) {
  if (angle_deg != 0) {
    double a = angle_deg * std::numbers::pi / 180.0;
    cos = std::cos(a);
    sin = std::sin(a);
  }
}

// Counterclockwise on a screen whose y axis points down; the inverse of Object::contains.
SDL_FPoint SdlCanvas::Transform::apply(double lx, double ly) const {
  double sx = lx * xscale, sy = ly * yscale;
  return {static_cast<float>(x + sx * cos + sy * sin), static_cast<float>(y - sx * sin + sy * cos)};
}

bool SdlCanvas::Transform::plain() const {
  return xscale == 1 && yscale == 1 && sin == 0 && cos == 1;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const eng::Assets& assets)
    : renderer_(renderer), assets_(assets), text_(renderer, assets) {}

int SdlCanvas::frame_width() const {
  return static_cast<int>(std::lround(eng::kLayoutWidth * frame_scale_));
}

int SdlCanvas::frame_height() const {
  return static_cast<int>(std::lround(eng::kLayoutHeight * frame_scale_));
}

void SdlCanvas::set_target(SDL_Texture* target) {
  SDL_SetRenderTarget(renderer_, target);
  // A new target starts at scale 1; the frame textures are drawn in layout coordinates.
  if (target &&
      (target == frames_[0].get() || target == frames_[1].get() || target == overlay_.get()))
    SDL_RenderSetScale(renderer_, static_cast<float>(frame_scale_),
                       static_cast<float>(frame_scale_));
}

TexturePtr SdlCanvas::make_frame_texture(std::string* error) {
  TexturePtr t(SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_TARGET, frame_width(),
                                 frame_height()));
  if (!t) {
    if (error) *error = std::string("cannot make a frame texture: ") + SDL_GetError();
    return t;
  }
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  SDL_SetRenderTarget(renderer_, t.get());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  return t;
}

bool SdlCanvas::load(std::string* error) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  strips_.clear();
  strips_.resize(assets_.sprite_count());
  // Strips are decoded on their first draw, so start-up and memory pay only for the screens
  // shown; a missing file still stops the game here, with its name. Strips shared by several
  // sprites of the same frame width are decoded once.
  std::unordered_map<std::string, int> seen;
  for (int id = 0; id < assets_.sprite_count(); ++id) {
    const eng::SpriteInfo& s = assets_.sprite_info(id);
    std::string key = s.file + "@" + std::to_string(s.width);
    if (auto it = seen.find(key); it != seen.end()) {
      strips_[id].source = it->second;
      continue;
    }
    std::string path = assets_.dir() + "/" + s.file;
    if (::access(path.c_str(), R_OK) != 0 && !asset_pending(path, false)) {
      if (error) *error = path + ": cannot be read";
      return false;
    }
    seen.emplace(key, id);
  }
  if (!text_.load(error)) return false;
  if (show_window_) {
    // SDL scales and letterboxes the layout as it draws: no frame-sized copy per frame.
    SDL_RenderSetLogicalSize(renderer_, eng::kLayoutWidth, eng::kLayoutHeight);
  } else {
    for (auto& f : frames_) {
      f = make_frame_texture(error);
      if (!f) return false;
      SDL_SetTextureBlendMode(f.get(), SDL_BLENDMODE_NONE);
    }
  }
  // Subtract needs a blend the software renderer does not have; test for it once.
  subtract_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                                         SDL_BLENDOPERATION_REV_SUBTRACT, SDL_BLENDFACTOR_ZERO,
                                         SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  TexturePtr probe(SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_STATIC, 1, 1));
  if (!probe || SDL_SetRenderDrawBlendMode(renderer_, subtract_) != 0 ||
      SDL_SetTextureBlendMode(probe.get(), subtract_) != 0)
    subtract_ = SDL_BLENDMODE_INVALID;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void SdlCanvas::set_strip_scale(double scale) {
  // Up to the next eighth: never decoded smaller than drawn, and not again for every pixel a
  // window is dragged by.
  const double q = std::min(1.0, std::ceil(std::max(scale, 0.125) * 8 - 1e-9) / 8);
  if (q == strip_scale_) return;
  strip_scale_ = q;
  for (Strip& st : strips_) drop_strip(st);
}

void SdlCanvas::textures_lost() {
  for (Strip& st : strips_) drop_strip(st);
  text_.clear();
  for (TexturePtr& image : images_) image.reset();
  overlay_.reset();
  if (!show_window_)
    for (auto& f : frames_) {
      f = make_frame_texture(nullptr);
      if (f) SDL_SetTextureBlendMode(f.get(), SDL_BLENDMODE_NONE);
    }
}

bool SdlCanvas::load_strip(int id, std::string* error) {
  const eng::SpriteInfo& s = assets_.sprite_info(id);
  std::string path = assets_.dir() + "/" + s.file;
  Strip& strip = strips_[id];
  SurfacePtr surface;
  int full_w = 0, full_h = 0;  // the strip in layout pixels
  // A single frame is decoded straight at the size it is shown (the backgrounds: no full-size
  // copy at start); frames side by side are shrunk below, each into its own slot.
  bool prescaled = false;
  if (is_webp_file(path)) {
    prescaled = s.frames == 1 && strip_scale_ < 1;
    DecodedImage img = decode_webp(path, prescaled ? strip_scale_ : 1.0, error);
    if (!img.pixels) return false;
    surface = std::move(img.pixels);
    full_w = img.width, full_h = img.height;
    strip.opaque = img.opaque;
  } else {
    surface.reset(IMG_Load(path.c_str()));
    if (!surface) {
      if (error) *error = path + ": " + IMG_GetError();
      return false;
    }
    full_w = surface->w, full_h = surface->h;
    strip.opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) &&
                   SDL_HasColorKey(surface.get()) == SDL_FALSE;
  }
  if (s.width <= 0 || s.height <= 0 || full_w < s.frames * s.width || full_h < s.height) {
    if (error)
      *error = path + ": the strip is " + std::to_string(full_w) + "x" + std::to_string(full_h) +
               ", the table wants " + std::to_string(s.frames) + " frames of " +
               std::to_string(s.width) + "x" + std::to_string(s.height);
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  if (info.max_texture_height > 0 && s.height > info.max_texture_height) {
    if (error) *error = path + ": frames taller than a texture may be";
    return false;
  }
  // One pixel format for every strip, so the software renderer always has its fast blits.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) {
      if (error) *error = path + ": " + SDL_GetError();
      return false;
    }
  }
  int max_w = info.max_texture_width > 0 ? info.max_texture_width : surface->w;
  strip.frames_per_chunk = surface->w <= max_w ? s.frames : std::max(1, max_w / s.width);
  for (int first = 0; first < s.frames; first += strip.frames_per_chunk) {
    int n = std::min(strip.frames_per_chunk, s.frames - first);
    SurfacePtr part;
    SDL_Surface* src = surface.get();
    if (n != s.frames) {
      part.reset(
          SDL_CreateRGBSurfaceWithFormat(0, n * s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888));
      if (!part) {
        if (error) *error = path + ": " + SDL_GetError();
        return false;
      }
      SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
      SDL_Rect from{first * s.width, 0, n * s.width, s.height};
      SDL_BlitSurface(surface.get(), &from, part.get(), nullptr);
      src = part.get();
    }
    // Shown smaller than the layout, the strip is kept at the size it is drawn: each frame
    // shrunk into its own slot, so no frame bleeds into the next. The chunk keeps the
    // layout's size, which texture coordinates are measured in.
    SurfacePtr small;
    if (strip_scale_ < 1 && !prescaled) {
      const int fw = std::max(1, static_cast<int>(std::lround(s.width * strip_scale_)));
      const int th = std::max(1, static_cast<int>(std::lround(src->h * strip_scale_)));
      const int tw = std::max(
          fw * n, static_cast<int>(std::lround(static_cast<double>(src->w) * fw / s.width)));
      small.reset(SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888));
      for (int k = 0; small && k < n; ++k) {
        SDL_Rect from{k * s.width, 0, s.width, src->h}, to{k * fw, 0, fw, th};
        if (SDL_SoftStretchLinear(src, &from, small.get(), &to) != 0) small.reset();
      }
      if (!small) {
        if (error) *error = path + ": " + SDL_GetError();
        return false;
      }
    }
    SDL_Surface* pixels = small ? small.get() : src;
    TexturePtr t(SDL_CreateTextureFromSurface(renderer_, pixels));
    if (!t) {
      if (error) *error = path + ": " + SDL_GetError();
      return false;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    strip.chunks.push_back({t.get(), prescaled ? full_w : src->w, prescaled ? full_h : src->h});
    strip.textures.push_back(std::move(t));
    strip.bytes += static_cast<std::size_t>(pixels->w) * pixels->h * 4;
  }
  strip_bytes_ += strip.bytes;
  return true;
}

void SdlCanvas::drop_strip(Strip& st) {
  strip_bytes_ -= st.bytes;
  st.bytes = 0;
  st.chunks.clear();
  st.textures.clear();
  st.tried = false;
}

void SdlCanvas::trim_strips() {
  // The budget holds as many strips at any scale.
  const auto budget = static_cast<std::size_t>(kStripBudget * strip_scale_ * strip_scale_);
  if (strip_bytes_ <= budget) return;
  std::vector<Strip*> idle;
  for (Strip& st : strips_)
    if (st.bytes > 0 && presented_ - st.last_drawn > kStripIdleFrames) idle.push_back(&st);
  std::sort(idle.begin(), idle.end(),
            [](const Strip* a, const Strip* b) { return a->last_drawn < b->last_drawn; });
  for (Strip* st : idle) {
    if (strip_bytes_ <= budget) break;
    drop_strip(*st);
  }
}

SDL_Color SdlCanvas::vertex_color(eng::Color c, double alpha) const {
  auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (invert_colors_)
    return {static_cast<Uint8>(255 - c.r), static_cast<Uint8>(255 - c.g),
            static_cast<Uint8>(255 - c.b), a};
  return {c.r, c.g, c.b, a};
}

void SdlCanvas::quad(const Transform& t, double l, double top, double r, double b, const Chunk* tex,
                     double u0, double v0, double u1, double v1,
                     const std::array<SDL_Color, 4>& c) {
  SDL_FPoint p[4] = {t.apply(l, top), t.apply(r, top), t.apply(r, b), t.apply(l, b)};
  if (t.plain()) {
    // Unscaled, unrotated draws land on whole pixels, so they stay crisp.
    float dx = std::round(p[0].x) - p[0].x, dy = std::round(p[0].y) - p[0].y;
    for (auto& q : p) q.x += dx, q.y += dy;
  }
  float su = tex ? 1.0f / tex->w : 0, sv = tex ? 1.0f / tex->h : 0;
  SDL_FPoint uv[4] = {{float(u0) * su, float(v0) * sv},
                      {float(u1) * su, float(v0) * sv},
                      {float(u1) * su, float(v1) * sv},
                      {float(u0) * su, float(v1) * sv}};
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({p[i], c[i], uv[i]});
  for (int i : {0, 1, 2, 2, 3, 0}) indices_.push_back(base + i);
}

void SdlCanvas::triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color) {
  int base = static_cast<int>(vertices_.size());
  for (SDL_FPoint p : {a, b, c}) vertices_.push_back({p, color, {0, 0}});
  for (int i : {0, 1, 2}) indices_.push_back(base + i);
}

void SdlCanvas::flush(SDL_Texture* texture, bool opaque) {
  if (!vertices_.empty()) {
    // Anything opaque drawn opaque is a copy: no per-pixel blending.
    SDL_BlendMode mode = opaque && blend_ == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : blend_;
    if (texture)
      SDL_SetTextureBlendMode(texture, mode);
    else
      SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void SdlCanvas::begin_frame() {
  set_target(show_window_ ? nullptr : frames_[drawing_].get());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the whole window: the letterbox bars too
  set_blend(eng::BlendMode::Normal);
  draw_bars();
}

void SdlCanvas::draw_bars() {
  if (!show_window_ || bar_sprite_ < 0 || bar_sprite_ >= static_cast<int>(strips_.size()) ||
      SDL_GetRenderTarget(renderer_) != nullptr)
    return;
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
  const double LW = eng::kLayoutWidth, LH = eng::kLayoutHeight;
  const double scale = std::min(ow / LW, oh / LH);
  const double lw = LW * scale, lh = LH * scale, x0 = (ow - lw) / 2, y0 = (oh - lh) / 2;
  if (x0 < 0.5 && y0 < 0.5) return;  // the layout fills the window
  const eng::SpriteInfo& s = assets_.sprite_info(bar_sprite_);
  const Strip& strip = this->strip(bar_sprite_);
  if (strip.chunks.empty()) return;
  const Chunk& chunk = strip.chunks[0];
  // In window pixels for a moment: the logical size would clip to the layout's box.
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  // Each bar shows the background mirrored at the layout's edge, so colours and pattern run on
  // without a seam; a bar wider than the layout takes further copies, mirrored in turn.
  const std::array<SDL_Color, 4> white{
      {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}};
  // Only the part of a copy inside the window is drawn: the software renderer fails on
  // triangles reaching far past the window's edges.
  auto copy = [&](double x, double y, double xs, double ys, double u0, double u1, double v0,
                  double v1) {
    u0 = std::clamp(u0, 0.0, LW), u1 = std::clamp(u1, 0.0, LW);
    v0 = std::clamp(v0, 0.0, LH), v1 = std::clamp(v1, 0.0, LH);
    if (u1 <= u0 || v1 <= v0) return;
    quad(Transform(x, y, xs, ys, 0), u0, v0, u1, v1, &chunk, u0 * s.width / LW, v0 * s.height / LH,
         u1 * s.width / LW, v1 * s.height / LH, white);
  };
  const double right = x0 + lw, bottom = y0 + lh;
  const int across = std::min(8, static_cast<int>(std::ceil(x0 / lw)));
  for (int k = 1; k <= across; ++k) {
    const double a = x0 - k * lw, b = x0 - (k - 1) * lw;        // the left copy's span
    const double c = right + (k - 1) * lw, e = right + k * lw;  // the right one's
    if (k % 2 == 1) {
      copy(b, y0, -scale, scale, 0, b / scale, 0, LH);
      copy(e, y0, -scale, scale, (e - ow) / scale, LW, 0, LH);
    } else {
      copy(a, y0, scale, scale, -a / scale, LW, 0, LH);
      copy(c, y0, scale, scale, 0, (ow - c) / scale, 0, LH);
    }
  }
  const int down = std::min(8, static_cast<int>(std::ceil(y0 / lh)));
  for (int k = 1; k <= down; ++k) {
    const double a = y0 - k * lh, b = y0 - (k - 1) * lh;
    const double c = bottom + (k - 1) * lh, e = bottom + k * lh;
    if (k % 2 == 1) {
      copy(x0, b, scale, -scale, 0, LW, 0, b / scale);
      copy(x0, e, scale, -scale, 0, LW, (e - oh) / scale, LH);
    } else {
      copy(x0, a, scale, scale, 0, LW, -a / scale, LH);
      copy(x0, c, scale, scale, 0, LW, 0, (oh - c) / scale);
    }
  }
  flush(chunk.texture, strip.opaque);
  SDL_RenderSetLogicalSize(renderer_, eng::kLayoutWidth, eng::kLayoutHeight);
}

void SdlCanvas::end_frame() {
  ++presented_;
  text_.end_frame();
  if (presented_ % eng::kFrameRate == 0) trim_strips();  // a look a second is plenty
  if (show_window_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  shown_ = drawing_;
  drawing_ ^= 1;
  overlay_shown_ = false;
  SDL_RenderFlush(renderer_);  // the frame is complete, drawn now rather than later
}

TexturePtr SdlCanvas::render_presented() {
  // Offscreen the copy keeps the frame's own size; drawn back, it spans the layout.
  TexturePtr t(SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_TARGET,
                                 show_window_ ? eng::kLayoutWidth : frame_width(),
                                 show_window_ ? eng::kLayoutHeight : frame_height()));
  if (!t) return t;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t.get());
  if (show_window_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_BlendMode blend = blend_;
    const bool invert = invert_colors_;
    set_blend(eng::BlendMode::Normal);
    if (redraw_) redraw_();
    blend_ = blend, invert_colors_ = invert;
  } else {
    SDL_RenderCopy(renderer_, frames_[shown_].get(), nullptr, nullptr);
  }
  set_target(previous);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

void SdlCanvas::begin_overlay() {
  if (show_window_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    set_blend(eng::BlendMode::Normal);
    draw_bars();
    if (redraw_) redraw_();
    set_blend(eng::BlendMode::Normal);
    return;
  }
  if (!overlay_) {
    overlay_ = make_frame_texture(nullptr);
    if (overlay_) SDL_SetTextureBlendMode(overlay_.get(), SDL_BLENDMODE_NONE);
  }
  SDL_Texture* target = overlay_ ? overlay_.get() : frames_[drawing_].get();
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderCopy(renderer_, frames_[shown_].get(), nullptr, nullptr);
  set_target(target);
  set_blend(eng::BlendMode::Normal);
}

void SdlCanvas::end_overlay() {
  text_.end_frame();
  if (show_window_)
    SDL_RenderPresent(renderer_);
  else
    SDL_RenderFlush(renderer_);
  overlay_shown_ = overlay_ != nullptr;
}

SurfacePtr SdlCanvas::read_frame() {
  const int w = show_window_ ? eng::kLayoutWidth : frame_width();
  const int h = show_window_ ? eng::kLayoutHeight : frame_height();
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) return s;
  TexturePtr redrawn;
  if (show_window_) {
    redrawn = render_presented();
    if (!redrawn) return nullptr;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Texture* shown = overlay_shown_ ? overlay_.get() : frames_[shown_].get();
  SDL_SetRenderTarget(renderer_, redrawn ? redrawn.get() : shown);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
  set_target(previous);
  if (rc != 0) return nullptr;
  if (w == eng::kLayoutWidth && h == eng::kLayoutHeight) return s;
  // Frames drawn smaller than the layout are read back at its size.
  SurfacePtr full(SDL_CreateRGBSurfaceWithFormat(0, eng::kLayoutWidth, eng::kLayoutHeight, 32,
                                                 SDL_PIXELFORMAT_RGBA32));
  if (!full || SDL_SoftStretchLinear(s.get(), nullptr, full.get(), nullptr) != 0) return nullptr;
  return full;
}

void SdlCanvas::set_blend(eng::BlendMode mode) {
  invert_colors_ = false;
  switch (mode) {
    case eng::BlendMode::Normal:
      blend_ = SDL_BLENDMODE_BLEND;
      break;
    case eng::BlendMode::Add:
      blend_ = SDL_BLENDMODE_ADD;
      break;
    case eng::BlendMode::Subtract:
      if (subtract_ != SDL_BLENDMODE_INVALID) {
        blend_ = subtract_;
      } else {
        // Without a subtracting blend, darken by the colour instead: dst * (1 - src * a).
        blend_ = SDL_BLENDMODE_MUL;
        invert_colors_ = true;
      }
      break;
  }
}

const SdlCanvas::Strip& SdlCanvas::strip(int id) {
  if (strips_[id].source >= 0) id = strips_[id].source;
  Strip& st = strips_[id];
  st.last_drawn = presented_;
  if (!st.tried) {
    if (asset_pending(assets_.dir() + "/" + assets_.sprite_info(id).file)) {
      // Drawn blank under the page's loading bar; the frame is drawn again once it is here.
      if (std::find(waiting_.begin(), waiting_.end(), id) == waiting_.end()) waiting_.push_back(id);
      return st;
    }
    st.tried = true;
    std::string error;
    if (!load_strip(id, &error)) {
      std::fprintf(stderr, "kuis-gambar: %s; the sprite stays blank\n", error.c_str());
      st.chunks.clear();
      st.textures.clear();
      st.bytes = 0;
    }
  }
  return st;
}

bool SdlCanvas::strips_arrived() {
  std::erase_if(waiting_, [this](int id) {
    return !asset_pending(assets_.dir() + "/" + assets_.sprite_info(id).file, false);
  });
  return waiting_.empty();
}

void SdlCanvas::sprite(const eng::SpriteDraw& d) {
  if (d.sprite < 0 || d.sprite >= static_cast<int>(strips_.size()) || d.alpha <= 0) return;
  const eng::SpriteInfo& s = assets_.sprite_info(d.sprite);
  const Strip& strip = this->strip(d.sprite);
  if (strip.chunks.empty()) return;
  int frame = std::clamp(d.frame, 0, s.frames - 1);
  const Chunk& chunk = strip.chunks[frame / strip.frames_per_chunk];
  double fx = static_cast<double>(frame % strip.frames_per_chunk) * s.width;
  double l, t, r, b, u0, v0, u1, v1;
  if (d.part_width < 0) {
    l = -s.xorigin, t = -s.yorigin, r = s.width - s.xorigin, b = s.height - s.yorigin;
    u0 = fx, v0 = 0, u1 = fx + s.width, v1 = s.height;
  } else {
    // The part, clipped to the frame, keeps its place: its top-left corner at (x, y).
    int cl = std::max(0, d.part_left), ct = std::max(0, d.part_top);
    int cr = std::min(s.width, d.part_left + d.part_width);
    int cb = std::min(s.height, d.part_top + std::max(0, d.part_height));
    if (cr <= cl || cb <= ct) return;
    l = cl - d.part_left, t = ct - d.part_top, r = cr - d.part_left, b = cb - d.part_top;
    u0 = fx + cl, v0 = ct, u1 = fx + cr, v1 = cb;
  }
  SDL_Color c = vertex_color(d.tint, d.alpha);
  quad(Transform(d.x, d.y, d.xscale, d.yscale, d.angle), l, t, r, b, &chunk, u0, v0, u1, v1,
       {c, c, c, c});
  flush(chunk.texture, strip.opaque && c.a == 255);
}

eng::ImageId SdlCanvas::capture_screen() {
  TexturePtr t = render_presented();
  if (!t) return eng::kNone;
  auto free_slot = std::find(images_.begin(), images_.end(), nullptr);
  if (free_slot != images_.end()) {
    *free_slot = std::move(t);
    return static_cast<eng::ImageId>(free_slot - images_.begin());
  }
  images_.push_back(std::move(t));
  return static_cast<eng::ImageId>(images_.size() - 1);
}

void SdlCanvas::image(eng::ImageId id, double x, double y, double xscale, double yscale,
                      double alpha) {
  if (id < 0 || id >= static_cast<int>(images_.size()) || !images_[id] || alpha <= 0) return;
  Chunk tex{images_[id].get(), eng::kLayoutWidth, eng::kLayoutHeight};
  SDL_Color c = vertex_color(eng::kWhite, alpha);
  quad(Transform(x, y, xscale, yscale, 0), 0, 0, eng::kLayoutWidth, eng::kLayoutHeight, &tex, 0, 0,
       eng::kLayoutWidth, eng::kLayoutHeight, {c, c, c, c});
  flush(tex.texture);
}

void SdlCanvas::free_image(eng::ImageId id) {
  if (id >= 0 && id < static_cast<int>(images_.size())) images_[id].reset();
}

}  // namespace sdl
