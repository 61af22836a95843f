/*
 * Builds a window's buttons, scroll bars and picture panels from its layout elements. For a button
 * or scroll bar, the pictures and settings go into a fresh description first, because the control
 * is created from that description; its name and place are set afterwards. OnControlSignal then
 * ties a handler to such a control by signal name, through the meta-object.
 */
#include "WindowControls.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <utility>

#include "WindowPictures.h"
#include "host/ControlNames.h"

namespace quorvane {

namespace {

// Receives a control's argument-less signal and calls the handler; connected through the
// control's meta-object, since the control's class lives in its library.
class SignalRelay final : public QObject {
  Q_OBJECT

 public:
  // As a child of context, the relay is deleted with it, which also ends the connection.
  SignalRelay(QObject* context, std::function<void()> handler)
      : QObject(context), handler_(std::move(handler)) {}

 public slots:
  void Fire() { handler_(); }

 private:
  std::function<void()> handler_;
};

// A missing picture stores nothing, so whatever the new description holds under that key stays in
// force.
void StorePicture(MemoryPropertyBag& description, const QString& key, const QPixmap& picture) {
  if (!picture.isNull()) description.Store(key, picture);
}

}  // namespace

// The registry is held by reference and must outlive this object.
WindowControls::WindowControls(ControlRegistry& registry, QString programFolder, QString window)
    : registry_(registry), programFolder_(std::move(programFolder)), window_(std::move(window)) {}

PicturePanel* WindowControls::Panel(QWidget* parent, const PanelElement& element) {
  const QString name = QString::fromUtf8(element.name);
  auto* panel = new PicturePanel(parent, element.place, LoadWindowPicture(programFolder_, window_, name),
                                 kPanelColour, element.smallFont ? SmallWindowFont() : WindowFont());
  panel->setObjectName(name);
  if (element.toolTip != nullptr)
    panel->setToolTip(QCoreApplication::translate("WindowControls", element.toolTip));
  return panel;
}

QWidget* WindowControls::Button(QWidget* parent, const ButtonElement& element) {
  const QString name = QString::fromUtf8(element.name);
  MemoryPropertyBag description = registry_.NewDescription(kButtonControl);
  // For the element "btnNo" of a window "ask", the picture looked up here is "ask/btnNo-flat".
  StorePicture(description, "PictureFlat", LoadWindowPicture(programFolder_, window_, name + "-flat"));
  StorePicture(description, "PictureUp", LoadWindowPicture(programFolder_, window_, name + "-up"));
  StorePicture(description, "PictureDown", LoadWindowPicture(programFolder_, window_, name + "-down"));
  description.Store("AutoSize", element.autoSize);
  description.Store("ToolTipText", QCoreApplication::translate("WindowControls", element.toolTip));
  QWidget* control = registry_.Create(kButtonControl, description, parent);
  if (control == nullptr) return nullptr;
  control->setObjectName(name);
  // Only the corner is set here, so a button that took its size from its pictures keeps it.
  control->move(element.place.topLeft());
  // Sized by its pictures when it has them; the layout's size otherwise.
  if (!element.autoSize || ControlProperty(control, "PictureFlat").value<QPixmap>().isNull())
    control->resize(element.place.size());
  return control;
}

QWidget* WindowControls::ScrollBar(QWidget* parent, const ScrollBarElement& element) {
  const QString name = QString::fromUtf8(element.name);
  MemoryPropertyBag description = registry_.NewDescription(kScrollBarControl);
  StorePicture(description, "PictureBackground",
               LoadWindowPicture(programFolder_, window_, name + "-background"));
  StorePicture(description, "PictureThumb", LoadWindowPicture(programFolder_, window_, name + "-thumb"));
  StorePicture(description, "PictureLeft", LoadWindowPicture(programFolder_, window_, name + "-left"));
  StorePicture(description, "PictureRight", LoadWindowPicture(programFolder_, window_, name + "-right"));
  description.Store("Min", element.min);
  description.Store("Max", element.max);
  description.Store("Value", element.value);
  description.Store("SmallChange", element.smallChange);
  description.Store("LargeChange", element.largeChange);
  description.Store("ThumbAlignment", element.thumbAlignment);
  // An element without a colour leaves the description's BackColor alone.
  if (element.backColor) description.Store("BackColor", *element.backColor);
  description.Store("AutoSize", element.autoSize);
  QWidget* control = registry_.Create(kScrollBarControl, description, parent);
  if (control == nullptr) return nullptr;
  control->setObjectName(name);
  // Unlike a button, a scroll bar is given the layout's full rectangle whether or not autoSize is
  // set.
  control->setGeometry(element.place);
  return control;
}

void OnControlSignal(QWidget* control, const char* signal, QObject* context, std::function<void()> handler) {
  if (control == nullptr) return;
  const QMetaObject* meta = control->metaObject();
  const int index = ControlSignalIndex(control, signal);
  // There is no method to connect for a negative index, so the handler is dropped and no relay is
  // made.
  if (index < 0) return;
  auto* relay = new SignalRelay(context, std::move(handler));
  // The relay belongs to context, so it would outlive a control destroyed earlier; this removes it
  // along with the control.
  QObject::connect(control, &QObject::destroyed, relay, &QObject::deleteLater);
  // The slot is looked up by its signature as text, so renaming Fire or giving it a parameter
  // means changing this string too.
  const QMetaMethod fire = relay->metaObject()->method(relay->metaObject()->indexOfSlot("Fire()"));
  QObject::connect(control, meta->method(index), relay, fire);
}

}  // namespace quorvane

#include "WindowControls.moc"
