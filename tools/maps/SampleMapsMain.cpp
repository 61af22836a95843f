// quorvane-maps: packs the sample map definitions into maps/ of FOLDER (the build's samples/),
// through the editor's own map file writer and packer, with the English description beside the
// Russian one where a definition has it, its summary worded by the English translation.
//
//   quorvane-maps FOLDER ENGLISH.qm DEFINITION...

#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>

#include "MapDefinition.h"
#include "files/FileReplacement.h"
#include "maps/MapDescription.h"
#include "maps/MapNames.h"
#include "maps/MapSave.h"
#include "saves/MapFileView.h"

namespace {

// Stands in for the window that SaveMap reports to: a command line tool has no form to load and no
// events to process.
class NoWindow final : public quorvane::MapFileView {
 public:
  void ProcessEvents() override {}
  void LoadForm() override {}
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 4) {
    std::fputs("usage: quorvane-maps FOLDER ENGLISH.qm DEFINITION...\n", stderr);
    return 2;
  }
  QTranslator translation;
  if (!translation.load(arguments[2]) || !QCoreApplication::installTranslator(&translation)) {
    std::fprintf(stderr, "%s: cannot be read\n", qUtf8Printable(arguments[2]));
    return 2;
  }
  const QString folder = arguments[1].endsWith('/') ? arguments[1] : arguments[1] + '/';
  NoWindow view;
  for (const QString& file : arguments.mid(3)) {
    QString error;
    const auto definition = quorvane::maps::ReadMapDefinition(file, error);
    if (!definition) {
      std::fprintf(stderr, "%s\n", qUtf8Printable(error));
      return 2;
    }
    const auto saved =
        quorvane::SaveMap(*definition->map, view, folder, definition->name, definition->description);
    if (!saved.done) {
      std::fprintf(stderr, "%s: %s\n", qUtf8Printable(file), qUtf8Printable(saved.problem));
      return 2;
    }
    // After the save, which removes any description in another language of the map it replaces.
    const QString english = definition->englishDescription;
    if (!english.isEmpty() &&
        !quorvane::ReplaceFile(quorvane::TranslatedDescriptionFile(folder, definition->name, "en"),
                               quorvane::DescriptionFileBytes(english))) {
      std::fprintf(stderr, "%s: the English description was not written\n", qUtf8Printable(file));
      return 2;
    }
  }
  return 0;
}
