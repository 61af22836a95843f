/*
 * Feeds bytes from memory through LineInput and checks where lines end and how much of a long line
 * is kept.
 */
#include "saves/LineInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QBuffer>

namespace quorvane {
namespace {

std::vector<std::string> Lines(const std::string& bytes) {
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  LineInput input(buffer);
  std::vector<std::string> lines;
  while (input.Next()) lines.emplace_back(input.Line());
  return lines;
}

TEST(LineInput, SplitsAtCrAndCrLf) {
  using ::testing::ElementsAre;
  EXPECT_THAT(Lines(""), ElementsAre());
  EXPECT_THAT(Lines("a"), ElementsAre("a"));
  EXPECT_THAT(Lines("a\r"), ElementsAre("a"));
  EXPECT_THAT(Lines("a\r\n"), ElementsAre("a"));
  // Read as CR, CR LF, CR: three ends and so three empty lines.
  EXPECT_THAT(Lines("\r\r\n\r"), ElementsAre("", "", ""));
  // A lone LF ends nothing and stays in the text, even right after a CR LF.
  EXPECT_THAT(Lines("a\nb\r\n\nc"), ElementsAre("a\nb", "\nc"));
}

TEST(LineInput, ACrLfAcrossTheReadBufferIsOneLineEnd) {
  // After 65535 characters the CR is the last byte of a 64 KiB block and the LF the first of the
  // next.
  for (std::size_t length : {65535u, 65536u, 65534u}) {
    SCOPED_TRACE(length);
    const std::string first(length, 'x');
    EXPECT_THAT(Lines(first + "\r\nb\r\n"), ::testing::ElementsAre(first, "b"));
  }
}

TEST(LineInput, KeepsTheStartOfALongLineAndTellsItsFullLength) {
  const std::string bytes = std::string(LineInput::kKeptLength + 10, 'y') + "\r\nz";
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  LineInput input(buffer);

  ASSERT_TRUE(input.Next());
  EXPECT_EQ(input.Line().size(), LineInput::kKeptLength);
  EXPECT_EQ(input.FullLength(), LineInput::kKeptLength + 10);
  // Next passes over the part that was not kept and goes on at "z".
  ASSERT_TRUE(input.Next());
  EXPECT_EQ(input.Line(), "z");
  EXPECT_FALSE(input.Next());
  // Reaching the end of the data is not a failure.
  EXPECT_FALSE(input.Failed());
}

}  // namespace
}  // namespace quorvane
