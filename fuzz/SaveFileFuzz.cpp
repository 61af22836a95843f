// Arbitrary bytes as "game.sav": check them as a load does, read them into a game, draw its board
// with the real painter, play a few turns on whatever state the reader produced and write the file
// again.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "board/BoardPainter.h"
#include "rules/SilentViews.h"
#include "saves/SaveFile.h"
#include "saves/SaveFileCheck.h"
#include "turn/Turn.h"

namespace {

using namespace quorvane;

constexpr int kTurns = 3;

template <std::size_t N>
void FillSet(std::array<QImage, N>& pictures, int shade) {
  for (std::size_t i = 0; i < N; ++i) {
    pictures[i] = QImage(kSpriteSize, kSpriteSize, QImage::Format_RGB32);
    pictures[i].fill(qRgb(shade, static_cast<int>(i) * 9, 255 - shade));
  }
}

// Plain pictures of the real sizes, so every drawing step composes real images.
BoardPictures FuzzPictures() {
  BoardPictures pictures;
  FillSet(pictures.picPl, 40);
  FillSet(pictures.picCrL, 120);
  FillSet(pictures.picMesI, 200);
  FillSet(pictures.picPath, 240);
  pictures.picNull = QImage(kSpriteSize, kSpriteSize, QImage::Format_RGB32);
  pictures.picNull.fill(Qt::black);
  pictures.imgDesk = QImage(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
  pictures.imgDesk.fill(qRgb(5, 5, 30));
  pictures.labelFont.setPixelSize(8);
  return pictures;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir folder;
  static const BoardPictures pictures = FuzzPictures();
  const QString programFolder = folder.path() + '/';
  {
    QFile file(programFolder + kSaveFileName);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }

  // One state and painter for the whole run: fresh multi-megabyte allocations per input would
  // spend the time on page faults. The state starts every input empty.
  static const auto emptyState = std::make_unique<GameState>();
  static const auto state = std::make_unique<GameState>();
  static BoardPainter painter(*state, pictures);
  *state = *emptyState;
  SilentView view;
  SeededRandom random(1);
  Game game{*state, painter, view, random};
  // The check a load makes first; the reading goes on whatever it says, to reach every state.
  CheckSaveFile(programFolder, kSaveFileName);
  ReadSaveFile(game, programFolder, kSaveFileName);

  // What the rules will draw from the values read: every planet as its owner, every fleet.
  for (int cell = 0; cell < kSlotCount; ++cell) {
    if (const auto side = SideOfOwner(state->Planets[cell].Owner); side && state->Planets[cell].Present) {
      painter.RedrawPlanet(*side, cell);
    }
  }
  for (const auto& fleets : state->ShipMoves) {
    for (const ShipMove& move : fleets) {
      if (move.Active) painter.DrawFleetIcon(move.Cell);
    }
  }
  painter.CopyBoard();

  // As the player would go on: the next-turn command is offered until the game is over.
  for (int turn = 0; turn < kTurns && !state->GameOver(); ++turn) RunTurn(game);

  WriteSaveFile(game, programFolder);
  return 0;
}
