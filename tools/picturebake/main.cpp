// kg_picturebake: bakes the Time Trial answer pictures. Reads the question bank, composes one
// four-frame strip per distinct strip name from colour emoji, digits, shapes and labels, and
// writes the strips and their sprite table pictures.json into the asset folder.
//
//   kg_picturebake --questions content/questions.json --fonts-dir /usr/share/fonts/truetype/noto
//                  --shapes DIR_OF_SHAPE_PNGS --out ASSET_DIR
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/bakecommon/command_line.h"
#include "tools/bakecommon/files.h"
#include "tools/bakecommon/sdl_handles.h"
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
  bakecommon::parse_flags(argc, argv,
                          {{"--questions", &o.questions, "FILE"},
                           {"--fonts-dir", &o.fonts_dir, "DIR"},
                           {"--shapes", &o.shapes, "DIR"},
                           {"--out", &o.out, "DIR"}});
  return o;
}

void bake(const Options& opt) {
  using namespace picturebake;
  const std::vector<StripPlan> plan = read_strip_plan(opt.questions);
  const EmojiArt emoji((fs::path(opt.fonts_dir) / "NotoColorEmoji.ttf").string());
  const TextArt text((fs::path(opt.fonts_dir) / "NotoSans-Bold.ttf").string());
  const StripBaker baker(emoji, text, opt.shapes, opt.questions);

  const fs::path out_dir(opt.out);
  fs::create_directories(out_dir / "pictures");
  ordered_json table{{"sprites", ordered_json::array()}};
  for (const StripPlan& strip : plan) {
    const std::string file = "pictures/" + strip.name + ".png";
    save_png(baker.bake(strip), (out_dir / file).string());
    const ordered_json entry{
        {"name", strip.name},          {"file", file},
        {"frames", kFrames},           {"width", kFrameWidth},
        {"height", kFrameHeight},      {"xorigin", kFrameWidth / 2},
        {"yorigin", kFrameHeight / 2}, {"bbox", {0, 0, kFrameWidth - 1, kFrameHeight - 1}}};
    table["sprites"].push_back(entry);
  }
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
