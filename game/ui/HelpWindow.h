#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace quorvane {

// The help pages ship in help/ of the program folder, in Russian; a translation's pages in a folder
// of its language's tag below it (help/en/). The contents page is the default topic.
inline constexpr const char* kHelpFolder = "help/";
inline constexpr const char* kHelpContents = "index.html";

// The help window: the shipped pages in a browser with links between the topics and Back,
// Forward and Contents buttons. It shows the pages of the language the texts are shown in; a page
// that language does not have is shown in Russian in its place. Owned by the window that opened it, it closes
// when that window is hidden and gives the keyboard back to it when it closes; deletes itself when closed.
class HelpWindow final : public QWidget {
  Q_OBJECT

 public:
  HelpWindow(QWidget* owner, const QString& programFolder);

  void ShowContents();
  QTextBrowser* Browser() const { return browser_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* ForwardButton() const { return forward_; }
  QPushButton* ContentsButton() const { return contents_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The Russian pages, and those of the language shown (the same folder in Russian).
  QString folder_;
  QString pages_;
  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* contents_;
};

// Opens the help window owned by owner at its default topic; while one is open it is raised
// instead, at the page it shows.
void ShowHelp(QWidget* owner);
// The same with the pages of the given program folder; returns the window shown.
HelpWindow* ShowHelpFrom(QWidget* owner, const QString& programFolder);

}  // namespace quorvane
