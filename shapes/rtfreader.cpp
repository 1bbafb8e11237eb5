/*
 * Turns rich-text bytes into formatted text in a QTextDocument, in two stages. Reader walks the
 * bytes once, keeping the current formatting in a GroupState that braces save and restore, and
 * gathers characters of one format into a run. Each finished run, alignment and paragraph break
 * becomes an Edit. Only when the outermost group has closed does read() clear the document and
 * replay the edits through a cursor. Pending text must be flushed before the state changes, since
 * a run takes its alignment from the state at flush time.
 */
#include "shapes/rtfreader.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace RtfReader {

namespace {

// Code page 1252 where it differs from Latin-1; its five unused codes keep their Latin-1 value.
char16_t fromCodePage1252(unsigned char byte) {
    // Indexed by byte - 0x80. Bytes outside that range are their own code point, so 0xE9 becomes
    // U+00E9.
    static constexpr char16_t k80to9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return byte >= 0x80 && byte <= 0x9F ? k80to9F[byte - 0x80] : char16_t(byte);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 lets the caller tell a character that is no hex digit from the digit 0.
    return -1;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the text of a group goes.
enum class Destination { Text, FontTable, ColorTable, Skipped };

// Sizes are in half points, as \fs gives them: the default is 12 points and the limits are 1 and
// 144 points.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 288;
constexpr int kMaxFallbackCharacters = 10;

// What a group carries and gives back when it closes.
struct GroupState {
    Destination destination = Destination::Text;
    int font = -1; // the document's default font
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    int color = 0; // 0: the default colour
    Qt::Alignment alignment = Qt::AlignLeft;
    int fallbackCharacters = 1; // \uc: characters that follow a \u for older readers

    void plain() {
        font = -1;
        halfPoints = kDefaultHalfPoints;
        bold = italic = underline = false;
        vertical = QTextCharFormat::AlignNormal;
        color = 0;
    }
};

// What the reader does to the document, kept until the whole sheet is read: a sheet that turns
// out broken never touches the document, and a whole sheet goes in at once, laid out once.
struct Edit {
    // The kind decides which fields count: text and format for InsertText, alignment for
    // MergeAlignment, none for InsertBlock.
    enum Kind { InsertText, MergeAlignment, InsertBlock } kind;
    QString text;
    QTextCharFormat format;
    Qt::Alignment alignment;
};

// A control word with its parameter, when it has one.
struct ControlWord {
    QByteArray word;
    // Tells \b, which switches bold on, from \b0, which switches it off; parameter is 0 in both.
    bool hasParameter = false;
    int parameter = 0;
};

// Good for one run, which moves the edits out. It keeps a reference to the bytes, so they must
// outlive it.
class Reader {
public:
    explicit Reader(const QByteArray& rtf) : in_(rtf) {}

    // The edits that build the sheet, or nothing when its group never closes.
    std::optional<std::vector<Edit>> run() {
        while (pos_ < in_.size() && !finished_) {
            const char c = in_[pos_++];
            if (c == '{')
                openGroup();
            else if (c == '}')
                closeGroup();
            else if (c == '\\')
                control();
            else if (c == '\r' || c == '\n')
                continue;
            else if (c == '\t' || static_cast<unsigned char>(c) >= 0x20)
                text(fromCodePage1252(static_cast<unsigned char>(c)), true);
        }
        flush();
        if (!finished_)
            return std::nullopt;
        return std::move(edits_);
    }

private:
    void openGroup() {
        flush();
        fallbackLeft_ = 0;
        // Groups beyond the limit are counted, not saved, so that their closing braces do not pop
        // a shallower group's state. Formatting changed inside them lasts until the deepest saved
        // group closes.
        if (stack_.size() >= size_t(kMaxDepth)) {
            ++depthBeyondLimit_;
            return;
        }
        stack_.push_back(state_);
    }

    void closeGroup() {
        // Must come before the state is restored, or the group's last text would take the outer
        // alignment.
        flush();
        fallbackLeft_ = 0;
        if (depthBeyondLimit_ > 0) {
            --depthBeyondLimit_;
            return;
        }
        if (stack_.empty()) {
            // The document's own group has closed: what follows is no part of it.
            finished_ = true;
            return;
        }
        // A last font name without its semicolon is stored here, while the state still says that
        // this is the font table.
        if (state_.destination == Destination::FontTable)
            endFontName();
        state_ = stack_.back();
        stack_.pop_back();
        // Closing the outermost group ends the run, so bytes after it are not read.
        finished_ = stack_.empty();
    }

    void control() {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (isLetter(c)) {
            const ControlWord w = readWord();
            // Text read so far is queued before the word can change the formatting. A waiting high
            // surrogate is held apart from the run and survives this.
            flush();
            word(w);
            return;
        }
        ++pos_;
        switch (c) {
        case '\'': {
            // \'e9 gives 14 * 16 + 9 = 233. When either digit is bad or missing, neither is
            // consumed and what follows is read as ordinary text.
            const int high = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
            const int low = pos_ + 1 < in_.size() ? hexValue(in_[pos_ + 1]) : -1;
            if (high < 0 || low < 0)
                return;
            pos_ += 2;
            text(fromCodePage1252(static_cast<unsigned char>(high * 16 + low)), true);
            return;
        }
        case '\\':
        case '{':
        case '}':
            text(char16_t(c), true);
            return;
        case '~':
            text(u'\u00A0', true);
            return;
        case '_':
            text(u'\u2011', true);
            return;
        case '*':
            // Skips the rest of the group unless a following word names a destination known to
            // word(); the closing brace restores the old one.
            state_.destination = Destination::Skipped;
            return;
        case '\r':
        case '\n':
            paragraph();
            return;
        default:
            return;
        }
    }

    ControlWord readWord() {
        ControlWord w;
        while (pos_ < in_.size() && isLetter(in_[pos_])) {
            // Lets the word grow to one letter over the limit, which is how an overlong word is
            // noticed below. Its remaining letters are still consumed, so they do not turn into
            // text.
            if (w.word.size() <= kMaxWordLength)
                w.word.append(in_[pos_]);
            ++pos_;
        }
        if (w.word.size() > kMaxWordLength)
            w.word.clear(); // no word is that long: ignored
        bool negative = false;
        // A hyphen belongs to the word only when a digit follows; otherwise it stays in the input
        // as text.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
            isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        qint64 value = 0;
        int digits = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            // Digits after the tenth are consumed but not added, so the value cannot overflow 64
            // bits before it is clamped to an int.
            if (digits++ < kMaxParameterDigits)
                value = value * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (digits > 0) {
            w.hasParameter = true;
            value = std::clamp<qint64>(negative ? -value : value, INT32_MIN, INT32_MAX);
            w.parameter = int(value);
        }
        // One space ends the word and is part of it; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        return w;
    }

    void word(const ControlWord& w) {
        const QByteArray& name = w.word;
        const int n = w.parameter;
        const bool on = !w.hasParameter || n != 0;
        // The order of the tests matters: \f inside the font table opens an entry, and must be
        // caught before the general \f that selects a font.
        if (name == "fonttbl")
            state_.destination = Destination::FontTable;
        else if (name == "colortbl")
            state_.destination = Destination::ColorTable;
        else if (isSkippedDestination(name))
            state_.destination = Destination::Skipped;
        else if (name == "f" && state_.destination == Destination::FontTable)
            startFontName(n);
        else if (name == "red" || name == "green" || name == "blue")
            colorComponent(name, n);
        else if (name == "deff")
            defaultFont_ = n;
        else if (name == "f")
            state_.font = n;
        else if (name == "fs")
            state_.halfPoints = w.hasParameter && n > 0
                                    ? std::clamp(n, kMinHalfPoints, kMaxHalfPoints)
                                    : kDefaultHalfPoints;
        else if (name == "b")
            state_.bold = on;
        else if (name == "i")
            state_.italic = on;
        else if (name == "ul")
            state_.underline = on;
        else if (name == "ulnone")
            state_.underline = false;
        else if (name == "super")
            state_.vertical = QTextCharFormat::AlignSuperScript;
        else if (name == "sub")
            state_.vertical = QTextCharFormat::AlignSubScript;
        else if (name == "nosupersub")
            state_.vertical = QTextCharFormat::AlignNormal;
        else if (name == "cf")
            state_.color = n;
        else if (name == "plain")
            state_.plain();
        else if (name == "pard")
            state_.alignment = Qt::AlignLeft;
        else if (name == "ql")
            state_.alignment = Qt::AlignLeft;
        else if (name == "qc")
            state_.alignment = Qt::AlignHCenter;
        else if (name == "qr")
            state_.alignment = Qt::AlignRight;
        else if (name == "qj")
            state_.alignment = Qt::AlignJustify;
        else if (name == "par" || name == "sect" || name == "page")
            paragraph();
        else if (name == "line")
            text(u'\u2028', false);
        else if (name == "tab")
            text(u'\t', false);
        else if (name == "uc")
            state_.fallbackCharacters = std::clamp(n, 0, kMaxFallbackCharacters);
        else if (name == "u" && w.hasParameter)
            unicode(n);
        else if (const char16_t c = namedCharacter(name))
            text(c, false);
    }

    static bool isSkippedDestination(const QByteArray& name) {
        static const QByteArray skipped[] = {"stylesheet",
                                             "info",
                                             "pict",
                                             "header",
                                             "headerl",
                                             "headerr",
                                             "footer",
                                             "footerl",
                                             "footerr",
                                             "object",
                                             "listtable",
                                             "listoverridetable",
                                             "revtbl",
                                             "rsidtbl",
                                             "xmlnstbl",
                                             "themedata",
                                             "datastore",
                                             "latentstyles",
                                             "colorschememapping",
                                             "generator",
                                             "fldinst",
                                             "filetbl",
                                             "bkmkstart",
                                             "bkmkend"};
        return std::find(std::begin(skipped), std::end(skipped), name) != std::end(skipped);
    }

    static char16_t namedCharacter(const QByteArray& name) {
        static const std::pair<const char*, char16_t> named[] = {
            {"emdash", u'\u2014'},    {"endash", u'\u2013'},  {"bullet", u'\u2022'},
            {"lquote", u'\u2018'},    {"rquote", u'\u2019'},  {"ldblquote", u'\u201C'},
            {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'}};
        for (const auto& [word, c] : named)
            if (name == word)
                return c;
        // Zero means no such name, and the caller's condition takes it as false.
        return 0;
    }

    void unicode(int n) {
        // Set before the range check, so the fallback characters are skipped even when the number
        // itself is unusable.
        fallbackLeft_ = state_.fallbackCharacters;
        if (n < -32768 || n > 65535)
            return;
        const char16_t unit = char16_t(n < 0 ? n + 65536 : n);
        if (QChar::isHighSurrogate(unit)) {
            highSurrogate_ = unit;
            return;
        }
        if (QChar::isLowSurrogate(unit)) {
            // The pair enters the run together, so a surrogate without its partner never reaches
            // the document.
            if (highSurrogate_ && state_.destination == Destination::Text) {
                if (run_.isEmpty())
                    runFormat_ = format();
                run_.append(QChar(highSurrogate_));
                run_.append(QChar(unit));
            }
            highSurrogate_ = 0;
            return;
        }
        if (unit != 0)
            put(unit);
    }

    // A character of the text; `fallback` says it may stand for a \u just read.
    void text(char16_t c, bool fallback) {
        // Only literal and escaped characters count as fallback; those produced by words such as
        // \tab pass false and are kept.
        if (fallback && fallbackLeft_ > 0) {
            --fallbackLeft_;
            return;
        }
        put(c);
    }

    void put(char16_t c) {
        // Any other character that arrives drops a waiting high surrogate. Skipped fallback
        // characters do not come this far, so they may stand between the two halves.
        highSurrogate_ = 0;
        switch (state_.destination) {
        case Destination::Text:
            // The format is taken at the first character and holds for the whole run, because each
            // control word flushes first.
            if (run_.isEmpty())
                runFormat_ = format();
            run_.append(QChar(c));
            break;
        case Destination::FontTable:
            if (c == u';')
                endFontName();
            else if (fontName_.size() < 256)
                fontName_.append(QChar(c));
            break;
        case Destination::ColorTable:
            if (c == u';')
                endColor();
            break;
        case Destination::Skipped:
            break;
        }
    }

    void startFontName(int number) {
        // Stores the previous entry first, in case it had no closing semicolon.
        endFontName();
        tableFont_ = number;
    }

    void endFontName() {
        // A name with no font number before it, or a blank one, is dropped.
        if (tableFont_ >= 0 && !fontName_.trimmed().isEmpty())
            fonts_[tableFont_] = fontName_.trimmed();
        fontName_.clear();
        tableFont_ = -1;
    }

    void colorComponent(const QByteArray& name, int value) {
        if (state_.destination != Destination::ColorTable)
            return;
        const int v = std::clamp(value, 0, 255);
        if (name == "red")
            red_ = v;
        else if (name == "green")
            green_ = v;
        else
            blue_ = v;
        colorGiven_ = true;
    }

    void endColor() {
        // The position in the table is the number \cf uses. In "\colortbl ;\red255\green0\blue0;"
        // the empty entry 0 becomes an invalid colour and entry 1 is red.
        if (colors_.size() < 256)
            colors_.push_back(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
    }

    QTextCharFormat format() const {
        QTextCharFormat f;
        // Fonts are looked up when a run starts, so the font table has to come before the text
        // that uses it. An unknown number leaves the family unset.
        const auto font = fonts_.find(state_.font >= 0 ? state_.font : defaultFont_);
        if (font != fonts_.end())
            f.setFontFamilies({font->second});
        f.setFontPointSize(state_.halfPoints / 2.0);
        f.setFontWeight(state_.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(state_.italic);
        f.setFontUnderline(state_.underline);
        f.setVerticalAlignment(state_.vertical);
        // Colour 0, a number outside the table and an empty entry leave the foreground unset.
        if (state_.color > 0 && size_t(state_.color) < colors_.size() &&
            colors_[size_t(state_.color)].isValid())
            f.setForeground(colors_[size_t(state_.color)]);
        return f;
    }

    void flush() {
        if (run_.isEmpty())
            return;
        edits_.push_back({Edit::InsertText, run_, runFormat_, {}});
        run_.clear();
        applyParagraph();
    }

    void applyParagraph() { edits_.push_back({Edit::MergeAlignment, {}, {}, state_.alignment}); }

    void paragraph() {
        if (state_.destination != Destination::Text)
            return;
        flush();
        // Done even when no text was waiting, so that an empty paragraph, or one whose alignment
        // word came after its text, gets its alignment before the break.
        applyParagraph();
        edits_.push_back({Edit::InsertBlock, {}, {}, {}});
    }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    std::vector<Edit> edits_;
    GroupState state_;
    std::vector<GroupState> stack_;
    int depthBeyondLimit_ = 0;
    bool finished_ = false;
    int fallbackLeft_ = 0;
    char16_t highSurrogate_ = 0;
    QString run_;
    QTextCharFormat runFormat_;
    std::map<int, QString> fonts_;
    int defaultFont_ = 0;
    int tableFont_ = -1;
    QString fontName_;
    std::vector<QColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorGiven_ = false;
};

} // namespace

bool isRichText(const QByteArray& rtf) {
    return rtf.startsWith("{\\rtf");
}

bool read(const QByteArray& rtf, QTextDocument& document) {
    if (!isRichText(rtf))
        return false;
    // Everything is read before the document is cleared, so a failed read leaves the old content
    // in place.
    const std::optional<std::vector<Edit>> edits = Reader(rtf).run();
    if (!edits)
        return false;
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Edit& edit : *edits)
        switch (edit.kind) {
        case Edit::InsertText:
            cursor.insertText(edit.text, edit.format);
            break;
        case Edit::MergeAlignment: {
            // Only the alignment is set in this format, so merging it leaves the block's other
            // properties alone.
            QTextBlockFormat block;
            block.setAlignment(edit.alignment);
            cursor.mergeBlockFormat(block);
            break;
        }
        case Edit::InsertBlock:
            cursor.insertBlock();
            break;
        }
    cursor.endEditBlock();
    return true;
}

} // namespace RtfReader
