#include "SaveFailureText.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("frmStars", text);
}

}  // namespace

QStringList SaveFailureText(WriteProblem problem, bool portableCopy) {
  switch (problem) {
    case WriteProblem::NoSpace:
      return {Tr("Игра не сохранена: нет места на диске"),
              portableCopy ? Tr("(папка программы)") : Tr("(Ваша папка данных)")};
    case WriteProblem::NoPermission:
      return {Tr("Игра не сохранена: нет прав на запись"),
              portableCopy ? Tr("в папку программы") : Tr("в Вашу папку данных")};
    case WriteProblem::None:
    case WriteProblem::Other:
      break;
  }
  return {portableCopy ? Tr("Игра не сохранена: в папку программы")
                       : Tr("Игра не сохранена: в Вашу папку данных"),
          Tr("нельзя записать файл")};
}

}  // namespace quorvane
