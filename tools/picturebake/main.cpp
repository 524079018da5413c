// kg_picturebake: bakes the Time Trial answer pictures. Reads the question bank, composes one
// four-frame strip per distinct strip name from colour emoji, digits, shapes and labels, and
// writes the strips and their sprite table pictures.json into the asset folder.
//
//   kg_picturebake --questions content/questions.json --fonts-dir /usr/share/fonts/truetype/noto
//                  --shapes DIR_OF_SHAPE_PNGS --out ASSET_DIR
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/picturebake/bake_error.h"
#include "tools/picturebake/emoji_art.h"
#include "tools/picturebake/sdl_io.h"
#include "tools/picturebake/strip_bake.h"
#include "tools/picturebake/strip_plan.h"
#include "tools/picturebake/text_art.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

struct Options {
  std::string questions, fonts_dir, shapes, out;
};

Options parse_options(int argc, char** argv) {
  Options o;
  std::map<std::string, std::string*> flags{{"--questions", &o.questions},
                                            {"--fonts-dir", &o.fonts_dir},
                                            {"--shapes", &o.shapes},
                                            {"--out", &o.out}};
  for (int i = 1; i < argc; ++i) {
    auto it = flags.find(argv[i]);
    if (it == flags.end() || i + 1 == argc)
      throw picturebake::BakeError("usage", std::string("unknown or incomplete option ") + argv[i]);
    *it->second = argv[++i];
  }
  if (o.questions.empty() || o.fonts_dir.empty() || o.shapes.empty() || o.out.empty())
    throw picturebake::BakeError("usage",
                                 "needs --questions FILE --fonts-dir DIR --shapes DIR --out DIR");
  return o;
}

void write_atomically(const fs::path& path, const std::string& text) {
  const fs::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw picturebake::BakeError(tmp.string(), "cannot be written");
  }
  fs::rename(tmp, path);
}

void bake(const Options& opt) {
  using namespace picturebake;
  const std::vector<StripPlan> plan = read_strip_plan(opt.questions);
  const EmojiArt emoji((fs::path(opt.fonts_dir) / "NotoColorEmoji.ttf").string());
  const TextArt text((fs::path(opt.fonts_dir) / "NotoSans-Bold.ttf").string());
  const StripBaker baker(emoji, text, opt.shapes, opt.questions);

  const fs::path out_dir(opt.out);
  fs::create_directories(out_dir / "pictures");
  // One entry per line keeps the table readable and its changes small.
  std::string table = "{\"sprites\":[";
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const StripPlan& strip = plan[i];
    const std::string file = "pictures/" + strip.name + ".png";
    save_png(baker.bake(strip), (out_dir / file).string());
    const ordered_json entry{
        {"name", strip.name},          {"file", file},
        {"frames", kFrames},           {"width", kFrameWidth},
        {"height", kFrameHeight},      {"xorigin", kFrameWidth / 2},
        {"yorigin", kFrameHeight / 2}, {"bbox", {0, 0, kFrameWidth - 1, kFrameHeight - 1}}};
    table += (i ? ",\n  " : "\n  ") + entry.dump();
  }
  write_atomically(out_dir / "pictures.json", table + "]}\n");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options opt = parse_options(argc, argv);
    if (TTF_Init() != 0) throw picturebake::BakeError("SDL_ttf", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    bake(opt);
    IMG_Quit();
    TTF_Quit();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kg_picturebake: %s\n", e.what());
    return 1;
  }
}
