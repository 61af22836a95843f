/*
 * Reads RTF in one pass into a QTextDocument, keeping text, bold, italic, underline, size, colour
 * and alignment. Run splits the bytes into braces, controls and characters; braces push and pop a
 * formatting state, controls change the top state, and characters collect in a run. The run is
 * inserted when its formatting changes or its paragraph ends. Bytes above ASCII are decoded as
 * windows-1251 whatever code page the text declares, and malformed input is skipped or replaced
 * instead of stopping the parse.
 */
#include "RtfReader.h"

#include <QColor>
#include <QFile>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "saves/RegularFile.h"

namespace quorvane {

namespace {

// Deeper groups are still matched brace for brace but share the state of the deepest kept one.
constexpr int kMaxKeptDepth = 64;
constexpr int kMaxControlWord = 32;
// Ten digits fit easily in the long long they are gathered in; further digits are read but
// dropped.
constexpr int kMaxParameterDigits = 10;
// Font sizes in half points (RTF \fs): 4 pt to 72 pt.
constexpr int kMinHalfPoints = 8;
constexpr int kMaxHalfPoints = 144;
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxFallbackSkip = 16;

// Destinations that hold no text for the reader.
constexpr std::array<std::string_view, 24> kSkippedDestinations{
    "fonttbl",      "filetbl",   "stylesheet", "listtable", "listoverridetable", "revtbl",  "rsidtbl",
    "info",         "pict",      "object",     "header",    "headerl",           "headerr", "headerf",
    "footer",       "footerl",   "footerr",    "footerf",   "footnote",          "fldinst", "themedata",
    "latentstyles", "datastore", "generator"};

// The defaults are what \plain restores. The colour is an index into the colour table, resolved
// only when the run is inserted.
struct CharState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = kDefaultHalfPoints;
  int colour = 0;

  bool operator==(const CharState&) const = default;
};

enum class Destination { Text, Skip, ColourTable };

// An opening brace copies this state and the closing one drops the copy, so whatever a group
// changes ends with it.
struct GroupState {
  CharState chars;
  Qt::Alignment alignment = Qt::AlignLeft;
  int fallbackSkip = 1;  // \uc: characters that stand in for each \u
  Destination destination = Destination::Text;
};

class RtfParser {
 public:
  // The parser keeps only a view, so the caller's bytes must outlive it. Input past kRtfByteLimit
  // is cut off.
  RtfParser(QByteArrayView input, QTextDocument& document)
      : input_(input.first(std::min(input.size(), kRtfByteLimit))),
        cursor_(&document),
        decoder_("windows-1251") {}

  void Run() {
    while (pos_ < input_.size()) {
      const char c = input_[pos_++];
      switch (c) {
        case '{':
          OpenGroup();
          break;
        case '}':
          CloseGroup();
          break;
        case '\\':
          ReadControl();
          break;
        // Bare line breaks only wrap the RTF source; paragraphs come from \par or from a backslash
        // before the line break.
        case '\r':
        case '\n':
          break;
        default:
          TextUnit(DecodeByte(static_cast<unsigned char>(c)));
          break;
      }
    }
    // The last paragraph is written without opening another block, which would leave an empty one
    // at the end.
    EndParagraph(false);
  }

 private:
  GroupState& State() { return stack_.back(); }

  void OpenGroup() {
    skipPending_ = 0;  // a fallback never reaches past its group
    // The outer state counts towards the limit, so of 70 nested braces 63 are pushed and 7 only
    // counted. The first 7 closing braces then reduce the count before any state is popped.
    if (static_cast<int>(stack_.size()) >= kMaxKeptDepth) {
      ++unkeptDepth_;
      return;
    }
    stack_.push_back(stack_.back());
  }

  void CloseGroup() {
    skipPending_ = 0;
    if (unkeptDepth_ > 0) {
      --unkeptDepth_;
      return;
    }
    if (stack_.size() > 1) {
      // Must run before the pop, while the state still says that this is a colour table: it saves
      // a last entry that has no semicolon.
      if (State().destination == Destination::ColourTable) EndColourEntry(false);
      stack_.pop_back();
    }
    // A stray closing brace at the outer level is ignored.
  }

  void ReadControl() {
    if (pos_ >= input_.size()) return;
    const char c = input_[pos_];
    if (IsLetter(c)) {
      ReadControlWord();
      return;
    }
    ++pos_;
    if (c == '\'') {
      const int byte = ReadHexByte();
      if (byte >= 0) TextUnit(DecodeByte(static_cast<unsigned char>(byte)));
      return;
    }
    if (ConsumeFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Text(QChar(QLatin1Char(c)));
        break;
      case '~':
        Text(QChar(0x00A0));
        break;
      case '_':
        Text(QChar(0x2011));
        break;
      // Marks the whole group as skipped, even when the control word that follows is one the
      // reader knows.
      case '*':
        State().destination = Destination::Skip;
        break;
      case '\r':
      case '\n':
        Paragraph();
        break;
      default:
        break;  // \- (optional hyphen) and unknown symbols show nothing
    }
  }

  // Reads the letters, an optional signed number and one delimiting space. In "\fs28 Text" the
  // word is fs, the parameter 28, and the text starts at T.
  void ReadControlWord() {
    const qsizetype start = pos_;
    while (pos_ < input_.size() && IsLetter(input_[pos_]) && pos_ - start < kMaxControlWord) ++pos_;
    const std::string_view word(input_.data() + start, static_cast<std::size_t>(pos_ - start));
    while (pos_ < input_.size() && IsLetter(input_[pos_])) ++pos_;  // overlong words are cut
    std::optional<int> parameter;
    bool negative = false;
    // A minus belongs to the number only when a digit follows; otherwise it stays in the input as
    // text.
    if (pos_ < input_.size() && input_[pos_] == '-' && pos_ + 1 < input_.size() &&
        IsDigit(input_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    if (pos_ < input_.size() && IsDigit(input_[pos_])) {
      long long value = 0;
      int digits = 0;
      while (pos_ < input_.size() && IsDigit(input_[pos_])) {
        if (digits++ < kMaxParameterDigits) value = value * 10 + (input_[pos_] - '0');
        ++pos_;
      }
      // Ten digits can exceed an int, so the value is capped before the cast; the negated value
      // then fits as well.
      value = std::min(value, static_cast<long long>(1) << 30);
      parameter = static_cast<int>(negative ? -value : value);
    }
    // Only this one space is a delimiter; a second one is text.
    if (pos_ < input_.size() && input_[pos_] == ' ') ++pos_;
    ControlWord(word, parameter);
  }

  void ControlWord(std::string_view word, std::optional<int> parameter) {
    // Handled before the fallback and destination checks, because even in a skipped group the raw
    // bytes may contain braces that would upset the group matching.
    if (word == "bin") {
      // Binary data: its bytes are skipped whatever they hold.
      pos_ = std::min(input_.size(), pos_ + std::max(0, parameter.value_or(0)));
      return;
    }
    // A whole control word, with its parameter, counts as one fallback character and has no
    // effect.
    if (ConsumeFallback()) return;
    GroupState& state = State();
    // Nested groups copy the Skip destination, so everything inside stays silent until the group
    // that set it closes.
    if (state.destination == Destination::Skip) return;
    if (state.destination == Destination::ColourTable) {
      ColourComponent(word, parameter.value_or(0));
      return;
    }
    if (std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) !=
        kSkippedDestinations.end()) {
      state.destination = Destination::Skip;
      return;
    }
    // A toggle without a parameter switches on: \b and \b1 start bold, \b0 ends it.
    const bool on = parameter.value_or(1) != 0;
    if (word == "colortbl") {
      state.destination = Destination::ColourTable;
      colours_.clear();
    } else if (word == "par") {
      Paragraph();
    } else if (word == "line") {
      // Breaks the line inside the same paragraph, so no new block is made.
      Text(QChar::LineSeparator);
    } else if (word == "tab") {
      Text(QLatin1Char('\t'));
    } else if (word == "pard") {
      state.alignment = Qt::AlignLeft;
    } else if (word == "ql") {
      state.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
      state.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
      state.alignment = Qt::AlignRight;
    } else if (word == "qj") {
      state.alignment = Qt::AlignJustify;
    } else if (word == "plain") {
      // Resets character formatting only; the paragraph's alignment stays.
      state.chars = CharState{};
    } else if (word == "b") {
      state.chars.bold = on;
    } else if (word == "i") {
      state.chars.italic = on;
    } else if (word == "ul") {
      state.chars.underline = on;
    } else if (word == "ulnone") {
      state.chars.underline = false;
    } else if (word == "fs") {
      // \fs28 becomes 14 pt when the run is inserted, and \fs200 is held to 144 half points, or 72
      // pt.
      state.chars.halfPoints =
          std::clamp(parameter.value_or(kDefaultHalfPoints), kMinHalfPoints, kMaxHalfPoints);
    } else if (word == "cf") {
      state.chars.colour = std::max(0, parameter.value_or(0));
    } else if (word == "uc") {
      state.fallbackSkip = std::clamp(parameter.value_or(1), 0, kMaxFallbackSkip);
    } else if (word == "u") {
      int code = parameter.value_or(0);
      if (code < 0) code += 65536;  // RTF writes code points above 32767 as negative numbers
      Text(code > 0 && code < 65536 ? QChar(static_cast<char16_t>(code)) : QChar::ReplacementCharacter);
      skipPending_ = state.fallbackSkip;
    } else if (word == "emdash") {
      Text(QChar(0x2014));
    } else if (word == "endash") {
      Text(QChar(0x2013));
    } else if (word == "bullet") {
      Text(QChar(0x2022));
    } else if (word == "lquote") {
      Text(QChar(0x2018));
    } else if (word == "rquote") {
      Text(QChar(0x2019));
    } else if (word == "ldblquote") {
      Text(QChar(0x201C));
    } else if (word == "rdblquote") {
      Text(QChar(0x201D));
    }
    // Any other control word (\rtf, \ansi, \deff, \f, \sa ...) changes nothing the reader keeps.
  }

  // Consumes one character of a \u fallback; true when the unit was such a character.
  bool ConsumeFallback() {
    if (skipPending_ == 0) return false;
    --skipPending_;
    return true;
  }

  // Takes literal and decoded bytes. The fallback is used up first, so a skipped semicolon cannot
  // end a colour entry; in a colour table only semicolons matter.
  void TextUnit(QChar c) {
    if (ConsumeFallback()) return;
    if (State().destination == Destination::ColourTable) {
      if (c == QLatin1Char(';')) EndColourEntry(true);
      return;
    }
    Text(c);
  }

  void Text(QChar c) {
    const GroupState& state = State();
    if (state.destination != Destination::Text) return;
    // The collected text must be inserted with its old formatting before runChars_ takes the new
    // one.
    if (!(state.chars == runChars_)) Flush();
    runChars_ = state.chars;
    run_.append(c);
    paragraphAlignment_ = state.alignment;
  }

  void Paragraph() {
    if (State().destination != Destination::Text) return;
    // The alignment in force at \par wins over that of the last character, and it also applies to
    // an empty paragraph.
    paragraphAlignment_ = State().alignment;
    EndParagraph(true);
  }

  // Flushes the text, then aligns the block it landed in. A block opened by insertBlock starts
  // with a copy of this format, but gets its own alignment when it ends in turn.
  void EndParagraph(bool another) {
    Flush();
    QTextBlockFormat block = cursor_.blockFormat();
    block.setAlignment(paragraphAlignment_);
    cursor_.setBlockFormat(block);
    if (another) cursor_.insertBlock();
    paragraphAlignment_ = Qt::AlignLeft;
  }

  // Colours are looked up here, so the colour table has to be read before the text that uses it is
  // inserted.
  void Flush() {
    if (run_.isEmpty()) return;
    QTextCharFormat format;
    format.setFontWeight(runChars_.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(runChars_.italic);
    format.setFontUnderline(runChars_.underline);
    format.setFontPointSize(runChars_.halfPoints / 2.0);
    // Index 0 and missing entries keep the text's default colour.
    if (runChars_.colour > 0 && runChars_.colour < static_cast<int>(colours_.size()) &&
        colours_[runChars_.colour].has_value()) {
      format.setForeground(*colours_[runChars_.colour]);
    }
    cursor_.insertText(run_, format);
    run_.clear();
  }

  // Channels are limited to 0..255. Other words in the table are ignored and do not mark the entry
  // as having a colour, whereas an explicit zero does.
  void ColourComponent(std::string_view word, int value) {
    const int channel = std::clamp(value, 0, 255);
    if (word == "red") {
      pendingColour_.setRed(channel);
    } else if (word == "green") {
      pendingColour_.setGreen(channel);
    } else if (word == "blue") {
      pendingColour_.setBlue(channel);
    } else {
      return;
    }
    colourGiven_ = true;
  }

  // complete: the entry's ';' was read; an unterminated last entry still counts when it has values.
  void EndColourEntry(bool complete) {
    // In "{\colortbl;\red255\green0\blue0;}" the first semicolon stores an empty entry 0, the
    // default colour, and the second stores red as entry 1, which \cf1 selects.
    if (!complete && !colourGiven_) return;
    // Entries past the 256th are dropped; text that refers to them keeps the default colour.
    if (colours_.size() < 256) {
      colours_.push_back(colourGiven_ ? std::optional<QColor>(pendingColour_) : std::nullopt);
    }
    pendingColour_ = QColor(0, 0, 0);
    colourGiven_ = false;
  }

  // Returns -1 when the input ends or a character is not a hex digit. That character is not
  // consumed, so the main loop reads it as ordinary input.
  int ReadHexByte() {
    int value = 0;
    for (int digit = 0; digit < 2; ++digit) {
      if (pos_ >= input_.size()) return -1;
      const int nibble = HexValue(input_[pos_]);
      if (nibble < 0) return -1;
      value = value * 16 + nibble;
      ++pos_;
    }
    return value;
  }

  // One byte at a time is enough because windows-1251 is a single-byte encoding.
  QChar DecodeByte(unsigned char byte) {
    if (byte < 0x80) return QChar(QLatin1Char(static_cast<char>(byte)));
    const char raw = static_cast<char>(byte);
    const QString decoded = decoder_.decode(QByteArrayView(&raw, 1));
    return decoded.isEmpty() ? QChar::ReplacementCharacter : decoded.front();
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  QByteArrayView input_;
  qsizetype pos_ = 0;
  QTextCursor cursor_;
  QStringDecoder decoder_;
  // Never empty: CloseGroup keeps the outermost state, which State() relies on.
  std::vector<GroupState> stack_{GroupState{}};
  int unkeptDepth_ = 0;
  int skipPending_ = 0;
  // An entry without a value stands for the default colour but still holds its index.
  std::vector<std::optional<QColor>> colours_;
  QColor pendingColour_{0, 0, 0};
  bool colourGiven_ = false;
  // Text waiting to be inserted; all of it shares the formatting in runChars_.
  QString run_;
  CharState runChars_;
  Qt::Alignment paragraphAlignment_ = Qt::AlignLeft;
};

}  // namespace

void ReadRtf(QByteArrayView rtf, QTextDocument& document) {
  document.clear();
  RtfParser(rtf, document).Run();
}

bool LoadRtfFile(const QString& path, QTextDocument& document) {
  // Cleared before the file is opened, so a failed load leaves an empty document, not the previous
  // text.
  document.clear();
  // The credits live in maps/, where unpacked map collections can put a pipe or a device.
  QFile file;
  if (OpenRegularFile(file, path, std::numeric_limits<qint64>::max()) != RegularFileOpen::Opened)
    return false;
  // However long the file is, no more than the parser would accept is read into memory.
  const QByteArray bytes = file.read(kRtfByteLimit);
  // A read error discards the bytes already received, so no partial text is shown.
  if (file.error() != QFileDevice::NoError) return false;
  ReadRtf(bytes, document);
  return true;
}

}  // namespace quorvane
