#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace quorvane::testing {

// The built English translation of the program folder, installed for the object's life, with an
// application object of its own when the test program has none.
class EnglishTranslation {
 public:
  EnglishTranslation() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
      application_ = std::make_unique<QCoreApplication>(argc, argv);
    loaded_ = translator_.load(QStringLiteral("quorvane_en"),
                               QStringLiteral(QUORVANE_PROGRAM_DIR "translations")) &&
              QCoreApplication::installTranslator(&translator_);
  }
  ~EnglishTranslation() { QCoreApplication::removeTranslator(&translator_); }
  EnglishTranslation(const EnglishTranslation&) = delete;
  EnglishTranslation& operator=(const EnglishTranslation&) = delete;

  bool Loaded() const { return loaded_; }

 private:
  std::unique_ptr<QCoreApplication> application_;
  QTranslator translator_;
  bool loaded_ = false;
};

}  // namespace quorvane::testing
