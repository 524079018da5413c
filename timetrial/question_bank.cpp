/*
 * Loads and checks the bank, spreads it over parallel lists in GameState, draws a run's questions
 * and opens the first. One index addresses the same entry in pertanyaan, jawab, jb_benar and gbr,
 * and n holds such indices in asking order. start_run depends on its order: the bank sets
 * total_soal, which draw_run needs, and the draw fills n before n[0] is opened.
 */
#include "timetrial/question_bank.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/content.h"
#include "shell/game_state.h"
#include "shell/text_util.h"
#include "timetrial/obj_questBox2.h"

namespace game {

namespace {

constexpr const char* kBankFile = "questions.json";

}  // namespace

std::optional<std::vector<BankEntry>> parse_bank(std::string_view text, std::string* error) {
  using nlohmann::json;
  auto bad_bank = [&](const std::string& why) {
    *error = why;
    return std::nullopt;
  };
  // With exceptions off, broken JSON yields a value that is not an object, so it gets the same
  // message as a missing list.
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object() || !doc.contains("questions") || !doc["questions"].is_array())
    return bad_bank("no list \"questions\"");
  const json& list = doc["questions"];
  std::vector<BankEntry> bank(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    const std::string where = "entry " + std::to_string(i) + ": ";
    // The null default makes a missing key fail the same test as a wrong type. The object test
    // comes first because value() throws on anything else.
    if (!e.is_object() || !e.value("q", json()).is_string() ||
        !e.value("right", json()).is_string() || !e.value("strip", json()).is_string())
      return bad_bank(where + "needs the texts \"q\", \"right\" and \"strip\"");
    const json answers = e.value("answers", json());
    if (!answers.is_array() || answers.size() != 4)
      return bad_bank(where + "needs exactly four \"answers\"");
    BankEntry& b = bank[i];
    for (int k = 0; k < 4; ++k) {
      if (!answers[k].is_string()) return bad_bank(where + "an answer is not a text");
      b.answers[k] = answers[k].get<std::string>();
    }
    b.q = e["q"].get<std::string>();
    b.right = e["right"].get<std::string>();
    b.strip = e["strip"].get<std::string>();
    // No match would leave the question without a right button, and two would make it ambiguous.
    if (std::count(b.answers.begin(), b.answers.end(), b.right) != 1)
      return bad_bank(where + "the right answer must be exactly one of the four answers");
  }
  if (bank.size() < 25) return bad_bank("fewer questions than the longest run asks");
  return bank;
}

void scr_question(eng::Runtime& rt) {
  auto bank = content::load(kBankFile, parse_bank);
  GameState& g = gs(rt);
  const int total = static_cast<int>(bank.size());
  g.total_soal = total;
  g.pertanyaan.assign(total, {});
  g.jawab.assign(total, {});
  g.jb_benar.assign(total, {});
  g.gbr.assign(total, eng::kNone);
  for (int i = 0; i < total; ++i) {
    BankEntry& b = bank[i];
    g.pertanyaan[i] = std::move(b.q);
    g.jawab[i] = std::move(b.answers);
    g.jb_benar[i] = std::move(b.right);
    // The strips are baked art; a strip not baked yet shows no picture rather than stopping.
    g.gbr[i] = rt.assets().sprite(b.strip);
  }
}

void draw_run(eng::Runtime& rt) {
  GameState& g = gs(rt);
  // A run never asks more than the bank holds; with the fixed tables this never binds.
  g.jml = std::clamp(g.jml, 0, g.total_soal);
  if (static_cast<int>(g.n.size()) < g.jml) g.n.resize(g.jml);
  for (int p = 0; p < g.jml;) {
    // Repeated picks are thrown away without moving p: with 7 and 3 drawn, another 3 is drawn
    // again. This ends because jml is at most total_soal. The search covers the first p entries,
    // as later ones may remain from an earlier run.
    int pick = rt.random().irandom(g.total_soal - 1);
    if (std::find(g.n.begin(), g.n.begin() + p, pick) != g.n.begin() + p) continue;
    g.n[p++] = pick;
  }
}

void set_soal2(eng::Runtime& rt, const std::string& text, const std::array<std::string, 4>& jb,
               const std::string& right, eng::SpriteId strip) {
  if (rt.exists<obj_questBox2>()) return;
  auto* box = rt.create<obj_questBox2>(eng::kLayoutWidth / 2.0, eng::kLayoutHeight / 4.0);
  // Upper-cased here just as next_question does for later questions; the answer keeps its case
  // until it is drawn.
  box->text = upper(text);
  box->correct_answer = right;
  box->jb_g = strip;
  box->jb = jb;
}

namespace {
void open_entry(eng::Runtime& rt, int e) {
  GameState& g = gs(rt);
  set_soal2(rt, g.pertanyaan[e], g.jawab[e], g.jb_benar[e], g.gbr[e]);
}
}  // namespace

void start_run(eng::Runtime& rt) {
  GameState& g = gs(rt);
  scr_question(rt);
  const int m = std::clamp(g.mode, 0, 1), p = std::clamp(g.pilihan, 0, 2);
  g.jml = g.jmlh[m][p];
  // Seeding comes before the draw, and the same generator later shuffles the answers in
  // create_answer_buttons.
  rt.random().seed(rt.services().entropy());
  draw_run(rt);
  if (g.jml > 0) open_entry(rt, g.n[0]);
}

void open_lesson_question(eng::Runtime& rt) {
  GameState& g = gs(rt);
  scr_question(rt);
  g.jml = 1;
  if (g.n.empty()) g.n.resize(1);
  // This index exists because parse_bank refuses a bank of fewer than 25 entries.
  g.n[0] = kLessonQuestion;
  open_entry(rt, kLessonQuestion);
}

}  // namespace game
