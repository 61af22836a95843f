#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <span>

#include "WindowControls.h"
#include "host/ControlRegistry.h"

namespace quorvane {

// The layout every question shares: the question picture on the left, the question in bold, the
// answers in a row below it.
inline constexpr QSize kQuestionSize{353, 73};
inline constexpr QRect kQuestionPicturePlace{9, 13, 50, 50};
inline constexpr QRect kQuestionTextPlace{64, 16, 273, 33};

// One answer: its button and the code the question returns for it.
struct QuestionAnswer {
  ButtonElement button;
  int code;
};

// What a question window asks: its name and title, the pictures' window ("<pictures>/imgQuest",
// "<pictures>/<button>-..."), the question, the answers and the safe one.
struct Question {
  const char* objectName;
  QString title;
  QString pictures;
  QString text;
  std::span<const QuestionAnswer> answers;
  int safeCode;
};

// A question above all other windows, on the colour of the system's dialogs. A click on an answer,
// or Space or Enter on the current one (the safe answer until a key moves on; Tab and the arrows
// move), gives that answer; Escape and the close box give the safe one.
class QuestionWindow : public QDialog {
  Q_OBJECT

 public:
  QuestionWindow(QWidget* owner, ControlRegistry& registry, const QString& programFolder,
                 const Question& question);

  // The answer given, or the safe one while none was.
  int Answer() const { return answer_; }
  // Shows the question modally and returns the answer.
  int Ask();

 protected:
  void reject() override;

 private:
  int answer_;
  const int safe_;
};

}  // namespace quorvane
