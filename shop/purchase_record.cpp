#include "shop/purchase_record.h"

#include "persistence/counts.h"
#include "persistence/ini_store.h"
#include "persistence/save_files.h"
#include "shell/hint_kinds.h"
#include "shell/save.h"

namespace game {

namespace {
// The serial runs 1, 2, … kMaxCount, 1, …: only whether the two files agree matters.
int next_serial(int serial) { return serial >= store::kMaxCount ? 1 : serial + 1; }
}  // namespace

void store_purchase(eng::Runtime& rt, int k, int coin, int stock, int owned) {
  const std::string_view pg = saves::kShop.name, hints = saves::kHints.name;
  store::IniFile dat(save_file(rt, saves::kShop.file));
  const int serial = next_serial(dat.read_count(pg, saves::kBought, 0));
  dat.write_count(pg, saves::kCoin, coin);
  dat.write_count(pg, saves::stock(k), stock);
  dat.write_count(pg, saves::kBought, serial);
  dat.write(pg, saves::kBoughtItem, k + 1);
  dat.close();
  store::IniFile save(save_file(rt, saves::kHints.file));
  store_owned_hints(save, kHintKinds.at(k).kind, owned);
  save.write_count(hints, saves::kBought, serial);
  save.close();
}

void complete_purchase(eng::Runtime& rt) {
  int serial = 0, item = 0;
  {
    const store::IniFile dat(save_file(rt, saves::kShop.file));
    serial = dat.read_count(saves::kShop.name, saves::kBought, 0);
    item = dat.read_count(saves::kShop.name, saves::kBoughtItem, 0);
  }
  const std::string_view hints = saves::kHints.name;
  store::IniFile save(save_file(rt, saves::kHints.file));
  if (serial == 0 || save.read_count(hints, saves::kBought, 0) == serial) return;
  // Only a known item is given; the serial is set right either way, so this happens once.
  if (item >= 1 && item <= kHintKindCount) grant_hint(save, kHintKinds[item - 1].kind, 1);
  save.write_count(hints, saves::kBought, serial);
  save.close();
}

}  // namespace game
