/*
 * Settles a battle by comparing attackers a with defenders d: the case picks the chance to win,
 * then L and, on a win, C are drawn.
 */
#include "Battle.h"

#include <algorithm>

namespace quorvane {

BattleResult FightBattle(RandomSource& random, int a, int d) {
  // Whole-number 1.2 times: a = 6 against d = 5 gives d6 = 6, so the first case applies and u from
  // 1 to 29 wins.
  const int d6 = 6 * d / 5, a6 = 6 * a / 5;
  BattleResult r;
  auto draws = [&](int u, bool wins, int plus) {
    (void)u;
    r.Won = wins;
    r.L = static_cast<std::uint8_t>(std::clamp(DrawInt(random, a, plus), 0, 255));
    if (wins) r.C = static_cast<std::uint8_t>(std::clamp(DrawInt(random, d, plus), 0, 255));
  };
  if (a > d && a <= d6) {
    int u = DrawInt(random, 40, 1);
    draws(u, u <= 29, 1);
  } else if (a > d6 && a < 3 * d)
    draws(0, true, 0);
  else if (a > d && a >= 3 * d) {
    int u = DrawInt(random, 100, 1);
    draws(u, u <= 98, 0);
  } else if (a == d) {
    int u = DrawInt(random, 10, 1);
    draws(u, u >= 5, 0);
  } else if (d <= a6) {
    int u = DrawInt(random, 40, 1);
    draws(u, u == 40, 1);
  } else {
    int u = DrawInt(random, 100, 1);
    draws(u, u == 100, 0);
  }
  return r;
}

}  // namespace quorvane
