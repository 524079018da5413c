#pragma once
// The real renderer. In a window every frame is drawn straight into it at the window's size,
// SDL's logical size keeping the 720x1280 layout letterboxed; offscreen it is drawn into a
// 720x1280 texture that screenshots read. Sprites, text, shapes and captured pictures all go
// through SDL_RenderGeometry, so rotation, mirroring, tint, opacity and gradients need no
// special cases.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/text_cache.h"

namespace sdl {

class SdlCanvas final : public eng::Canvas {
 public:
  SdlCanvas(SDL_Renderer* renderer, const eng::Assets& assets);
  // Checks every sprite strip, opens every font and makes the frame textures. False with
  // the file and the problem named. Call set_show_window first.
  bool load(std::string* error);

  void begin_frame() override;
  void sprite(const eng::SpriteDraw& d) override;
  void text(const eng::TextDraw& d) override;
  void shape(const eng::ShapeDraw& d) override;
  void set_blend(eng::BlendMode mode) override;
  eng::ImageId capture_screen() override;
  void image(eng::ImageId id, double x, double y, double xscale, double yscale,
             double alpha) override;
  void free_image(eng::ImageId id) override;
  void end_frame() override;  // the frame becomes the presented one and is shown

  // Draws over the last presented frame and shows the result without making it the
  // presented frame (the video stand-in covers the game this way).
  void begin_overlay();
  void end_overlay();
  // The presented frame as RGBA32 pixels, 720x1280; null when it cannot be read.
  SurfacePtr read_frame();
  // Every texture is gone with the renderer's device: strips and text are made again as they
  // are drawn, captures are lost.
  void textures_lost();

  // Offscreen nobody looks at the window: frames are drawn and kept, never shown.
  void set_show_window(bool on) { show_window_ = on; }
  // Offscreen frames (and the strips drawn into them) at this share of the layout's size:
  // runs that never read a frame need not hold full-size ones. Call before load.
  void set_frame_scale(double scale) { frame_scale_ = std::clamp(scale, 0.125, 1.0); }
  double frame_scale() const { return frame_scale_; }
  bool shows_window() const { return show_window_; }
  // In a window the presented frame is not kept: this draws it again into the current target
  // (captures, the video card over the game, screenshots need it).
  void set_redraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
  // The sprite whose edges, mirrored, fill the window's letterbox bars (the screen's
  // background); none leaves them black.
  void set_bar_sprite(int sprite) { bar_sprite_ = sprite; }
  SDL_Renderer* renderer() const { return renderer_; }
  TextCache& text_cache() { return text_; }
  long frames_presented() const { return presented_; }
  // Strips drawn blank because their files are still on their way (in a browser); the frame
  // wants drawing again once strips_arrived() says they are all here.
  bool waiting_for_strips() const { return !waiting_.empty(); }
  bool strips_arrived();
  // The window shows the layout at this scale: strips are decoded at it (up to the next
  // eighth, at most 1), decoded again when it changes.
  void set_strip_scale(double scale);
  double strip_scale() const { return strip_scale_; }
  // Decoded sprite strips held, in bytes of pixels.
  std::size_t strip_bytes() const { return strip_bytes_; }
  // Strips not drawn for this many presented frames may go once the strips held pass
  // kStripBudget bytes (at the layout's size); they are decoded again when next drawn.
  static constexpr long kStripIdleFrames = 3 * eng::kFrameRate;
  static constexpr std::size_t kStripBudget = 16u << 20;

 private:
  struct Chunk {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  struct Strip {
    std::vector<Chunk> chunks;         // the strip, split where it is wider than a texture may be
    std::vector<TexturePtr> textures;  // the chunks' own
    std::size_t bytes = 0;             // decoded pixels held
    long last_drawn = 0;               // presented frame
    int frames_per_chunk = 1;
    bool opaque = false;  // no alpha channel: drawn fully opaque it is a plain copy
    int source = -1;      // another sprite whose strip this one shares
    bool tried = false;   // decoding was attempted
  };
  // Local coordinates (relative to the draw's anchor, before scale and rotation) to layout.
  struct Transform {
    double x = 0, y = 0, xscale = 1, yscale = 1, cos = 1, sin = 0;
    Transform(double x_, double y_, double xs, double ys, double angle_deg);
    SDL_FPoint apply(double lx, double ly) const;
    bool plain() const;  // unit scale, no rotation: corners can snap to whole pixels
  };

  bool load_strip(int sprite, std::string* error);
  void drop_strip(Strip& strip);
  // Drops the strips idle longest while more than the budget is held.
  void trim_strips();
  // The sprite's strip, decoded on first use.
  const Strip& strip(int sprite);
  TexturePtr make_frame_texture(std::string* error);
  int frame_width() const;  // offscreen frames, in pixels
  int frame_height() const;
  // Sets the render target, drawing into the frame textures at the frame scale.
  void set_target(SDL_Texture* target);
  // Queues a textured or plain quad; corner colours top-left, top-right, bottom-right,
  // bottom-left.
  void quad(const Transform& t, double l, double top, double r, double b, const Chunk* tex,
            double u0, double v0, double u1, double v1, const std::array<SDL_Color, 4>& c);
  void triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color);
  void flush(SDL_Texture* texture, bool opaque = false);
  SDL_Color vertex_color(eng::Color c, double alpha) const;
  void draw_text_lines(const eng::TextDraw& d);
  // Upright rectangles as fills: cheaper than triangles wherever the renderer is software.
  void fill_rects(const SDL_FRect* rects, int n, SDL_Color c);
  void rect_shape(const eng::ShapeDraw& d, SDL_Color c);
  void round_rect_shape(const eng::ShapeDraw& d, SDL_Color c);
  void line_shape(double x1, double y1, double x2, double y2, double width, SDL_Color c);
  // The presented frame, drawn again into a new 720x1280 texture.
  TexturePtr render_presented();
  // The bars beside the letterboxed layout, in the window, filled from the bar sprite.
  void draw_bars();

  SDL_Renderer* renderer_;
  const eng::Assets& assets_;
  TextCache text_;
  std::vector<Strip> strips_;  // by sprite id
  std::vector<int> waiting_;   // sprites whose files have not arrived yet
  int bar_sprite_ = -1;
  std::size_t strip_bytes_ = 0;
  double strip_scale_ = 1;
  double frame_scale_ = 1;
  std::array<TexturePtr, 2> frames_;  // drawn into, and presented, in turn
  int drawing_ = 0;
  int shown_ = 1;
  TexturePtr overlay_;
  bool overlay_shown_ = false;      // offscreen: the overlay is what was shown last
  std::vector<TexturePtr> images_;  // by image id; null once freed
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<const TextCache::Line*> lines_;
  std::vector<SDL_FPoint> outline_;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  bool invert_colors_ = false;  // subtract where the renderer lacks it (see set_blend)
  SDL_BlendMode subtract_ = SDL_BLENDMODE_INVALID;
  long presented_ = 0;
  bool show_window_ = true;
  std::function<void()> redraw_;
};

}  // namespace sdl
