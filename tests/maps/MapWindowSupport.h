#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/ProgramRegistry.h"

namespace quorvane::testing {

// Clicks the window's flat button of that name as the pointer would.
inline void ClickButton(QWidget& window, const char* name) {
  QWidget* button = window.findChild<QWidget*>(name);
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseMove(button, QPoint(10, 10));
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
}

// Clicks the list's entry with that text.
inline void ClickEntry(QListWidget& list, const QString& text) {
  const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text.toStdString();
  const QRect place = list.visualItemRect(found.front());
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
}

// Runs act on the modal window of that name once it is open in its own event loop.
inline void WhenModalOpens(const QString& name, std::function<void(QWidget&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->objectName() != name) return;
    poll->stop();
    poll->deleteLater();
    act(*modal);
  });
  poll->start();
}

}  // namespace quorvane::testing
