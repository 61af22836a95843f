/*
 * Turns presses on the board and changes in the property panel into edits of planet records.
 * BoardPress sets SelectedCell, then shows the planet there in the panel or makes a new one
 * through it; ApplyPlanetControls and NameEdited write the panel back into the record SelectedCell
 * names. Pressing is on for the length of a press, so an update raised inside it processes no
 * events. The board is copied last, once the cell has been redrawn or erased.
 */
#include "PlanetEditing.h"

#include <QCoreApplication>
#include <array>

#include "MapStatistics.h"
#include "texts/InfoPanelTexts.h"

namespace quorvane::editor {

namespace {

// The status label's captions by owner code.
constexpr std::array<const char*, kSideCount> kStatusCaptions = {
    QT_TRANSLATE_NOOP("PlanetEditing", "Статус: Ваша"),
    QT_TRANSLATE_NOOP("PlanetEditing", "Статус: незав."),
    QT_TRANSLATE_NOOP("PlanetEditing", "Статус: опан. 1"),
    QT_TRANSLATE_NOOP("PlanetEditing", "Статус: опан. 2"),
    QT_TRANSLATE_NOOP("PlanetEditing", "Статус: опан. 3"),
    QT_TRANSLATE_NOOP("PlanetEditing", "Статус: опан. 4"),
    QT_TRANSLATE_NOOP("PlanetEditing", "Статус: опан. 5")};

// A new planet: Picture 0, independents, 10 ships, development 5, resources 5, by bar.
constexpr std::array<int, kPropertyBarCount> kNewPlanetValues = {0, 1, 10, 5, 5};

// kNewPlanetValues and the values in ChoosePlanet follow this order by index: moving an entry here
// alone would put, say, the ships on the development bar.
constexpr std::array<PropertyBar, kPropertyBarCount> kBars = {PropertyBar::Picture, PropertyBar::Owner,
                                                              PropertyBar::Ships, PropertyBar::Development,
                                                              PropertyBar::Resources};

std::string Trimmed(const QString& text) {
  return text.trimmed().toStdString();
}

// Keeps the low eight bits, so a bar value of 256 would be stored as 0.
std::uint8_t ByteOf(int value) {
  return static_cast<std::uint8_t>(value);
}

// Reads the bars themselves, so it has to run after they have taken their new values.
void SetNumericCaptions(EditorView& view) {
  for (PropertyBar bar : kBars) {
    if (bar != PropertyBar::Owner) view.SetBarCaption(bar, BarCaption(bar, view.BarValue(bar)));
  }
}

// An owner without a side leaves the label's former caption in place.
void SetStatusCaption(EditorView& view, int owner) {
  if (const auto caption = StatusCaption(owner)) view.SetBarCaption(PropertyBar::Owner, *caption);
}

void ChoosePlanet(MapEditor& editor, const Planet& planet) {
  EditorView& view = editor.view;
  view.SetNameText(QString::fromStdString(planet.Name));
  const std::array<int, kPropertyBarCount> values = {planet.Picture, planet.Owner, planet.Ships,
                                                     planet.Development, planet.Resources};
  // The bars only show the record: they raise no change that would write their values back.
  for (std::size_t i = 0; i < kBars.size(); ++i) view.ShowBarValue(kBars[i], values[i]);
  SetNumericCaptions(view);
  SetStatusCaption(view, planet.Owner);
  view.ShowPropertyPanel(true);
}

// While the bars are set one by one, the record can hold a mixture, such as the new Picture with
// the ships the panel showed before; after the last bar it holds 0, 1, 10, 5, 5.
void CreatePlanet(MapEditor& editor, int cell) {
  Planet& planet = editor.map.Planets[cell];
  // Has to precede the bars: ApplyPlanetControls writes the panel only into a record that is
  // present.
  planet.Present = true;
  planet.Picture = ByteOf(kNewPlanetValues[0]);
  planet.Owner = ByteOf(kNewPlanetValues[1]);
  planet.Ships = static_cast<std::int16_t>(kNewPlanetValues[2]);
  planet.Development = ByteOf(kNewPlanetValues[3]);
  planet.Resources = ByteOf(kNewPlanetValues[4]);
  // Each assignment writes the whole panel, the name box's text included, into the record.
  for (std::size_t i = 0; i < kBars.size(); ++i) editor.view.SetBarValue(kBars[i], kNewPlanetValues[i]);
  editor.view.ShowPropertyPanel(true);
  editor.board.RedrawPlanet(Side::Independents, cell);
}

}  // namespace

void BoardPress(MapEditor& editor, PressButton button, int cell) {
  if (!IsBoardCell(cell)) return;
  editor.Pressing = true;
  Planet& planet = editor.map.Planets[cell];
  if (button == PressButton::Left) {
    // Set before the panel is touched, because changes the panel raises go to
    // Planets[SelectedCell]; later, they would overwrite the planet chosen before.
    editor.SelectedCell = static_cast<std::int16_t>(cell);
    if (planet.Present) {
      ChoosePlanet(editor, planet);
    } else {
      CreatePlanet(editor, cell);
    }
    ShowMapStatistics(editor);
  } else {
    if (planet.Present) {
      // Only the flag is cleared: the other fields keep their values, and SelectedCell stays on
      // the cell last pressed with the left button.
      planet.Present = false;
      editor.board.EraseCell(cell);
      ShowMapStatistics(editor);
    }
    editor.view.ShowPropertyPanel(false);
  }
  editor.Pressing = false;
  editor.board.CopyBoard();
}

void ApplyPlanetControls(MapEditor& editor) {
  EditorView& view = editor.view;
  Planet& planet = editor.map.Planets[editor.SelectedCell];
  if (planet.Present) {
    planet.Name = Trimmed(view.NameText());
    planet.Picture = ByteOf(view.BarValue(PropertyBar::Picture));
    planet.Owner = ByteOf(view.BarValue(PropertyBar::Owner));
    planet.Ships = static_cast<std::int16_t>(view.BarValue(PropertyBar::Ships));
    planet.Development = ByteOf(view.BarValue(PropertyBar::Development));
    planet.Resources = ByteOf(view.BarValue(PropertyBar::Resources));
    SetNumericCaptions(view);
    SetStatusCaption(view, planet.Owner);
    // An owner without a side is still stored, but the cell keeps its former picture.
    if (const auto side = SideOfOwner(planet.Owner)) editor.board.RedrawPlanet(*side, editor.SelectedCell);
  } else {
    SetNumericCaptions(view);
    SetStatusCaption(view, planet.Owner);
  }
  ShowMapStatistics(editor);
  // Lets the next step of a dragged thumb through; each nested update completes on its own.
  if (!editor.Pressing) view.ProcessEvents();
  editor.board.CopyBoard();
}

void NameEdited(MapEditor& editor, const QString& text) {
  editor.map.Planets[editor.SelectedCell].Name = Trimmed(text);
}

void ShowEditorPlanetInfo(MapEditor& editor, int cell) {
  EditorView& view = editor.view;
  // Cleared ahead of the checks, so that moving to an empty cell wipes the former planet's text.
  view.ClearPanel(EditorPanel::Info);
  if (!IsSlot(cell)) return;
  const Planet& planet = editor.map.Planets[cell];
  if (!planet.Present) return;
  for (const PanelText& text : PlanetInfo(planet)) view.DrawPanelText(EditorPanel::Info, text);
}

std::optional<QString> StatusCaption(int owner) {
  // Also guards the index into the captions: owner 6 reads the last one, "Статус: опан. 5".
  if (!SideOfOwner(owner)) return std::nullopt;
  return QCoreApplication::translate("PlanetEditing", kStatusCaptions[owner]);
}

QString BarCaption(PropertyBar bar, int value) {
  switch (bar) {
    case PropertyBar::Picture:
      return QCoreApplication::translate("PlanetEditing", "Тип планеты: %1").arg(value);
    case PropertyBar::Owner:
      return StatusCaption(value).value_or(QString());
    case PropertyBar::Ships:
      return QCoreApplication::translate("PlanetEditing", "Корабли: %1").arg(value);
    case PropertyBar::Development:
      return QCoreApplication::translate("PlanetEditing", "Ур. развития: %1").arg(value);
    case PropertyBar::Resources:
      return QCoreApplication::translate("PlanetEditing", "Ур. ресурсов: %1").arg(value);
  }
  return {};
}

}  // namespace quorvane::editor
