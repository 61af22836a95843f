#pragma once

#include <QString>

namespace quorvane {

// The language of the Russian source texts.
inline constexpr const char* kOriginalLanguage = "ru";

// The language the program's texts are shown in: the tag its installed translation gives ("en"),
// or kOriginalLanguage while they are the originals. The files shipped per language (the help
// pages, the credits, the map descriptions) follow it, so they speak the language of the windows around them,
// and a translation that did not load leaves them Russian with the rest.
QString TextLanguage();

}  // namespace quorvane
