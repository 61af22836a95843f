/*
 * Turns the new-game preferences into a playable board. StartNewGame fixes the garrisons,
 * difficulty and planet count in the state, then hands over to ResetGame, which leads to LoadForm.
 * There a new game gets names, cell corners and planets in that order, while a loaded one is only
 * redrawn; both end with the statistics, the end-of-game test and a fresh history. Randomness
 * comes from game.random alone, so the order of the draws decides the board.
 */
#include "NewGame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "EndOfGame.h"
#include "Fleets.h"
#include "ResetGame.h"
#include "Statistics.h"

namespace quorvane {

namespace {

struct StartRow {
  std::uint8_t player;
  std::uint8_t independents;
  std::uint8_t opponents;
};
// Starting garrisons by difficulty 1..3.
constexpr std::array<StartRow, 3> kStartTable = {{{30, 10, 20}, {25, 15, 20}, {20, 15, 30}}};

constexpr std::string_view kVowels = "aeiouy";
constexpr std::string_view kConsonants = "mnbvcxzlkjhgfdsptrwq";

// Opponents take their starting planets before the player, opponent 2 first.
constexpr std::array<Side, kOpponentCount> kOpponentPlacementOrder = {
    Side::Opponent2, Side::Opponent1, Side::Opponent3, Side::Opponent4, Side::Opponent5};

// Builds ten letters of consonant-vowel pairs and cuts a name of 3 or 4 letters from them. The cut
// starts at index 0..5, so it ends at index 8 at the latest and stays inside the word.
std::string GeneratedName(RandomSource& random) {
  std::string word;
  for (int pair = 0; pair < 5; ++pair) {
    const int vowel = DrawInt(random, 6, 1);
    const int consonant = DrawInt(random, 20, 1);
    word += kConsonants[consonant - 1];
    word += kVowels[vowel - 1];
  }
  int start = 0;
  int length = 0;
  do {
    start = DrawInt(random, 6, 1);
    length = DrawInt(random, 4, 1);
  } while (length < 3);
  std::string name = word.substr(start - 1, length);
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

// The difficulty indexes the table unchecked, so callers must keep it in 1..3. Difficulty 3 with
// two opponents gives the player 20 ships, independents 15, opponents 1 and 2 30 each, and
// ActiveSides 3; sides out of play get 0.
void ApplyStartTable(GameState& state, int difficulty, int opponents) {
  const StartRow& row = kStartTable[difficulty - 1];
  state.StartShips.fill(0);
  state.StartShips[OwnerCode(Side::Player)] = row.player;
  state.StartShips[OwnerCode(Side::Independents)] = row.independents;
  for (int k = 1; k <= opponents; ++k) state.StartShips[OwnerCode(OpponentSide(k))] = row.opponents;
  state.ActiveSides = static_cast<std::uint8_t>(opponents + 1);
}

void StartNewGame(Game& game, SettingsStore& settings) {
  GameState& state = game.state;
  // The whole parts of the stored numbers.
  const double difficulty = std::floor(ReadPreference(settings, "GameLev", "1"));
  const double opponents = std::floor(ReadPreference(settings, "GameOpn", "0"));
  const double planets = std::floor(ReadPreference(settings, "GamePlan", "10"));
  // The defaults written back, all in one save.
  settings.SaveSettings();
  // The ranges are tested on the doubles, before the casts, because a stored text can give a
  // number no int holds. A difficulty out of range leaves garrisons, ActiveSides and Difficulty as
  // they were; a wrong opponent count alone still lets Difficulty change.
  if (difficulty >= 1 && difficulty <= 3) {
    if (opponents >= 0 && opponents <= kOpponentCount) {
      ApplyStartTable(state, static_cast<int>(difficulty), static_cast<int>(opponents));
    }
    state.Difficulty = static_cast<std::uint8_t>(difficulty);
  }
  // A board holds at most 550 planets; more could never be placed.
  state.PlanetCount = static_cast<std::int16_t>(std::clamp(planets, 0.0, double{kCellCount}));
  state.TurnNumber = 0;
  ResetGame(game);
}

// The numbers pass through a temporary store as text, so they meet the same range checks as stored
// preferences.
void StartNewGame(Game& game, int difficulty, int opponents, int planets) {
  MemorySettings preferences;
  preferences.WriteSetting("GameLev", std::to_string(difficulty));
  preferences.WriteSetting("GameOpn", std::to_string(opponents));
  preferences.WriteSetting("GamePlan", std::to_string(planets));
  StartNewGame(game, preferences);
}

void LoadForm(Game& game) {
  GameState& state = game.state;
  // The marks of the game before would be redrawn at the next turn on cells that may now be empty.
  state.EventMarks.fill(EventMark{});
  game.board.ClearBoards();
  game.view.PrepareWindow();
  state.Result = GameResult::None;
  state.GameStarted = false;
  state.ReportCount = 0;
  // A loaded game keeps the names, corners and planets it was read with; generating here would
  // overwrite them.
  if (state.LoadedGame) {
    game.board.BindBoardPictures();
    game.board.DrawAllPlanets();
    SettleLoadedFleets(game);
  } else {
    GeneratePlanetNames(game);
    SetupBoard(game);
    PlacePlanets(game);
  }
  game.view.ShowTurnNumber(state.TurnNumber);
  // Result was set to None above, so the verdict rests on the planets counted now, not on the game
  // before.
  CheckEndOfGame(game, ShowStatistics(game).planets);
  state.History.Start(state);
}

void GeneratePlanetNames(Game& game) {
  // Every record gets a name, empty cells and record 0 included, so a planet placed later already
  // has one.
  for (Planet& planet : game.state.Planets) planet.Name = GeneratedName(game.random);
}

void SetupBoard(Game& game) {
  game.board.BindBoardPictures();
  SetCellCorners(game.state);
}

void SetCellCorners(GameState& state) {
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      Planet& planet = state.Planets[CellAt(column, row)];
      planet.X = static_cast<std::int16_t>(CornerX(column));
      planet.Y = static_cast<std::int16_t>(CornerY(row));
    }
  }
}

// Needs a board without planets: the count is at most 550, so a free cell then remains for each
// one. With ActiveSides 3 the first three planets go to opponent 2, opponent 1 and the player, and
// the rest to the independents.
void PlacePlanets(Game& game) {
  GameState& state = game.state;
  std::vector<Side> firstOwners;
  for (Side side : kOpponentPlacementOrder) {
    if (state.InPlay(side)) firstOwners.push_back(side);
  }
  firstOwners.push_back(Side::Player);

  const int count = state.PlanetsSetting();
  for (int i = 0; i < count; ++i) {
    int cell = 0;
    int picture = 0;
    // Cells come from 1..550, never record 0, and pictures from 0..19. A taken cell costs both
    // draws again.
    do {
      cell = DrawInt(game.random, kCellCount, 1);
      picture = DrawInt(game.random, 20, 0);
    } while (state.Planets[cell].Present);
    Planet& planet = state.Planets[cell];
    planet.Picture = static_cast<std::uint8_t>(picture);
    planet.Present = true;
    planet.Development = static_cast<std::uint8_t>(DrawInt(game.random, 8, 3));
    planet.Resources = static_cast<std::uint8_t>(DrawInt(game.random, 8, 3));
    game.board.DrawPlanetSprite(cell);
    const Side side = i < static_cast<int>(firstOwners.size()) ? firstOwners[i] : Side::Independents;
    ClaimPlanet(game, side, cell);
  }
  game.board.CopyBoard();
}

void ClaimPlanet(Game& game, Side side, int cell) {
  Planet& planet = game.state.Planets[cell];
  planet.Owner = static_cast<std::uint8_t>(OwnerCode(side));
  planet.Ships = game.state.StartShips[OwnerCode(side)];
  game.board.DrawOwnerOverlay(side, cell);
}

}  // namespace quorvane
