#pragma once

#include <QStringList>

#include "host/ControlNames.h"

namespace quorvane {

// Collects the wrong control names reported meanwhile, where a test means to use one, instead of
// failing the test.
class WrongNameCatcher {
 public:
  WrongNameCatcher()
      : previous_(SetWrongNameHandler([this](const QString& message) { messages.append(message); })) {}
  ~WrongNameCatcher() { SetWrongNameHandler(previous_); }
  WrongNameCatcher(const WrongNameCatcher&) = delete;
  WrongNameCatcher& operator=(const WrongNameCatcher&) = delete;

  QStringList messages;

 private:
  WrongNameHandler previous_;
};

}  // namespace quorvane
