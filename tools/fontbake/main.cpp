// kg_fontbake: copies the Noto faces the game uses into the asset folder, bakes the metrics
// of every typeface font and the glyph strips of the sprite fonts, and writes fonts.json.
//
//   kg_fontbake --source assets/fonts/fonts.json --fonts-dir /usr/share/fonts/truetype/noto
//               --out ASSET_DIR [--preview FILE.png]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/fontbake/bake_error.h"
#include "tools/fontbake/preview.h"
#include "tools/fontbake/source_list.h"
#include "tools/fontbake/sprite_bake.h"
#include "tools/fontbake/typeface_bake.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

struct Options {
  std::string source, fonts_dir, out, preview;
};

Options parse_options(int argc, char** argv) {
  Options o;
  std::map<std::string, std::string*> flags{{"--source", &o.source},
                                            {"--fonts-dir", &o.fonts_dir},
                                            {"--out", &o.out},
                                            {"--preview", &o.preview}};
  for (int i = 1; i < argc; ++i) {
    auto it = flags.find(argv[i]);
    if (it == flags.end() || i + 1 == argc)
      throw fontbake::BakeError("usage", std::string("unknown or incomplete option ") + argv[i]);
    *it->second = argv[++i];
  }
  if (o.source.empty() || o.fonts_dir.empty() || o.out.empty())
    throw fontbake::BakeError("usage", "needs --source FILE --fonts-dir DIR --out DIR");
  return o;
}

// One entry per line keeps the table readable and its changes small.
std::string dump_table(const ordered_json& table) {
  std::string text = "{";
  bool first_list = true;
  for (const auto& [key, list] : table.items()) {
    text += (first_list ? "\"" : ",\n\"") + key + "\":[";
    first_list = false;
    for (std::size_t i = 0; i < list.size(); ++i) text += (i ? ",\n  " : "\n  ") + list[i].dump();
    text += "]";
  }
  return text + "}\n";
}

void write_atomically(const fs::path& path, const std::string& text) {
  const fs::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw fontbake::BakeError(tmp.string(), "cannot be written");
  }
  fs::rename(tmp, path);
}

void bake(const Options& opt) {
  const fontbake::SourceList sources = fontbake::read_source_list(opt.source);
  const fs::path out_dir(opt.out);
  fs::create_directories(out_dir / "fonts");
  auto face_path = [&](const std::string& file) {
    return (fs::path(opt.fonts_dir) / file).string();
  };

  for (const std::string& file : sources.files()) {
    const std::string from = face_path(file);
    if (!fs::is_regular_file(from))
      throw fontbake::BakeError(opt.source, "names " + file + ", which is not in " + opt.fonts_dir);
    fs::copy_file(from, out_dir / "fonts" / file, fs::copy_options::overwrite_existing);
  }

  ordered_json table{{"sprites", ordered_json::array()}, {"fonts", ordered_json::array()}};
  for (const auto& t : sources.typefaces)
    table["fonts"].push_back(fontbake::bake_typeface(t, face_path(t.file), "fonts/" + t.file));
  for (const auto& s : sources.sprite_fonts) {
    const std::string file = "fonts/" + s.glyphs + ".png";
    auto entries =
        fontbake::bake_sprite_font(s, face_path(s.file), (out_dir / file).string(), file);
    table["sprites"].push_back(std::move(entries.sprite));
    table["fonts"].push_back(std::move(entries.font));
  }
  write_atomically(out_dir / "fonts.json", dump_table(table));
  if (!opt.preview.empty()) fontbake::render_preview(opt.out, sources, table, opt.preview);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options opt = parse_options(argc, argv);
    if (TTF_Init() != 0) throw fontbake::BakeError("SDL_ttf", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    bake(opt);
    IMG_Quit();
    TTF_Quit();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kg_fontbake: %s\n", e.what());
    return 1;
  }
}
