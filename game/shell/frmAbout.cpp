#include "frmAbout.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>
#include <utility>

#include "files/ProgramFolder.h"
#include "shell/AboutLayout.h"
#include "shell/CreditsBand.h"
#include "shell/RtfReader.h"
#include "ui/FocusRing.h"
#include "ui/HighlightItem.h"
#include "ui/MenuFrame.h"
#include "ui/PictureRatio.h"
#include "files/TextLanguage.h"
#include "ui/WindowPictures.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

void DrawCredits(QPainter& painter, const QTextDocument& document, const QRect& clip) {
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, kDetailColour);
  context.clip = clip;
  document.documentLayout()->draw(&painter, context);
}

// A picture's rectangle in the screen's pixels, and an area of it in its device pixels.
QRect LaidOutRect(const QImage& picture) {
  return QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize());
}

QRectF DeviceArea(const QImage& picture, const QRect& area) {
  const qreal ratio = picture.devicePixelRatio();
  return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
}

// The credits in the language shown, or the Russian ones when that language has none (or they
// cannot be read).
void LoadCredits(const QString& programFolder, QTextDocument& credits) {
  const QString language = TextLanguage();
  if (language != QLatin1String(kOriginalLanguage) &&
      LoadRtfFile(programFolder + QString::fromLatin1(kTranslatedCreditsFile).arg(language), credits))
    return;
  LoadRtfFile(programFolder + kCreditsFile, credits);
}

}  // namespace

// rtb1(i): one copy of the credits text, drawn from the screen's one document. It paints every
// pixel it covers itself, so that Qt may move its pixels as they are when it moves: the columns
// over one colour are copied from the text kept written, the ones over the frame's picture are
// the picture with the glyphs that fall there.
class frmAbout::TextBoxView final : public QWidget {
 public:
  TextBoxView(QWidget* parent, const frmAbout& screen, int index) : QWidget(parent), screen_(screen) {
    setObjectName(QStringLiteral("rtb1(%1)").arg(index));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // The columns over the frame's picture, in the box's pixels, where the viewport shows them.
  QRect Band() const {
    const int left = LaidOutRect(screen_.written_).width();
    return QRect(left, -y(), width() - left, parentWidget()->height());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QImage& written = screen_.written_;
    SmoothWhereScaled(painter, written.devicePixelRatio());
    // Rectangle by rectangle: a plain rectangular clip keeps Qt's image copies on its fast path,
    // without a hand-over to its thread pool for a few hundred short rows.
    for (const QRect& rect : event->region()) {
      const QRect copied = rect & LaidOutRect(written);
      if (!copied.isEmpty()) {
        painter.setClipRect(copied);
        painter.drawImage(QRectF(copied), written, DeviceArea(written, copied));
      }
      const QRect band = rect & Band();
      if (band.isEmpty()) continue;
      // The picture stands still under the moving box; the glyphs picked for the band reach
      // past it, into the columns written already.
      painter.setClipRect(band);
      painter.drawImage(QRectF(band), screen_.underBand_,
                        DeviceArea(screen_.underBand_, band.translated(-LaidOutRect(written).width(), y())));
      screen_.band_->Draw(painter, kDetailColour, band);
    }
  }

 private:
  const frmAbout& screen_;
};

frmAbout::frmAbout(const QString& programFolder, std::function<void()> backToMenu)
    : QWidget(nullptr, Qt::FramelessWindowHint), backToMenu_(std::move(backToMenu)) {
  setObjectName("frmAbout");
  // The working window while it is open: it keeps the game in the task bar.
  setWindowTitle(tr("О программе Quorvane"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kAboutWindow.size());

  frame_ = new MenuFrame(this, programFolder, kAboutWindowName, kAboutPictures, kAboutLines,
                         [this] { exitItem_->SetLit(false); });

  viewport_ = new QWidget(frame_);
  viewport_->setObjectName("picAbout");
  viewport_->setGeometry(kCreditsViewport);
  viewport_->setAttribute(Qt::WA_TransparentForMouseEvents);

  // A missing or unreadable file leaves the text empty; the screen works the same.
  LoadCredits(programFolder, credits_);
  // The scrolling credits, read whole by assistive technology.
  viewport_->setAccessibleName(credits_.toPlainText());
  credits_.setDefaultFont(WindowFont());
  credits_.setTextWidth(kCreditsViewport.width());
  // Its lines are shaped once, for the text kept written, the glyphs picked and any line the boxes
  // write whole at every step.
  for (QTextBlock block = credits_.begin(); block.isValid(); block = block.next())
    block.layout()->setCacheEnabled(true);
  const int height = CreditsLoop::FittedHeight(kCreditsViewport.height(), qCeil(credits_.size().height()));
  loop_ = std::make_unique<CreditsLoop>(kCreditsViewport.height(), height, kScrollStep);
  WriteCredits(height);
  for (int i = 0; i < 2; ++i) {
    boxes_[i] = new TextBoxView(viewport_, *this, i);
    boxes_[i]->resize(kCreditsViewport.width(), height);
  }
  PlaceTextBoxes();

  exitItem_ = new HighlightItem(
      frame_, kExitItem.place.topLeft(), LoadWindowPicture(programFolder, kAboutWindowName, "imgExitG-0"),
      [programFolder] { return LoadWindowPicture(programFolder, kAboutWindowName, "imgExitG-1"); });
  exitItem_->setObjectName(kExitItem.name);
  // The caption its pictures show, by the pictures' own translation.
  exitItem_->setAccessibleName(QCoreApplication::translate("WindowPictures", "Назад в меню"));
  connect(exitItem_, &HighlightItem::Hovered, this, [this] { exitItem_->SetLit(true); });
  const auto leave = [this] {
    exitItem_->SetLit(false);
    close();
  };
  connect(exitItem_, &HighlightItem::Clicked, this, leave);
  // The exit item is the screen's one control: a key lights it, Space or Enter leaves.
  auto* ring = new FocusRing(this, FocusRing::Arrows::All);
  ring->SetOwnMark(false);
  ring->SetOnCurrent([this](QWidget* current) { exitItem_->SetLit(current != nullptr); });
  ring->Add(exitItem_, leave);

  showTimer_.setObjectName("tmrShow");
  showTimer_.setSingleShot(true);
  showTimer_.setInterval(kShowDelayMs);
  connect(&showTimer_, &QTimer::timeout, this, &frmAbout::ShowTimerTick);
  scrollTimer_.setObjectName("tmrScroll");
  scrollTimer_.setInterval(kScrollIntervalMs);
  connect(&scrollTimer_, &QTimer::timeout, this, &frmAbout::ScrollStep);
  showTimer_.start();
}

frmAbout::~frmAbout() = default;

QWidget* frmAbout::TextBox(int index) const {
  return boxes_[index];
}

// Writing the whole text every 50 ms was nearly all the screen's work. In the columns where the
// frame under the viewport is one colour in every row, the text written once over that colour is,
// pixel for pixel, what writing it over the frame gives at any height: those columns are copied.
void frmAbout::WriteCredits(int boxHeight) {
  // At the screen's picture ratio, so that the text is written at its density.
  const int ratio = ScreenPictureRatio();
  QImage under(kCreditsViewport.size() * ratio, QImage::Format_RGB32);
  under.setDevicePixelRatio(ratio);
  frame_->render(&under, QPoint(), QRegion(kCreditsViewport), QWidget::DrawWindowBackground);
  const QRgb plain = under.pixel(0, 0);
  int plainPixels = 0;
  for (bool same = true; same && plainPixels < under.width(); plainPixels += same) {
    for (int y = 0; same && y < under.height(); ++y) same = under.pixel(plainPixels, y) == plain;
  }
  const int plainColumns = plainPixels / ratio;
  written_ = QImage(QSize(plainColumns, boxHeight) * ratio, QImage::Format_RGB32);
  written_.setDevicePixelRatio(ratio);
  written_.fill(plain);
  QPainter painter(&written_);
  DrawCredits(painter, credits_, LaidOutRect(written_));
  underBand_ = under.copy(plainColumns * ratio, 0, under.width() - plainColumns * ratio, under.height());
  band_ = std::make_unique<CreditsBand>(credits_, plainColumns, LaidOutRect(under).width());
}

void frmAbout::ShowTimerTick() {
  showTimer_.stop();
  scrollTimer_.start();
}

void frmAbout::ScrollStep() {
  loop_->Step();
  PlaceTextBoxes();
}

void frmAbout::PlaceTextBoxes() {
  boxes_[0]->move(0, loop_->FirstTop());
  boxes_[1]->move(0, loop_->SecondTop());
  boxes_[1]->setVisible(loop_->SecondShown());
  // Qt may have moved the boxes' pixels, the picture's under the band with them.
  for (TextBoxView* box : boxes_) box->update(box->Band());
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmAbout::closeEvent(QCloseEvent* event) {
  showTimer_.stop();
  scrollTimer_.stop();
  // The menu is shown while this screen is still open, so the program never passes through a
  // moment without a window (which would end it).
  if (auto back = std::exchange(backToMenu_, nullptr)) back();
  QWidget::closeEvent(event);
}

frmAbout* ShowAbout(std::function<void()> backToMenu) {
  auto* about = new frmAbout(ProgramFolder().shipped, std::move(backToMenu));
  CentreOnScreen(*about);
  about->show();
  about->activateWindow();
  return about;
}

}  // namespace quorvane
