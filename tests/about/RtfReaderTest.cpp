/*
 * Feeds RTF snippets to ReadRtf and whole files to LoadRtfFile, then checks the QTextDocument they
 * fill: plain text, character formats and paragraph alignments. Most checks go through two
 * helpers, one that turns bytes into text in a fresh document and one that looks up the format of
 * a character by its index. The parameterised cases cover text and malformed input, and the later
 * tests formatting, limits and failed loads. The last two need the credits files in the program
 * folder at run time.
 */
#include "shell/RtfReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "support/Within.h"

namespace quorvane {
namespace {

QString Read(const QByteArray& rtf) {
  QTextDocument document;
  ReadRtf(rtf, document);
  return document.toPlainText();
}

// The character format of the character at position.
QTextCharFormat FormatAt(QTextDocument& document, int position) {
  // QTextCursor::charFormat reports the character just before the cursor, so the cursor goes one
  // past the wanted one: for position 0 it stands at 1. The position must be that of an existing
  // character.
  QTextCursor cursor(&document);
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

struct FragmentCase {
  const char* name;
  QByteArray rtf;
  QString text;
};

void PrintTo(const FragmentCase& fragment, std::ostream* out) {
  *out << fragment.name;
}

class RtfFragments : public ::testing::TestWithParam<FragmentCase> {};

TEST_P(RtfFragments, ReadAsText) {
  EXPECT_EQ(Read(GetParam().rtf), GetParam().text) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfFragments,
    ::testing::Values(
        FragmentCase{"code page byte", R"({\rtf1\ansi\ansicpg1251 \'e0\'c0\'b8})", QString::fromUtf8("аАё")},
        FragmentCase{"raw code page byte", "{\\rtf1 \xe0\xff}", QString::fromUtf8("ая")},
        FragmentCase{"unicode with its fallback", R"({\rtf1\uc1 \u1072?b})", QString::fromUtf8("аb")},
        FragmentCase{"unicode with an escaped fallback", R"({\rtf1 \u1103\'ff!})", QString::fromUtf8("я!")},
        FragmentCase{"two fallback characters", R"({\rtf1\uc2 \u1072??b})", QString::fromUtf8("аb")},
        FragmentCase{"no fallback", R"({\rtf1\uc0 \u1072?})", QString::fromUtf8("а?")},
        FragmentCase{"negative code", R"({\rtf1 \u-3?})", QString(QChar(0xFFFD))},
        FragmentCase{"fallback ends with its group", R"({\rtf1\uc3 {\u1072}bc})", QString::fromUtf8("аbc")},
        FragmentCase{"paragraphs", R"({\rtf1 one\par two\par three})", "one\ntwo\nthree"},
        FragmentCase{"line break of the file is no text", "{\\rtf1 one\r\ntwo}", "onetwo"},
        FragmentCase{"nested groups", R"({\rtf1 a{\b b{\i c}d}e})", "abcde"},
        FragmentCase{"escaped braces and backslash", R"({\rtf1 \{x\}\\})", "{x}\\"},
        FragmentCase{"unknown control words", R"({\rtf1\deff0\viewkind4\foo12 x\bar-3 y})", "xy"},
        FragmentCase{"ignorable destination", R"({\rtf1{\*\generator Writer 1.0;}x})", "x"},
        FragmentCase{"unknown ignorable destination", R"({\rtf1{\*\shppict{\pict abc}}x})", "x"},
        FragmentCase{"font table", R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1 Times;}}x})", "x"},
        FragmentCase{"colour table", R"({\rtf1{\colortbl;\red255\green0\blue0;}x})", "x"},
        FragmentCase{"style sheet and info", R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}}x})", "x"},
        FragmentCase{"stray closing braces", R"({\rtf1 a}}}b)", "ab"},
        FragmentCase{"missing closing braces", R"({\rtf1 {\b a{\i b)", "ab"},
        FragmentCase{"cut-off escape", R"({\rtf1 a\')", "a"},
        FragmentCase{"cut-off hex digit", R"({\rtf1 a\'e)", "a"},
        FragmentCase{"bad hex digits", R"({\rtf1 a\'zzb})", "azzb"},
        FragmentCase{"cut-off control word", R"({\rtf1 a\)", "a"},
        FragmentCase{"binary data skipped", "{\\rtf1 a\\bin3 {}\\b}", "ab"},
        FragmentCase{"empty input", "", ""}, FragmentCase{"not rtf at all", "plain words", "plain words"}));

// Sizes in \fs are half-points, so \fs20 is 10 pt and \fs40 is 20 pt. The letters a to g sit at
// positions 0 to 6, which the checks use as indices.
TEST(RtfReader, BoldItalicAndSizeFollowTheGroups) {
  QTextDocument document;
  ReadRtf(R"({\rtf1\fs20 a{\b\fs40 b{\i c}d}e\b f\b0 g})", document);
  ASSERT_EQ(document.toPlainText(), "abcdefg");
  EXPECT_FALSE(FormatAt(document, 0).font().bold());
  EXPECT_DOUBLE_EQ(FormatAt(document, 0).fontPointSize(), 10.0);
  EXPECT_TRUE(FormatAt(document, 1).font().bold());
  EXPECT_DOUBLE_EQ(FormatAt(document, 1).fontPointSize(), 20.0);
  EXPECT_FALSE(FormatAt(document, 1).fontItalic());
  EXPECT_TRUE(FormatAt(document, 2).fontItalic());
  EXPECT_TRUE(FormatAt(document, 2).font().bold());
  EXPECT_FALSE(FormatAt(document, 3).fontItalic());
  // Closing the outer group restores the state from before it: e is back to regular weight and 10
  // pt. After that, \b and \b0 switch bold without braces.
  EXPECT_FALSE(FormatAt(document, 4).font().bold());
  EXPECT_DOUBLE_EQ(FormatAt(document, 4).fontPointSize(), 10.0);
  EXPECT_TRUE(FormatAt(document, 5).font().bold());
  EXPECT_FALSE(FormatAt(document, 6).font().bold());
}

TEST(RtfReader, ColoursComeFromTheTableAndIndexZeroKeepsTheDefault) {
  QTextDocument document;
  // The table's first entry is the empty one before the first semicolon, so red is index 1 and
  // blue index 2. \cf9 points past the three entries and must act like \cf0.
  ReadRtf(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}\cf1 r\cf2 b\cf0 d\cf9 x})",
          document);
  ASSERT_EQ(document.toPlainText(), "rbdx");
  EXPECT_EQ(FormatAt(document, 0).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(FormatAt(document, 1).foreground().color(), QColor(0, 0, 255));
  // The property is checked and not the colour, because an unset foreground also reports black and
  // could not be told from an explicit black.
  EXPECT_FALSE(FormatAt(document, 2).hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_FALSE(FormatAt(document, 3).hasProperty(QTextFormat::ForegroundBrush));
}

TEST(RtfReader, AlignmentIsThatInForceAtTheParagraphEnd) {
  QTextDocument document;
  // The second paragraph is left because \pard resets the alignment, while \qr in the third sets
  // it directly. In the fourth the group has closed by the end of the input and \ql is back in
  // force, yet its text was written under \qc.
  ReadRtf(R"({\rtf1\pard\qc centred\par\pard left\par\qr right\par\ql{\qc in a group}})", document);
  ASSERT_EQ(document.blockCount(), 4);
  EXPECT_EQ(document.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(document.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignLeft);
  EXPECT_EQ(document.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight);
  // A last paragraph without \par keeps the alignment its text was written in.
  EXPECT_EQ(document.findBlockByNumber(3).blockFormat().alignment(), Qt::AlignHCenter);
}

TEST(RtfReader, OversizedInputIsReadOnlyUpToTheLimit) {
  QByteArray rtf = "{\\rtf1 ";
  rtf.append(QByteArray(8 * kRtfByteLimit, 'a'));
  rtf.append("}");
  QTextDocument document;
  ReadRtf(rtf, document);
  // The lower bound shows that the text was cut and not refused outright. In the upper one, the +
  // 1 is for the final paragraph separator that characterCount includes.
  EXPECT_GT(document.characterCount(), kRtfByteLimit / 2);
  EXPECT_LE(document.characterCount(), kRtfByteLimit + 1);
}

TEST(RtfReader, DeepNestingAndHugeParametersAreHarmless) {
  QByteArray rtf = "{\\rtf1 ";
  rtf.append(QByteArray(100000, '{'));
  rtf.append("\\fs999999999999999999 \\uc99999 \\cf-5 \\u99999999 deep");
  rtf.append(QByteArray(100000, '}'));
  rtf.append("out}");
  QTextDocument document;
  ReadRtf(rtf, document);
  EXPECT_TRUE(document.toPlainText().endsWith("out"));
}

TEST(RtfReader, ReplacesWhatTheDocumentHeld) {
  QTextDocument document;
  document.setPlainText("old text");
  ReadRtf(R"({\rtf1 new})", document);
  EXPECT_EQ(document.toPlainText(), "new");
}

TEST(RtfReader, MissingFileLeavesTheDocumentEmpty) {
  QTemporaryDir dir;
  QTextDocument document;
  document.setPlainText("old text");
  EXPECT_FALSE(LoadRtfFile(dir.filePath("aprog.qvp"), document));
  EXPECT_TRUE(document.isEmpty());
}

TEST(RtfReader, APipeOrFolderInPlaceOfTheFileLeavesTheDocumentEmpty) {
  QTemporaryDir dir;
  // Opening a FIFO for reading normally blocks until a writer opens it, and none does here, which
  // is why the load below runs inside testing::Within.
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.qvp")).constData(), 0600), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.qvp"));
  for (const char* name : {"pipe.qvp", "folder.qvp"}) {
    QTextDocument document;
    document.setPlainText("old text");
    EXPECT_FALSE(testing::Within<bool>(name, [&] { return LoadRtfFile(dir.filePath(name), document); }));
    EXPECT_TRUE(document.isEmpty()) << name;
  }
}

TEST(RtfReader, ShippedCreditsReadWithTitleCyrillicAndLayout) {
  QTextDocument document;
  ASSERT_TRUE(LoadRtfFile(QStringLiteral(QUORVANE_PROGRAM_DIR "maps/aprog.qvp"), document));
  const QString text = document.toPlainText();
  EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
  EXPECT_FALSE(text.contains('\\'));
  EXPECT_FALSE(text.contains("DejaVu Sans;"));  // the font table is not text
  EXPECT_TRUE(text.contains(QString::fromUtf8("космическая пошаговая стратегия")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("Quorvane — пошаговая")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("25 × 22")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("версия " QUORVANE_VERSION)));
  EXPECT_TRUE(text.contains(QString::fromUtf8("Команда Tessoral")));
  for (const char* library : {"Qt 6", "LGPL-3.0", "libzip", "BSD-3-Clause", "DejaVu", "Bitstream Vera",
                              "GoogleTest", "Google Benchmark", "Apache-2.0"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(library))) << library;
  }
  // A failed find gives a null cursor, whose block is invalid, so the assertion stops the test
  // before the title is used. The first match must be a paragraph holding that word alone.
  const QTextBlock title = document.find("Quorvane").block();
  ASSERT_TRUE(title.isValid());
  EXPECT_EQ(title.text(), "Quorvane");
  EXPECT_EQ(title.blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_TRUE(FormatAt(document, title.position()).font().bold());
  EXPECT_EQ(FormatAt(document, title.position()).foreground().color(), QColor(224, 214, 182));
  // An index in the plain text serves as a document position because a paragraph break takes one
  // place in both.
  const int body = static_cast<int>(text.indexOf(QString::fromUtf8("пошаговая стратегия для")));
  EXPECT_FALSE(FormatAt(document, body).font().bold());
}

// The English credits read through the same subset, paragraph for paragraph in the Russian
// credits' alignment, fonts and colours.
TEST(RtfReader, ShippedEnglishCreditsReadInTheRussianCreditsLayout) {
  QTextDocument russian;
  QTextDocument english;
  ASSERT_TRUE(LoadRtfFile(QStringLiteral(QUORVANE_PROGRAM_DIR "maps/aprog.qvp"), russian));
  ASSERT_TRUE(LoadRtfFile(QStringLiteral(QUORVANE_PROGRAM_DIR "maps/aprog_en.qvp"), english));
  const QString text = english.toPlainText();
  EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
  EXPECT_FALSE(text.contains('\\'));
  EXPECT_FALSE(text.contains("DejaVu Sans;"));
  static const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
  EXPECT_FALSE(text.contains(cyrillic));
  EXPECT_TRUE(text.contains("a turn-based space strategy game"));
  EXPECT_TRUE(text.contains(QString::fromUtf8("25 × 22")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("in a game.")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("opponents — up to five")));
  EXPECT_TRUE(text.contains("version " QUORVANE_VERSION));
  for (const char* library : {"Qt 6", "LGPL-3.0", "libzip", "BSD-3-Clause", "DejaVu", "Bitstream Vera",
                              "GoogleTest", "Google Benchmark", "Apache-2.0"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(library))) << library;
  }
  // Equal counts are asserted first because the loop walks both documents in step and tests only e
  // for its end.
  ASSERT_EQ(english.blockCount(), russian.blockCount());
  for (QTextBlock e = english.begin(), r = russian.begin(); e.isValid(); e = e.next(), r = r.next()) {
    const std::string where = e.text().toStdString();
    EXPECT_EQ(e.blockFormat().alignment(), r.blockFormat().alignment()) << where;
    // An empty paragraph has no character to read a format from: position + 1 would already belong
    // to the next paragraph.
    if (e.text().isEmpty() || r.text().isEmpty()) {
      EXPECT_EQ(e.text().isEmpty(), r.text().isEmpty()) << where;
      continue;
    }
    const QTextCharFormat ef = FormatAt(english, e.position());
    const QTextCharFormat rf = FormatAt(russian, r.position());
    EXPECT_EQ(ef.font().bold(), rf.font().bold()) << where;
    EXPECT_EQ(ef.font().italic(), rf.font().italic()) << where;
    EXPECT_EQ(ef.font().pointSizeF(), rf.font().pointSizeF()) << where;
    EXPECT_EQ(ef.foreground().color(), rf.foreground().color()) << where;
  }
}

}  // namespace
}  // namespace quorvane
