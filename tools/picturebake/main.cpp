// kg_picturebake: bakes the picture strips. Reads the question bank and composes one
// four-frame strip per distinct strip name for the Time Trial answer buttons; reads the level
// table and composes one strip per Challenge level, a square frame per picture. The pictures
// are colour emoji, digits, texts, shapes and labels; the strips and their one sprite table
// pictures.json go into the asset folder.
//
//   kg_picturebake --questions content/questions.json --levels content/levels.json
//                  --fonts-dir /usr/share/fonts/truetype/noto --shapes DIR_OF_SHAPE_PNGS
//                  --out ASSET_DIR
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tools/bakecommon/command_line.h"
#include "tools/bakecommon/files.h"
#include "tools/bakecommon/sdl_handles.h"
#include "tools/picturebake/bake_error.h"
#include "tools/picturebake/emoji_art.h"
#include "tools/picturebake/level_plan.h"
#include "tools/picturebake/sdl_io.h"
#include "tools/picturebake/strip_bake.h"
#include "tools/picturebake/strip_plan.h"
#include "tools/picturebake/text_art.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

struct Options {
  std::string questions, levels, fonts_dir, shapes, out;
};

Options parse_options(int argc, char** argv) {
  Options o;
  bakecommon::parse_flags(argc, argv,
                          {{"--questions", &o.questions, "FILE"},
                           {"--levels", &o.levels, "FILE"},
                           {"--fonts-dir", &o.fonts_dir, "DIR"},
                           {"--shapes", &o.shapes, "DIR"},
                           {"--out", &o.out, "DIR"}});
  return o;
}

ordered_json sprite_entry(const std::string& name, const std::string& file, int frames, int w,
                          int h) {
  return {{"name", name}, {"file", file},     {"frames", frames}, {"width", w},
          {"height", h},  {"xorigin", w / 2}, {"yorigin", h / 2}, {"bbox", {0, 0, w - 1, h - 1}}};
}

void bake(const Options& opt) {
  using namespace picturebake;
  const std::vector<StripPlan> answers = read_strip_plan(opt.questions);
  const std::vector<LevelStrip> levels = read_level_plan(opt.levels);
  const EmojiArt emoji((fs::path(opt.fonts_dir) / "NotoColorEmoji.ttf").string());
  const TextArt text((fs::path(opt.fonts_dir) / "NotoSans-Bold.ttf").string());

  const fs::path out_dir(opt.out);
  fs::create_directories(out_dir / "pictures");
  ordered_json table{{"sprites", ordered_json::array()}};
  std::set<std::string> names;
  auto add = [&](const std::string& name, const Image& strip, int frames, const std::string& list) {
    if (!names.insert(name).second)
      throw BakeError(list, "strip " + name + " is also a strip of another list");
    const std::string file = "pictures/" + name + ".png";
    save_png(strip, (out_dir / file).string());
    table["sprites"].push_back(sprite_entry(name, file, frames, strip.w / frames, strip.h));
  };
  const StripBaker answer_baker(emoji, text, opt.shapes, opt.questions);
  for (const StripPlan& strip : answers)
    add(strip.name, answer_baker.bake(strip), kFrames, opt.questions);
  const StripBaker level_baker(emoji, text, opt.shapes, opt.levels);
  for (const LevelStrip& strip : levels)
    add(strip.name, level_baker.bake(strip), static_cast<int>(strip.pictures.size()), opt.levels);
  bakecommon::write_atomically(out_dir / "pictures.json", bakecommon::dump_table(table));
}

}  // namespace

int main(int argc, char** argv) {
  return bakecommon::run_tool("kg_picturebake", [&] {
    const Options opt = parse_options(argc, argv);
    const bakecommon::SdlSession sdl;
    bake(opt);
  });
}
