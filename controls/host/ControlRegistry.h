#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include "host/ControlLibrary.h"
#include "host/HostedControl.h"
#include "host/MemoryPropertyBag.h"

namespace quorvane {

// Creates controls by their registered names ("Orlenbutton.FButton": library, dot, class). A library
// is loaded from the program folder the first time a control of it is needed. A name that cannot be
// resolved gives a message on standard error and a null control; the caller's window then simply lacks
// that control.
class ControlRegistry {
 public:
  // programFolder holds the libraries (libOrlenbutton.so, ...).
  explicit ControlRegistry(QString programFolder);

  // The normal way to build a window's control: restored from its stored description.
  QWidget* Create(const QString& registeredName, const PropertyBag& description, QWidget* parent = nullptr);
  // A control placed anew, with the values of first creation.
  QWidget* CreateNew(const QString& registeredName, QWidget* parent = nullptr);
  // What a newly placed control stores: the starting point for a window's description of it.
  MemoryPropertyBag NewDescription(const QString& registeredName);

 private:
  struct Created {
    QWidget* widget = nullptr;
    HostedControl* hosted = nullptr;
  };
  Created Instantiate(const QString& registeredName, QWidget* parent);
  ControlLibrary* Library(const QString& name);

  QString programFolder_;
  QHash<QString, ControlLibrary*> libraries_;
};

}  // namespace quorvane
