#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace quorvane {

// The keyboard's way round a window's controls, in reading order: Tab and Shift+Tab (and the
// arrows the window asks for) move to the next and previous control, Space and Enter press the
// current one with the same command its click runs. The current control is marked only once a
// key has moved or pressed it, so a mouse player's window looks as it always did. A control that
// takes the keyboard focus itself gets it and keeps its own keys and mark; the ring marks and
// presses the others.
class FocusRing final : public QObject {
  Q_OBJECT

 public:
  enum class Arrows { None, UpDown, LeftRight, All };

  // Watches the window's keys; arrows says which arrow keys move round the ring as well.
  FocusRing(QWidget* window, Arrows arrows);

  // Adds a control at the end of the ring; press runs its command. A null control is skipped.
  void Add(QWidget* control, std::function<void()> press);
  // Makes a control current without marking it (the default answer, the first item).
  void SetCurrent(QWidget* control);
  QWidget* Current() const;
  bool Marked() const { return marked_; }
  // Called with the current control whenever a key makes another one current, and with null when
  // the pointer takes over (a window whose items light up uses it to light the current one).
  void SetOnCurrent(std::function<void(QWidget*)> onCurrent) { onCurrent_ = std::move(onCurrent); }
  // The ring draws no mark of its own (the window shows the current control its own way).
  void SetOwnMark(bool drawn) { ownMark_ = drawn; }
  // The pointer took over: the mark goes until the next key.
  void Unmark();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Item {
    QPointer<QWidget> control;
    std::function<void()> press;
  };
  class Mark;

  bool HandleKey(QKeyEvent* key, QObject* watched);
  void Move(int step);
  void Press();
  void ShowMark();
  bool Usable(int index) const;

  QWidget* window_;
  Arrows arrows_;
  std::vector<Item> items_;
  int current_ = -1;
  bool marked_ = false;
  bool ownMark_ = true;
  Mark* mark_ = nullptr;
  std::function<void(QWidget*)> onCurrent_;
};

}  // namespace quorvane
