/*
 * Writes a game with WriteSaveFile, reads it back and compares the two states field by field.
 * FillEveryField makes the data and ExpectSameSavedFields defines what counts as saved. There are
 * two ways back: ReadLinesOnly feeds the lines to a SaveLineReader and shows what the file itself
 * holds, while ReadSaveFile also rebuilds the board, which changes some of the state. A new saved
 * field has to be added to both the filling and the comparison, or its loss goes unnoticed.
 */
#include <gtest/gtest.h>
#include <QBuffer>

#include "SaveFolder.h"
#include "saves/LineInput.h"
#include "saves/SaveFile.h"
#include "saves/SaveLineReader.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::SaveFolder;
using testing::TestGame;

template <typename T>
T Pattern(int i, int salt, int low, int high) {
  // The remainder lies between 0 and high - low, so the result stays within low to high, both
  // included. Pattern(1, 1, 0, 255) gives (7919 + 104729) % 256 = 8. Neither i nor salt may be
  // negative, as the remainder would then be negative too. The largest sum used here is about 79
  // million, well within an int.
  return static_cast<T>(low + (i * 7919 + salt * 104729) % (high - low + 1));
}

// Every saved field with values that differ from cell to cell and side to side, negative ones
// and the widths' limits included. A planet keeps its FleetMark only where every fleet section
// has its slot in use (an idle slot clears it), and a player's running order marks its planet.
void FillEveryField(GameState& s) {
  s.ActiveSides = 6;
  s.Difficulty = 3;
  s.PlanetCount = 550;
  s.StartShips = {30, 15, 30, 30, 30, 30, 255};
  // The smallest int is written as a difference because 2147483648 without its sign does not fit
  // an int.
  s.TurnNumber = -2147483647 - 1;
  s.ProductionCount = {1, 2, 3, 4, 5, 6, 255};
  s.FleetCount = {7, 8, 9, 10, 11};
  s.ShipsInFlight = {-32768, 32767, 3, 4, 5, 6};
  const char* names[] = {"Kemu", "Вега", "Ёлка-№5", "", "a b"};
  for (int i = 0; i < kSlotCount; ++i) {
    Planet& p = s.Planets[i];
    p.Name = names[i % 5];
    p.Present = i % 2 == 1;
    p.Picture = Pattern<std::uint8_t>(i, 1, 0, 255);
    p.X = Pattern<std::int16_t>(i, 2, -32768, 32767);
    p.Y = Pattern<std::int16_t>(i, 3, -32768, 32767);
    p.Development = Pattern<std::uint8_t>(i, 4, 0, 255);
    p.Resources = Pattern<std::uint8_t>(i, 5, 0, 255);
    p.Owner = Pattern<std::uint8_t>(i, 6, 0, 255);
    p.Ships = Pattern<std::int16_t>(i, 7, -32768, 32767);
    p.Reserved = i % 3 == 0;
    p.FleetMark = i % 10 == 0;
    p.Producing = i % 4 == 0;
    for (int side = 0; side < kSideCount; ++side) {
      WorkOrder& order = s.WorkOrders[side][i];
      order.Active = (i + side) % 3 != 0;
      order.Cell = Pattern<std::int16_t>(i, 10 + side, -32768, 32767);
      order.TurnsLeft = Pattern<std::uint8_t>(i, 20 + side, 0, 255);
      order.Amount = Pattern<std::uint8_t>(i, 30 + side, 0, 255);
      // Cell 10 shows the need: 10 % 4 is 2, so Producing starts false, but the player's order
      // there is active (10 % 3 is 1) and reading it marks the planet.
      if (side == 0 && order.Active) p.Producing = true;
    }
    for (int side = 0; side < kMovingSideCount; ++side) {
      ShipMove& m = s.ShipMoves[side][i];
      // Slots 0, 10, 20 and so on are in use for every moving side, which the FleetMark set above
      // at the same slots relies on. The second condition adds slots that differ by side, such as
      // 13 for side 0.
      m.Active = i % 10 == 0 || (i + side) % 4 == 1;
      m.Routed = m.Active;
      m.StartX = Pattern<std::int16_t>(i, 40 + side, -32768, 32767);
      m.StartY = Pattern<std::int16_t>(i, 50 + side, -32768, 32767);
      m.EndX = Pattern<std::int16_t>(i, 60 + side, -32768, 32767);
      m.EndY = Pattern<std::int16_t>(i, 70 + side, -32768, 32767);
      m.StepX = Pattern<std::int16_t>(i, 80 + side, -1, 1);
      m.StepY = Pattern<std::int16_t>(i, 90 + side, -1, 1);
      m.LastX = Pattern<std::int16_t>(i, 100 + side, -1, 24);
      // Slot 550 is in use for every side, so its bound of 550 sends a full path through the file.
      // Elsewhere the bound may be -1, a path with no points.
      m.LastY = i == 550 ? 550 : Pattern<std::int16_t>(i, 110 + side, -1, 21);
      m.Cell = Pattern<std::int16_t>(i, 120 + side, 0, 550);
      m.Turns = Pattern<std::uint8_t>(i, 130 + side, 0, 255);
      m.Ships = Pattern<std::uint8_t>(i, 140 + side, 0, 255);
      for (int j = 0; j < kSlotCount; ++j) {
        // Points past the bound are not written and stay zero in a fresh state. They must be zero
        // here too, because the comparison takes the whole arrays.
        m.PathX[j] = j <= m.LastX ? Pattern<std::int16_t>(j, 150 + i + side, -32768, 32767) : 0;
        m.PathY[j] = j <= m.LastY ? Pattern<std::int16_t>(j, 160 + i + side, -32768, 32767) : 0;
      }
    }
  }
}

void ExpectSameSavedFields(const GameState& a, const GameState& b) {
  EXPECT_EQ(a.ActiveSides, b.ActiveSides);
  EXPECT_EQ(a.Difficulty, b.Difficulty);
  EXPECT_EQ(a.PlanetCount, b.PlanetCount);
  EXPECT_EQ(a.StartShips, b.StartShips);
  EXPECT_EQ(a.TurnNumber, b.TurnNumber);
  EXPECT_EQ(a.ProductionCount, b.ProductionCount);
  EXPECT_EQ(a.FleetCount, b.FleetCount);
  EXPECT_EQ(a.ShipsInFlight, b.ShipsInFlight);
  for (int i = 0; i < kSlotCount; ++i) {
    SCOPED_TRACE(i);
    const Planet& p = a.Planets[i];
    const Planet& q = b.Planets[i];
    EXPECT_EQ(p.Name, q.Name);
    EXPECT_EQ(std::vector<int>({p.Present, p.Picture, p.X, p.Y, p.Development, p.Resources, p.Owner, p.Ships,
                                p.Reserved, p.FleetMark, p.Producing}),
              std::vector<int>({q.Present, q.Picture, q.X, q.Y, q.Development, q.Resources, q.Owner, q.Ships,
                                q.Reserved, q.FleetMark, q.Producing}));
    for (int side = 0; side < kSideCount; ++side) {
      const WorkOrder& o = a.WorkOrders[side][i];
      const WorkOrder& r = b.WorkOrders[side][i];
      EXPECT_EQ(o.Active, r.Active);
      // An idle order is written as a bare index, so its other values are lost. FillEveryField
      // gives idle orders values all the same, and only Active can be compared for them.
      if (o.Active) {
        EXPECT_EQ(std::vector<int>({o.Cell, o.TurnsLeft, o.Amount}),
                  std::vector<int>({r.Cell, r.TurnsLeft, r.Amount}));
      }
    }
    for (int side = 0; side < kMovingSideCount; ++side) {
      const ShipMove& m = a.ShipMoves[side][i];
      const ShipMove& n = b.ShipMoves[side][i];
      EXPECT_EQ(m.Active, n.Active);
      EXPECT_EQ(m.Routed, n.Routed);
      // Idle fleets likewise lose their details, so only Active and Routed are compared for them.
      if (!m.Active) continue;
      EXPECT_EQ(std::vector<int>({m.StartX, m.StartY, m.EndX, m.EndY, m.StepX, m.StepY, m.LastX, m.LastY,
                                  m.Cell, m.Turns, m.Ships}),
                std::vector<int>({n.StartX, n.StartY, n.EndX, n.EndY, n.StepX, n.StepY, n.LastX, n.LastY,
                                  n.Cell, n.Turns, n.Ships}));
      EXPECT_EQ(m.PathX, n.PathX);
      EXPECT_EQ(m.PathY, n.PathY);
    }
  }
}

// The file's lines alone, without the board rebuild that steps the player's fleets once.
void ReadLinesOnly(const std::string& bytes, GameState& state) {
  // QBuffer keeps a pointer to this array and does not copy it, so the array has to outlive the
  // buffer.
  QByteArray data = QByteArray::fromStdString(bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  // One reader takes all the lines in order: a bare index such as 57 occurs in many sections, and
  // only the header read earlier tells which one it belongs to.
  SaveLineReader reader(state, SaveLineReader::Dialect::Game);
  LineInput input(buffer);
  while (input.Next()) reader.ReadLine(input.Line(), input.FullLength());
}

TEST(SaveRoundTrip, AWrittenGameReadsBackWithEverySavedField) {
  TestGame writer;
  FillEveryField(*writer.state);
  SaveFolder folder;
  ASSERT_EQ(WriteSaveFile(writer.game, folder.Path()), FileResult::Done);
  const std::string first = folder.Read("game.sav");

  TestGame reader;
  // ReadSaveFile would not do here, as the player's fleets would have moved on by one step before
  // the comparison.
  ReadLinesOnly(first, *reader.state);
  ExpectSameSavedFields(*writer.state, *reader.state);
  // Written again, the file is the same to the byte.
  ASSERT_EQ(WriteSaveFile(reader.game, folder.Path()), FileResult::Done);
  EXPECT_EQ(folder.Read("game.sav"), first);
}

TEST(SaveRoundTrip, LoadingAGameReadsItAsItsLinesSay) {
  TestGame writer;
  FillEveryField(*writer.state);
  // The player's fleets step once when a loaded board is rebuilt; here they have none.
  writer.state->FleetsOf(Side::Player).fill(ShipMove{});
  SaveFolder folder;
  ASSERT_EQ(WriteSaveFile(writer.game, folder.Path()), FileResult::Done);

  TestGame loaded;
  ASSERT_EQ(ReadSaveFile(loaded.game, folder.Path(), "game.sav"), FileResult::Done);
  TestGame parsed;
  ReadLinesOnly(folder.Read("game.sav"), *parsed.state);
  // The loaded game is compared with the parsed lines and not with the writer: the player's idle
  // slots clear the FleetMark that the writer's planets 0, 10, 20 and so on still hold.
  ExpectSameSavedFields(*parsed.state, *loaded.state);
}

TEST(SaveRoundTrip, FieldsTheFileDoesNotHoldKeepTheirValues) {
  TestGame writer;
  FillEveryField(*writer.state);
  SaveFolder folder;
  ASSERT_EQ(WriteSaveFile(writer.game, folder.Path()), FileResult::Done);

  TestGame reader;
  GameState& s = *reader.state;
  // X and Y, here 121 and 151, have no place in an order's line, and Arrived has none in a
  // fleet's. Slot 10 holds a fleet in the file, so Arrived must last even where a fleet is read
  // over it.
  s.OrdersOf(Side::Opponent1)[9] = WorkOrder{0, 121, 151, 0, false, 0};
  s.FleetsOf(Side::Player)[10].Arrived = true;
  s.EventMarks[33] = EventMark{true, 33, 2};
  s.MoveTime = 7;
  ASSERT_EQ(ReadSaveFile(reader.game, folder.Path(), "game.sav"), FileResult::Done);

  EXPECT_EQ(s.OrdersOf(Side::Opponent1)[9].X, 121);
  EXPECT_EQ(s.OrdersOf(Side::Opponent1)[9].Y, 151);
  EXPECT_TRUE(s.FleetsOf(Side::Player)[10].Arrived);
  // The marks belong to the turn of the game before; the rebuilt board drops them.
  EXPECT_FALSE(s.EventMarks[33].Used);
  EXPECT_EQ(s.MoveTime, 7);
}

}  // namespace
}  // namespace quorvane
