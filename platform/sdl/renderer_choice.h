#pragma once
// Without a GPU, "accelerated" OpenGL is Mesa rasterising on the CPU: several times slower
// than SDL's own software renderer for our frames, and some 90 MB larger. Such a renderer is
// told by the name its GL driver gives itself.
#include <SDL.h>

#include <string_view>

namespace sdl {

inline bool is_software_gl(std::string_view gl_renderer) {
  for (std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (gl_renderer.find(name) != std::string_view::npos) return true;
  return false;
}

// The GL_RENDERER string of `renderer` when it is an OpenGL one; empty otherwise.
inline std::string_view gl_renderer_name(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::string_view(info.name).rfind("opengl", 0) != 0)
    return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
  return name ? std::string_view(reinterpret_cast<const char*>(name)) : std::string_view{};
}

}  // namespace sdl
