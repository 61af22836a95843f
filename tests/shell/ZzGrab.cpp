/*
 * Opens the main menu and a settings window with preset preferences and saves a picture of each as
 * a PNG file under /tmp; it asserts nothing about them.
 */
#include <gtest/gtest.h>
#include "shell/frmGamesGL.h"
#include "shell/frmSet.h"
#include "ui/WindowStyle.h"
namespace quorvane {
TEST(Grab, Windows) {
  LoadWindowFonts(QUORVANE_PROGRAM_DIR);
  auto* menu = new frmGamesGL(QUORVANE_PROGRAM_DIR, {});
  menu->show();
  menu->grab().save("/tmp/menu.png");
  static ControlRegistry registry(QUORVANE_PROGRAM_DIR);
  MemorySettings s; s.WriteSetting("GameLev","2"); s.WriteSetting("GamePlan","200"); s.WriteSetting("GameOpn","5");
  auto* set = new frmSet(registry, QUORVANE_PROGRAM_DIR, s, {});
  set->show();
  set->grab().save("/tmp/set.png");
  delete menu; delete set;
}
}
