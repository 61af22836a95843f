/*
 * Chooses the two lines that tell the player why a save failed and which folder it was meant for;
 * portableCopy changes only how the folder is named.
 */
#include "SaveFailureText.h"

#include <QCoreApplication>

namespace quorvane {

QStringList SaveFailureText(WriteProblem problem, bool portableCopy) {
  switch (problem) {
    case WriteProblem::NoSpace:
      return {QCoreApplication::translate("frmStars", "Игра не сохранена: нет места на диске"),
              portableCopy ? QCoreApplication::translate("frmStars", "(папка программы)")
                           : QCoreApplication::translate("frmStars", "(Ваша папка данных)")};
    case WriteProblem::NoPermission:
      return {QCoreApplication::translate("frmStars", "Игра не сохранена: нет прав на запись"),
              portableCopy ? QCoreApplication::translate("frmStars", "в папку программы")
                           : QCoreApplication::translate("frmStars", "в Вашу папку данных")};
    // Problems without a wording of their own, None included, leave the switch for the general
    // text below, so the result has two lines whatever the problem. There the folder stands in the
    // first line, not the second.
    case WriteProblem::None:
    case WriteProblem::Other:
      break;
  }
  return {portableCopy ? QCoreApplication::translate("frmStars", "Игра не сохранена: в папку программы")
                       : QCoreApplication::translate("frmStars", "Игра не сохранена: в Вашу папку данных"),
          QCoreApplication::translate("frmStars", "нельзя записать файл")};
}

}  // namespace quorvane
