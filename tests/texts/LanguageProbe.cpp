// Installs the translations as both programs do at start, for the system's locale, and prints a text
// of ours and one of Qt's own, one a line, as they then read.
#include <QCoreApplication>
#include <cstdio>

#include "texts/EventTexts.h"
#include "texts/ProgramLanguage.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  quorvane::InstallTranslations(QStringLiteral(QUORVANE_PROGRAM_DIR));
  const QString ours = quorvane::PhaseText(quorvane::TurnPhase::Independents, 0).Text();
  const QString qts = QCoreApplication::translate("QLineEdit", "Select All");
  std::printf("%s\n%s\n", ours.toUtf8().constData(), qts.toUtf8().constData());
  return 0;
}
