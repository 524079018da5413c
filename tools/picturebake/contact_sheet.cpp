// kg_contactsheet: one review sheet per category of the level table, each level's baked strip
// at the size a 360×640 phone shows it (half the 720×1280 layout), with its title, its
// question sentence and its answer beside the pictures, so a content change is read as a
// player would see it.
//
//   kg_contactsheet --levels content/levels.json --fonts-dir /usr/share/fonts/truetype/noto
//                   --pictures DIR --out DIR
// (DIR holds pictures/<strip>.png: the build's asset-originals, the strips as drawn before
// they ship as WebP)
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/bakecommon/command_line.h"
#include "tools/bakecommon/files.h"
#include "tools/bakecommon/sdl_handles.h"
#include "tools/picturebake/bake_error.h"
#include "tools/picturebake/image.h"
#include "tools/picturebake/sdl_io.h"
#include "tools/picturebake/text_art.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace picturebake;

namespace {

constexpr double kPhoneScale = 360.0 / 720.0;
constexpr int kSheetWidth = 400;  // the phone's 360 and a margin on each side
constexpr int kMargin = 20, kGap = 6, kRowGap = 18;
constexpr Rgb kGround{240, 226, 196};  // the question box's parchment
constexpr Rgb kTitleInk{200, 30, 20}, kBodyInk{130, 56, 21};
constexpr int kTitleSize = 15, kBodySize = 13;

struct Row {
  std::vector<Image> lines;
  Image strip;
  int height() const {
    int h = strip.h;
    for (const Image& l : lines) h += l.h + kGap;
    return h;
  }
};

Image line(const TextArt& text, const std::string& s, int size, Rgb ink) {
  const TextPicture t = text.render(s, TextStyle{size, 0, ink, ink});
  return t.image;
}

void write_sheet(const std::string& category, const std::vector<Row>& rows, const fs::path& out) {
  int h = kMargin;
  for (const Row& r : rows) h += r.height() + kRowGap;
  Image sheet(kSheetWidth, h + kMargin - kRowGap);
  for (Rgba& p : sheet.px) p = {kGround.r / 255.f, kGround.g / 255.f, kGround.b / 255.f, 1};
  int y = kMargin;
  for (const Row& r : rows) {
    for (const Image& l : r.lines) {
      draw_over(sheet, l, kMargin, y);
      y += l.h + kGap;
    }
    draw_over(sheet, r.strip, (kSheetWidth - r.strip.w) / 2, y);
    y += r.strip.h + kRowGap;
  }
  save_png(sheet, (out / ("levels_" + category + ".png")).string());
}

void run(int argc, char** argv) {
  std::string levels, fonts_dir, pictures, out;
  bakecommon::parse_flags(argc, argv,
                          {{"--levels", &levels, "FILE"},
                           {"--fonts-dir", &fonts_dir, "DIR"},
                           {"--pictures", &pictures, "DIR"},
                           {"--out", &out, "DIR"}});
  const json doc = bakecommon::read_json(levels);
  if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
    throw BakeError(levels, "needs {\"levels\": [...]}");
  const TextArt text((fs::path(fonts_dir) / "NotoSans-Bold.ttf").string());
  std::vector<std::string> order;
  std::map<std::string, std::vector<Row>> sheets;
  for (const json& r : doc["levels"]) {
    const std::string category = r.value("category", "");
    const std::string strip = r.value("strip", "");
    const fs::path png = fs::path(pictures) / "pictures" / (strip + ".png");
    if (!fs::is_regular_file(png))
      throw BakeError(png.string(), "is missing: bake the pictures first");
    const Image full = load_png(png.string());
    Row row;
    row.strip = resampled(full, static_cast<int>(full.w * kPhoneScale + 0.5),
                          static_cast<int>(full.h * kPhoneScale + 0.5));
    row.lines.push_back(
        line(text, category + " - " + std::to_string(r.value("level", 0)), kTitleSize, kTitleInk));
    row.lines.push_back(line(text, "\"" + r.value("sentence", "") + "\" = " + r.value("answer", ""),
                             kBodySize, kBodyInk));
    if (!sheets.count(category)) order.push_back(category);
    sheets[category].push_back(std::move(row));
  }
  fs::create_directories(out);
  for (const std::string& c : order) write_sheet(c, sheets[c], out);
}

}  // namespace

int main(int argc, char** argv) {
  return bakecommon::run_tool("kg_contactsheet", [&] {
    const bakecommon::SdlSession sdl;
    run(argc, argv);
  });
}
