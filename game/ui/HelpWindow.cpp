#include "HelpWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "files/ProgramFolder.h"
#include "files/TextLanguage.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

constexpr QSize kHelpSize{780, 600};
constexpr int kHelpTextPixels = 13;

QPointer<HelpWindow>& OpenHelp() {
  static QPointer<HelpWindow> window;
  return window;
}

QPushButton* NavigationButton(QWidget* parent, const char* objectName, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(objectName);
  button->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the page
  return button;
}

// The pages of a translation, each read from the Russian pages when the translation lacks it (its
// style sheet too); the links on such a page lead on to the translated pages where there are any.
class TranslatedPages final : public QTextBrowser {
 public:
  TranslatedPages(QWidget* parent, const QString& translated, const QString& original)
      : QTextBrowser(parent),
        translated_(QDir::cleanPath(translated) + QLatin1Char('/')),
        original_(QDir::cleanPath(original) + QLatin1Char('/')) {}

  QVariant loadResource(int type, const QUrl& name) override {
    const QVariant found = QTextBrowser::loadResource(type, name);
    if (found.isValid() || translated_ == original_) return found;
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile()) return found;
    const QString file = QDir::cleanPath(url.toLocalFile());
    if (!file.startsWith(translated_)) return found;
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(original_ + file.mid(translated_.size())));
  }

 private:
  QString translated_;
  QString original_;
};

// The folder of the pages in the language shown.
QString PagesFolder(const QString& helpFolder) {
  const QString language = TextLanguage();
  return language == QLatin1String(kOriginalLanguage) ? helpFolder : helpFolder + language + QLatin1Char('/');
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner, const QString& programFolder)
    : QWidget(owner, Qt::Window), folder_(programFolder + kHelpFolder), pages_(PagesFolder(folder_)) {
  setObjectName("HelpWindow");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("HelpWindow", "Quorvane — помощь"));
  resize(kHelpSize);

  back_ = NavigationButton(this, "butBack", QCoreApplication::translate("HelpWindow", "◀ Назад"));
  forward_ = NavigationButton(this, "butForward", QCoreApplication::translate("HelpWindow", "Вперёд ▶"));
  contents_ = NavigationButton(this, "butContents", QCoreApplication::translate("HelpWindow", "Содержание"));
  back_->setEnabled(false);
  forward_->setEnabled(false);

  browser_ = new TranslatedPages(this, pages_, folder_);
  browser_->setObjectName("HelpBrowser");
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  browser_->setSearchPaths({pages_, folder_});
  // The pages wrap to the window's width; collapsed table borders can still overhang by a pixel.
  browser_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font = WindowFont();
  font.setPixelSize(kHelpTextPixels);
  browser_->setFont(font);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(contents_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(buttons);
  layout->addWidget(browser_);

  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents_, &QPushButton::clicked, this, &HelpWindow::ShowContents);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty()
                       ? QCoreApplication::translate("HelpWindow", "Quorvane — помощь")
                       : QCoreApplication::translate("HelpWindow", "Quorvane — помощь: %1").arg(title));
  });
  ShowContents();
  if (owner) owner->window()->installEventFilter(this);
}

void HelpWindow::ShowContents() {
  const QString contents = folder_ + kHelpContents;
  if (!QFileInfo::exists(pages_ + kHelpContents) && !QFileInfo::exists(contents)) {
    browser_->setHtml(
        QCoreApplication::translate("HelpWindow", "<p>Страницы помощи не найдены: нет файла %1.</p>")
            .arg(contents.toHtmlEscaped()));
    return;
  }
  browser_->setSource(QUrl::fromLocalFile(pages_ + kHelpContents));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  // Without a window manager nothing else gives the owner the keyboard (and its tooltips) back.
  if (QWidget* owner = parentWidget(); owner && owner->window()->isVisible())
    owner->window()->activateWindow();
  QWidget::closeEvent(event);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  // The owner is left (the game window is hidden on its way back to the menu): its help goes too.
  // A minimised owner hides spontaneously; that one keeps its help.
  if (event->type() == QEvent::Hide && !event->spontaneous()) close();
  return QWidget::eventFilter(watched, event);
}

HelpWindow* ShowHelpFrom(QWidget* owner, const QString& programFolder) {
  QPointer<HelpWindow>& open = OpenHelp();
  if (!open) {
    open = new HelpWindow(owner, programFolder);
    if (owner) {
      CentreOver(*open, owner->window()->geometry());
      PlaceOnScreen(*open, open->pos(), open->rect());
    }
  }
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void ShowHelp(QWidget* owner) {
  ShowHelpFrom(owner, ProgramFolder().shipped);
}

}  // namespace quorvane
