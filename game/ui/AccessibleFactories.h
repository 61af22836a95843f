#pragma once

namespace quorvane {

// Installs, once per program, the interfaces through which assistive technology sees the window
// kit: picture panels, menu items and the programs' own windows. The programs call it before their
// first window; the kit's panels and items call it too, for any other host of theirs.
void InstallAccessibleFactories();

}  // namespace quorvane
