/*
 * Spends one normal hint to extend the locked prefix of the answer row by one typed letter. The
 * row's text is replaced by that prefix, so letters typed beyond it are dropped.
 */
#include "challenge/obj_hint.h"

#include "challenge/obj_inputBoxes.h"
#include "challenge/obj_questBox.h"
#include "engine/runtime.h"
#include "shell/save.h"
#include "shell/text_util.h"

namespace game {

bool obj_hint::usable(const obj_questBox& box) const { return box.hint1 > 0; }

void obj_hint::on_create() { look("spr_hint", "Menampilkan 1 huruf!"); }

bool obj_hint::use_hint() {
  eng::Runtime& r = rt();
  auto* box = r.first<obj_questBox>();
  auto* row = r.first<obj_inputBoxes>();  // none in the multiple-choice form
  if (box == nullptr || row == nullptr || !usable(*box)) return false;
  const std::string& a = box->correct_answer;
  if (row->length == row->lastLength || row->fixedText.size() >= a.size()) return false;
  // For the answer "A-B" and an empty prefix, the first hint adds "A" and then the given "-"; the
  // second adds "B".
  std::string& fixed = row->fixedText;
  while (fixed.size() < a.size() && row->given(a[fixed.size()])) fixed.push_back(a[fixed.size()]);
  if (fixed.size() < a.size()) fixed.push_back(a[fixed.size()]);
  while (fixed.size() < a.size() && row->given(a[fixed.size()])) fixed.push_back(a[fixed.size()]);
  row->text = upper(fixed);
  --box->hint1;
  write_count(r, store::kSaveFile, "Hints", "Hint1", box->hint1);
  // Equal values refuse another hint until the row's on_end_update raises lastLength.
  row->length = row->lastLength;
  return true;
}

}  // namespace game
