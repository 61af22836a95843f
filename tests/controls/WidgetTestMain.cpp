#include <gtest/gtest.h>
#include <QApplication>

#include "host/ControlNames.h"

// Widget tests need a widget application; they never need a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // A control addressed by a name it does not have fails the test that did it.
  quorvane::SetWrongNameHandler([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  return RUN_ALL_TESTS();
}
