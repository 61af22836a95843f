/*
 * Builds controls from names such as "Orlenbutton.FButton" and fills them from a stored
 * description or with first values. The public calls that make a control go through Instantiate,
 * which checks the name, gets the library from the cache or the disk and returns the widget and
 * its HostedControl view, both set or both null. Restoring passes the description through a
 * recording wrapper, so that keys the control never asked for can be reported afterwards.
 */
#include "host/ControlRegistry.h"

#include <QDebug>
#include <QDir>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSet>

#include <memory>
#include <utility>

#include "host/ControlNames.h"

namespace quorvane {
namespace {

// Library and class names are plain identifiers, so a name can never lead outside the program folder.
bool IsPlainName(const QString& name) {
  static const QRegularExpression kPlain("^[A-Za-z_][A-Za-z0-9_]*$");
  return kPlain.match(name).hasMatch();
}

// A description as a control reads it, noting each key the control asks for.
class KeysAsked final : public PropertyBag {
 public:
  // Holds a reference only, so the description must outlive this wrapper.
  explicit KeysAsked(const PropertyBag& description) : description_(description) {}

  std::optional<QVariant> Find(const QString& key) const override {
    // Noted before the lookup, whether or not the description has the key, so a misspelt key there
    // can still be matched with the one the control wanted.
    asked_.insert(key);
    return description_.Find(key);
  }
  // Reading stores nothing.
  void Store(const QString& key, const QVariant&) override {
    ReportWrongName(QStringLiteral("a control stored %1 while it was read").arg(key));
  }
  QStringList Keys() const override { return description_.Keys(); }

  const QSet<QString>& Asked() const { return asked_; }
  QString CaseOnlyDifference(const QString& key) const {
    for (const QString& asked : asked_)
      if (asked.compare(key, Qt::CaseInsensitive) == 0) return QStringLiteral(" (it stores %1)").arg(asked);
    return {};
  }

 private:
  const PropertyBag& description_;
  mutable QSet<QString> asked_;
};

}  // namespace

ControlRegistry::ControlRegistry(QString programFolder) : programFolder_(std::move(programFolder)) {}

QWidget* ControlRegistry::Create(const QString& registeredName, const PropertyBag& description,
                                 QWidget* parent) {
  const Created control = Instantiate(registeredName, parent);
  if (!control.hosted) return control.widget;
  KeysAsked read(description);
  control.hosted->ReadProperties(read);
  // A key the control never asked for is one it does not store: a misspelt or a Qt property name.
  for (const QString& key : description.Keys()) {
    // FButton asks for "Visible", so a description with its property name "ButtonsVisible" is
    // reported, without a hint because the two differ in more than case.
    if (!read.Asked().contains(key))
      ReportWrongName(
          QStringLiteral("%1 stores no key %2%3").arg(registeredName, key, read.CaseOnlyDifference(key)));
  }
  return control.widget;
}

QWidget* ControlRegistry::CreateNew(const QString& registeredName, QWidget* parent) {
  const Created control = Instantiate(registeredName, parent);
  if (control.hosted) control.hosted->InitProperties();
  return control.widget;
}

MemoryPropertyBag ControlRegistry::NewDescription(const QString& registeredName) {
  MemoryPropertyBag description;
  const Created control = Instantiate(registeredName, nullptr);
  if (!control.hosted) return description;
  // The control has no parent, so it is owned here and deleted once its first values are written
  // to the description.
  const std::unique_ptr<QWidget> owner(control.widget);
  control.hosted->InitProperties();
  control.hosted->WriteProperties(description);
  return description;
}

ControlRegistry::Created ControlRegistry::Instantiate(const QString& registeredName, QWidget* parent) {
  const QStringList parts = registeredName.split('.');
  if (parts.size() != 2 || !IsPlainName(parts[0]) || !IsPlainName(parts[1])) {
    qWarning().noquote() << "Not a registered control name:" << registeredName;
    return {};
  }
  ControlLibrary* library = Library(parts[0]);
  if (!library) return {};
  QWidget* widget = library->CreateControl(parts[1], parent);
  // Null both when the library made nothing and when the widget does not implement HostedControl;
  // deleting a null widget does nothing.
  auto* hosted = qobject_cast<HostedControl*>(widget);
  if (!hosted) {
    delete widget;
    qWarning().noquote() << "Control library" << parts[0] << "has no control" << parts[1] << "for"
                         << registeredName;
    return {};
  }
  return {widget, hosted};
}

ControlLibrary* ControlRegistry::Library(const QString& name) {
  // A failed load is not kept, so the next request for that library tries the file again.
  if (ControlLibrary* loaded = libraries_.value(name)) return loaded;
  const QString file = QDir(programFolder_).filePath("lib" + name + ".so");
  QPluginLoader loader(file);
  auto* library = qobject_cast<ControlLibrary*>(loader.instance());
  if (!library) {
    // A file can load and yet have a root object that is no ControlLibrary; the loader has no
    // error to tell in that case.
    const QString reason = loader.isLoaded() ? "it holds no controls" : loader.errorString();
    qWarning().noquote() << "Cannot load the control library" << file << "-" << reason;
    return nullptr;
  }
  // The loader may go: a loaded plugin stays loaded with its root object for the program's life.
  libraries_.insert(name, library);
  return library;
}

}  // namespace quorvane
