// kg_fontbake: copies the Noto faces the game uses into the asset folder, bakes the metrics
// of every typeface font and the glyph strips of the sprite fonts, and writes fonts.json.
//
//   kg_fontbake --source assets/fonts/fonts.json --fonts-dir /usr/share/fonts/truetype/noto
//               --out ASSET_DIR [--preview FILE.png]
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/bakecommon/command_line.h"
#include "tools/bakecommon/files.h"
#include "tools/bakecommon/sdl_handles.h"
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
  // --preview has no placeholder, so parse_flags accepts its absence and leaves the string empty.
  bakecommon::parse_flags(argc, argv,
                          {{"--source", &o.source, "FILE"},
                           {"--fonts-dir", &o.fonts_dir, "DIR"},
                           {"--out", &o.out, "DIR"},
                           {"--preview", &o.preview}});
  return o;
}

// Writes fonts.json only after every face and strip has succeeded. A throw before that leaves an
// existing table as it was, though some faces or strips may already have been replaced.
void bake(const Options& opt) {
  const fontbake::SourceList sources = fontbake::read_source_list(opt.source);
  const fs::path out_dir(opt.out);
  fs::create_directories(out_dir / "fonts");
  auto face_path = [&](const std::string& file) {
    return (fs::path(opt.fonts_dir) / file).string();
  };

  for (const std::string& file : sources.files()) {
    const std::string from = face_path(file);
    // Checking first gives a message that names the source list, where copy_file would report only
    // a file system error.
    if (!fs::is_regular_file(from))
      throw fontbake::BakeError(opt.source, "names " + file + ", which is not in " + opt.fonts_dir);
    fs::copy_file(from, out_dir / "fonts" / file, fs::copy_options::overwrite_existing);
  }

  // ordered_json keeps insertion order, so "sprites" comes first in the file, and a list without
  // entries is still written as an array.
  ordered_json table{{"sprites", ordered_json::array()}, {"fonts", ordered_json::array()}};
  for (const auto& t : sources.typefaces)
    table["fonts"].push_back(fontbake::bake_typeface(t, face_path(t.file), "fonts/" + t.file));
  for (const auto& s : sources.sprite_fonts) {
    const std::string file = "fonts/" + s.glyphs + ".png";
    // One sprite font yields two entries, one for its strip and one for its font. The strip's path
    // is passed both under the output folder and relative to it.
    auto entries =
        fontbake::bake_sprite_font(s, face_path(s.file), (out_dir / file).string(), file);
    table["sprites"].push_back(std::move(entries.sprite));
    table["fonts"].push_back(std::move(entries.font));
  }
  bakecommon::write_atomically(out_dir / "fonts.json", bakecommon::dump_table(table));
  // The preview loads the strips back from the output folder, so it has to follow the loop that
  // bakes them.
  if (!opt.preview.empty()) fontbake::render_preview(opt.out, sources, table, opt.preview);
}

}  // namespace

int main(int argc, char** argv) {
  return bakecommon::run_tool("kg_fontbake", [&] {
    const Options opt = parse_options(argc, argv);
    // Created after the options are parsed, so a bad command line fails before SDL_ttf starts, and
    // destroyed only once bake has returned or thrown.
    const bakecommon::SdlSession sdl;
    bake(opt);
  });
}
