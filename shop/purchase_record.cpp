#include "shop/purchase_record.h"

#include "persistence/counts.h"
#include "persistence/ini_store.h"
#include "persistence/save_files.h"
#include "shell/save.h"
#include "shop/obj_item.h"

namespace game {

namespace {
// The serial runs 1, 2, … kMaxCount, 1, …: only whether the two files agree matters.
int next_serial(int serial) { return serial >= store::kMaxCount ? 1 : serial + 1; }
}  // namespace

void store_purchase(eng::Runtime& rt, int k, int coin, int stock, int owned) {
  store::IniFile dat(save_file(rt, store::kDatFile));
  const int serial = next_serial(dat.read_count("pg", "bought", 0));
  dat.write_count("pg", "coin", coin);
  dat.write_count("pg", store::key("point", k), stock);
  dat.write_count("pg", "bought", serial);
  dat.write("pg", "bought item", k + 1);
  dat.close();
  store::IniFile save(save_file(rt, store::kSaveFile));
  save.write_count("Hints", hint_key(k), owned);
  save.write_count("Hints", "bought", serial);
  save.close();
}

void complete_purchase(eng::Runtime& rt) {
  int serial = 0, item = 0;
  {
    const store::IniFile dat(save_file(rt, store::kDatFile));
    serial = dat.read_count("pg", "bought", 0);
    item = dat.read_count("pg", "bought item", 0);
  }
  store::IniFile save(save_file(rt, store::kSaveFile));
  if (serial == 0 || save.read_count("Hints", "bought", 0) == serial) return;
  // Only a known item is given; the serial is set right either way, so this happens once.
  if (item >= 1 && item <= 4) {
    const std::string key = hint_key(item - 1);
    save.write_count("Hints", key, store::add_count(save.read_count("Hints", key, 0), 1));
  }
  save.write_count("Hints", "bought", serial);
  save.close();
}

}  // namespace game
