#pragma once

#include <QString>

#include "texts/PanelText.h"

namespace quorvane::editor {

// The five property bars of the panel, in the order a press sets them.
enum class PropertyBar { Picture, Owner, Ships, Development, Resources };
inline constexpr int kPropertyBarCount = 5;

// The editor window's two text panels.
enum class EditorPanel {
  Statistics,  // picGameSP
  Info,        // picGameS
};

// What the editing rules need of the editor window. The window implements it with its controls;
// assigning a bar or the difficulty selector raises its change event, as the user's change does.
class EditorView {
 public:
  virtual ~EditorView() = default;

  virtual int BarValue(PropertyBar bar) const = 0;
  // The bar clamps the value to its range and raises Change (ApplyPlanetControls).
  virtual void SetBarValue(PropertyBar bar, int value) = 0;
  // The same without the change event: the panel shows a chosen planet's values.
  virtual void ShowBarValue(PropertyBar bar, int value) = 0;
  virtual void SetBarCaption(PropertyBar bar, const QString& caption) = 0;
  virtual QString NameText() const = 0;
  // The box may report this as an edit of the name.
  virtual void SetNameText(const QString& text) = 0;
  // The five bars, their labels, the name label and the name box.
  virtual void ShowPropertyPanel(bool visible) = 0;

  // The selector clamps the value to 1..3 and raises Change (DifficultyChanged).
  virtual void SetDifficultyValue(int value) = 0;
  virtual int DifficultyValue() const = 0;
  virtual void SetDifficultyCaption(const QString& caption) = 0;

  virtual void ClearPanel(EditorPanel panel) = 0;
  // One line of text with its top-left corner at the panel pixel position.
  virtual void DrawPanelText(EditorPanel panel, const PanelText& text) = 0;

  // Lets the window process pending events in the middle of an update.
  virtual void ProcessEvents() = 0;
};

}  // namespace quorvane::editor
