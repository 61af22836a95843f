#include "ui/ShortenedText.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Every character a pixel wide: room counts characters, and the ellipsis stays one short of it.
double OnePixelEach(const QString& text) {
  return static_cast<double>(text.size());
}

TEST(ShortenedWords, ShortensTheWordsAndKeepsEveryFigureWhole) {
  struct Case {
    const char* text;
    double room;
    const char* shown;
  };
  const Case cases[] = {
      {"Opponent 5: 32767", 17, "Opponent 5: 32767"},
      {"Opponent 5: 32767", 14, "Opp… 5: 32767"},
      {"Counting forces", 10, "Counting…"},
      {"Difficulty: Normal", 14, "Difficulty:…"},
      {"99 planets at the same time", 12, "99 planets…"},
      {"Turns left: 99", 8, "Tu…: 99"},
      {"1 of 99", 6, "1… 99"},
      // No word left to shorten: the figures stay as they are.
      {"Opponent 5: 32767", 9, "… 5: 32767"},
      {"12345 67890", 5, "12345 67890"},
      // One stretch is not enough: the next longest follows.
      {"Independents: 9999, Opponent 5: 32767", 24, "…: 9999, Oppo… 5: 32767"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortenedWords(QString::fromUtf8(c.text), c.room, OnePixelEach).toStdString(), c.shown)
        << c.text << " in " << c.room;
}

}  // namespace
}  // namespace quorvane
