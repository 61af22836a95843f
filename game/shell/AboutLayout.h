#pragma once

#include <QLine>
#include <QRect>

#include "ui/MenuFrame.h"

namespace quorvane {

// The about screen frmAbout, in pixels from its top left.
inline constexpr QRect kAboutWindow{0, 0, 584, 382};

inline constexpr FramePicture kAboutPictures[] = {
    {"imgName", {96, 24, 400, 50}},
    {"imgFoto_1", {296, 96, 300, 300}},
};

// linMenu(0..3)
inline constexpr QLine kAboutLines[] = {
    {8, 104, 327, 104},
    {327, 328, 327, 103},
    {8, 328, 327, 328},
    {32, 328, 32, 80},
};

// picAbout, moved onto the designed rectangle of the text box rtb1(0): the viewport that clips
// the scrolling credits.
inline constexpr QRect kCreditsViewport{40, 112, 281, 209};

// The exit item: pictures "imgExitG-0" (normal) and "imgExitG-1" (highlighted).
inline constexpr FramePicture kExitItem{"imgExitG", {72, 344, 200, 30}};

// tmrShow starts the scrolling this long after the screen opens; then the text moves up one
// scroll step every kScrollIntervalMs.
inline constexpr int kShowDelayMs = 400;
inline constexpr int kScrollIntervalMs = 50;
inline constexpr int kScrollStep = 1;

inline constexpr const char* kAboutWindowName = "about";
inline constexpr const char* kCreditsFile = "maps/aprog.qvp";
// The credits of a translation, by its language's tag ("maps/aprog_en.qvp"): no map list shows them.
inline constexpr const char* kTranslatedCreditsFile = "maps/aprog_%1.qvp";

}  // namespace quorvane
