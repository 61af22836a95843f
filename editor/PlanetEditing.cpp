#include "PlanetEditing.h"

#include <array>

#include "MapStatistics.h"
#include "ui/WindowStyle.h"

namespace quorvane::editor {

namespace {

struct OwnerTexts {
  const char* caption;  // lblPlSt
  const char* info;     // the info panel's status row
};

// By owner code.
constexpr std::array<OwnerTexts, kSideCount> kOwnerTexts = {{
    {"Статус: Ваша", "Ст.: Ваша"},
    {"Статус: незав.", "Ст.: Независимость"},
    {"Статус: опан. 1", "Ст.: Оппонент 1"},
    {"Статус: опан. 2", "Ст.: Оппонент 2"},
    {"Статус: опан. 3", "Ст.: Оппонент 3"},
    {"Статус: опан. 4", "Ст.: Оппонент 4"},
    {"Статус: опан. 5", "Ст.: Оппонент 5"},
}};

// A new planet: Picture 0, independents, 10 ships, development 5, resources 5, by bar.
constexpr std::array<int, kPropertyBarCount> kNewPlanetValues = {0, 1, 10, 5, 5};

constexpr std::array<PropertyBar, kPropertyBarCount> kBars = {PropertyBar::Picture, PropertyBar::Owner,
                                                              PropertyBar::Ships, PropertyBar::Development,
                                                              PropertyBar::Resources};

std::string Trimmed(const QString& text) {
  return text.trimmed().toStdString();
}

std::uint8_t ByteOf(int value) {
  return static_cast<std::uint8_t>(value);
}

void SetNumericCaptions(EditorView& view) {
  for (PropertyBar bar : kBars) {
    if (bar != PropertyBar::Owner) view.SetBarCaption(bar, BarCaption(bar, view.BarValue(bar)));
  }
}

void SetStatusCaption(EditorView& view, int owner) {
  if (const auto caption = StatusCaption(owner)) view.SetBarCaption(PropertyBar::Owner, *caption);
}

void ChoosePlanet(MapEditor& editor, Planet& planet) {
  EditorView& view = editor.view;
  // Without Present the bars' change events only relabel the panel.
  planet.Present = false;
  view.SetNameText(QString::fromStdString(planet.Name));
  const std::array<int, kPropertyBarCount> values = {planet.Picture, planet.Owner, planet.Ships,
                                                     planet.Development, planet.Resources};
  for (std::size_t i = 0; i < kBars.size(); ++i) view.SetBarValue(kBars[i], values[i]);
  planet.Present = true;
  view.ShowPropertyPanel(true);
}

void CreatePlanet(MapEditor& editor, int cell) {
  Planet& planet = editor.map.Planets[cell];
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
    editor.SelectedCell = static_cast<std::int16_t>(cell);
    if (planet.Present) {
      ChoosePlanet(editor, planet);
    } else {
      CreatePlanet(editor, cell);
    }
    ShowMapStatistics(editor);
  } else {
    if (planet.Present) {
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
  view.ClearPanel(EditorPanel::Info);
  if (!IsSlot(cell)) return;
  const Planet& planet = editor.map.Planets[cell];
  if (!planet.Present) return;
  const QString title = QStringLiteral("Планета: ") + QString::fromStdString(planet.Name);
  // A rough centring by the number of characters, never left of the panel.
  const double x = std::max(0.0, (1000.0 - 52.0 * static_cast<double>(title.size())) / 15.0);
  view.DrawPanelText(EditorPanel::Info, {x, 1}, kTitleColour, title);
  if (SideOfOwner(planet.Owner)) {
    view.DrawPanelText(EditorPanel::Info, {1, 15}, kDetailColour,
                       QString::fromUtf8(kOwnerTexts[planet.Owner].info));
  }
  view.DrawPanelText(EditorPanel::Info, {1, 27}, kDetailColour,
                     QStringLiteral("Корабли: ") + QString::number(planet.Ships));
  view.DrawPanelText(EditorPanel::Info, {1, 39}, kDetailColour,
                     QStringLiteral("Развитие: ") + QString::number(planet.Development));
  view.DrawPanelText(EditorPanel::Info, {1, 51}, kDetailColour,
                     QStringLiteral("Ресурсы: ") + QString::number(planet.Resources));
}

std::optional<QString> StatusCaption(int owner) {
  if (!SideOfOwner(owner)) return std::nullopt;
  return QString::fromUtf8(kOwnerTexts[owner].caption);
}

QString BarCaption(PropertyBar bar, int value) {
  switch (bar) {
    case PropertyBar::Picture:
      return QStringLiteral("Тип планеты: ") + QString::number(value);
    case PropertyBar::Owner:
      return StatusCaption(value).value_or(QString());
    case PropertyBar::Ships:
      return QStringLiteral("Корабли: ") + QString::number(value);
    case PropertyBar::Development:
      return QStringLiteral("Ур. развития: ") + QString::number(value);
    case PropertyBar::Resources:
      return QStringLiteral("Ур. ресурсов: ") + QString::number(value);
  }
  return {};
}

}  // namespace quorvane::editor
