#pragma once

#include <QRect>
#include <array>

#include "EditorView.h"
#include "ui/WindowControls.h"

namespace quorvane::editor {

// The editor window's pictures live in pictures/editor/.
inline constexpr const char* kEditorPictures = "editor";
inline constexpr const char* kSkinPicture = "imgSkin";
// The skin's title strip in the window's language, laid over the skin's top rows.
inline constexpr const char* kTitlePicture = "imgTitle";

// A strip, surface or box of the window: its name and place.
struct PlacedElement {
  const char* name;
  QRect place;
};

// A label: name, place and the caption it starts with (UTF-8).
struct LabelElement {
  const char* name;
  QRect place;
  const char* caption;
};

// The editor board window (frmStars): every element and its place in window pixels; its picture
// panels are kEditorPanels (ui/BoardWindowPanels.h), which the picture generator reads too.
struct EditorLayout {
  QRect window;
  PlacedElement dragStrip;  // lblMoveF
  PlacedElement board;
  PlacedElement nameBox;
  ButtonElement butMin;
  ButtonElement butExt;
  ButtonElement butSave;
  ButtonElement butLoad;
  ButtonElement butNew;
  // The property bars and their labels by PropertyBar.
  std::array<ScrollBarElement, kPropertyBarCount> propertyBars;
  std::array<LabelElement, kPropertyBarCount> propertyLabels;
  LabelElement nameLabel;
  LabelElement levelLabel;
  ScrollBarElement levelBar;
};

const EditorLayout& Layout();

// Tab goes through the controls in reading order: the strip's buttons, the left column, the board,
// then the right column from the top.
inline constexpr std::array<const char*, 13> kEditorFocusOrder = {
    "butMin",  "butExt",  "butSave", "butLoad", "butNew",  "picGameB", "scrPlSh",
    "scrPlSt", "scrPlSp", "scrPlUl", "scrPlUr", "txtPlNm", "scrLev"};

}  // namespace quorvane::editor
