#pragma once
// A purchase changes two files: the coins and the stock in "dat.sav", the owned hint in
// "game_save.ini". Each file is replaced whole, but not both at once, so a purchase keeps a
// serial in each: "dat.sav" is paid first with the purchase's serial and item, and the hint then
// lands in "game_save.ini" together with the same serial. A game killed between the two finds
// the serials differ at its next start and gives the hint that was paid for, in one write.
#include <string>

#include "engine/runtime.h"

namespace game {

// Stores a purchase of the item at shop index k: `coin` and `stock` left, `owned` the new count.
void store_purchase(eng::Runtime& rt, int k, int coin, int stock, int owned);

// At the game's start: completes a purchase that was paid but whose hint did not land.
void complete_purchase(eng::Runtime& rt);

}  // namespace game
