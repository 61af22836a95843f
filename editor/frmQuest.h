#pragma once

#include "host/ControlRegistry.h"
#include "mapui/ReplaceQuestion.h"

namespace quorvane {

// "Карта с таким именем уже существует. Заменить ее?" above all other windows. btnYes sets the
// answer to true, btnNo to false. A question left without an answer (its close box, Escape or
// Enter before a key moved to btnYes) is answered no, whatever an earlier question was answered:
// only btnYes replaces a map.
class frmQuest final : public QuestionWindow {
  Q_OBJECT

 public:
  frmQuest(QWidget* owner, ControlRegistry& registry, const QString& programFolder, bool& answer);

 protected:
  void done(int result) override;

 private:
  bool& answer_;
};

}  // namespace quorvane
