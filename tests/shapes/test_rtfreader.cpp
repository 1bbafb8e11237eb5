// The reader of the formula sheets' rich text: text, characters, formatting, and inputs that
// must end quickly and without harm.
#include "shapes/rtfreader.h"

#include "tests/support/printers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <gtest/gtest.h>

namespace {

// The text as written, paragraphs ending at "\n".
QString readText(const QByteArray& rtf) {
    QTextDocument document;
    EXPECT_TRUE(RtfReader::read(rtf, document)) << rtf.left(60).toStdString();
    // The raw text is taken because toPlainText() turns no-break spaces into plain ones and line
    // separators into newlines, which would blur the cases that expect U+00A0 and U+2028.
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The fragments of the document as "text" with the marks of their format: b, i, u, ^ (above),
// _ (below), #rrggbb (a colour), @family, and the point size when it is not 12.
QStringList fragments(const QTextDocument& document) {
    QStringList out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            QString marks;
            if (c.fontWeight() == QFont::Bold)
                marks += u'b';
            if (c.fontItalic())
                marks += u'i';
            if (c.fontUnderline())
                marks += u'u';
            if (c.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                marks += u'^';
            if (c.verticalAlignment() == QTextCharFormat::AlignSubScript)
                marks += u'_';
            // The property is tested first, since an unset foreground still yields a brush whose
            // colour is black and would be marked #000000.
            if (c.hasProperty(QTextFormat::ForegroundBrush))
                marks += c.foreground().color().name();
            if (!c.fontFamilies().toStringList().isEmpty())
                marks += u'@' + c.fontFamilies().toStringList().first();
            // An unset point size reads as 0 and would be marked too, so a fragment without a size
            // mark proves that the reader set 12 itself.
            if (c.fontPointSize() != 12)
                marks += QString::number(c.fontPointSize());
            out << f.text() + (marks.isEmpty() ? QString() : u'[' + marks + u']');
        }
    return out;
}

QStringList readFragments(const QByteArray& rtf) {
    QTextDocument document;
    EXPECT_TRUE(RtfReader::read(rtf, document));
    return fragments(document);
}

struct Text {
    const char* name;
    const char* rtf;
    const char* text; // UTF-8
};

// GoogleTest finds this overload by argument lookup and shows the case name in a failure instead
// of the raw parameter.
void PrintTo(const Text& t, std::ostream* os) {
    *os << t.name;
}

class Texts : public ::testing::TestWithParam<Text> {};

TEST_P(Texts, ReadAsPlainText) {
    EXPECT_EQ(readText(GetParam().rtf), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, Texts,
    ::testing::Values(
        Text{"balises_html_restent_du_texte", "{\\rtf1 <b>gras</b> &amp; <i>x</i>}",
             "<b>gras</b> &amp; <i>x</i>"},
        Text{"page_de_code_1252", "{\\rtf1\\ansi\\ansicpg1252 p\\'e9rim\\'e8tre \\'80 \\'96 \\'ff}",
             "périmètre € – ÿ"},
        Text{"unicode_et_son_remplacant", "{\\rtf1\\uc1 2\\u960?r \\u215\\'3f a}", "2πr × a"},
        Text{"unicode_negatif", "{\\rtf1 \\u-4064?}", "\uF020"},
        Text{"unicode_sans_remplacant", "{\\rtf1\\uc0 \\u8730 5}", "√5"},
        Text{"deux_remplacants",
             "{\\rtf1\\uc2 \\u8804?"
             "?=}",
             "≤="},
        Text{"paire_de_substitution", "{\\rtf1 \\u-10187?\\u-8437?}", "\U0001D70B"},
        Text{"substitution_isolee", "{\\rtf1 a\\u-10187?b}", "ab"},
        Text{"paragraphes_lignes_tabulations", "{\\rtf1 a\\par b\\line c\\tab d\r\ne\\\r\nf}",
             "a\nb\u2028c\tde\nf"},
        Text{"symboles_echappes", "{\\rtf1 \\{x\\} \\\\ y\\~z}", "{x} \\ y\u00A0z"},
        Text{"tables_et_destinations_ignorees",
             "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
             "{\\*\\generator Riched20 10.0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}Texte}",
             "Texte"},
        Text{"mots_inconnus_ignores", "{\\rtf1\\viewkind4\\sa200\\sl276\\slmult1 Aire}", "Aire"},
        Text{"fermetures_en_trop", "{\\rtf1 a}}} b}", "a"},
        Text{"hexadecimal_incomplet", "{\\rtf1 a\\'e}", "ae"},
        Text{"hexadecimal_invalide", "{\\rtf1 a\\'zz}", "azz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, FormattingOfTheSheets) {
    // Sizes are in half-points, so \fs32 gives 16. The colour table opens with an empty entry 0,
    // so \cf1 is the red of 200, c8 in hexadecimal. One space after a control word belongs to the
    // word and a second one is text, hence " + " and " fin". Font 0 is not in the table and leaves
    // the family unset. Neighbouring text of equal format would merge into one fragment.
    const QStringList expected = {"Titre[b@DejaVu Serif16]",
                                  "a[#c80000]",
                                  "2[^]",
                                  " + ",
                                  "x[_]",
                                  " ",
                                  "souligné[u]",
                                  " ",
                                  "penché[i]",
                                  " fin"};
    EXPECT_EQ(readFragments("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f1 DejaVu Serif;}}"
                            "{\\colortbl ;\\red200\\green0\\blue0;}"
                            "{\\f1\\b\\fs32 Titre}\\f0{\\cf1 a}\\super 2\\nosupersub  + \\sub x"
                            "\\nosupersub  \\ul soulign\\'e9\\ulnone  {\\i pench\\'e9}\\i0  fin}"),
              expected);
}

TEST(RtfReader, ParagraphAlignment) {
    QTextDocument document;
    // \pard puts the alignment back to the left for the second paragraph, and \qr after the last
    // \par applies to the paragraph it opens.
    ASSERT_TRUE(RtfReader::read("{\\rtf1\\qc Centre\\par\\pard Gauche\\par\\qr Droite}", document));
    QStringList alignments;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        alignments << b.text() + u'=' + QString::number(int(b.blockFormat().alignment()));
    EXPECT_EQ(alignments, (QStringList{"Centre=" + QString::number(int(Qt::AlignHCenter)),
                                       "Gauche=" + QString::number(int(Qt::AlignLeft)),
                                       "Droite=" + QString::number(int(Qt::AlignRight))}));
}

// Not rich text, or a sheet whose own group never closes (cut short, broken): the document
// keeps what it showed.
TEST(RtfReader, ANonRichTextOrABrokenSheetLeavesTheDocumentAsItWas) {
    QTextEdit box;
    box.setPlainText(QStringLiteral("avant"));
    // Just the last input is a sheet: its own group closes after "a", and what follows is ignored.
    // The comparison yields true for it and false for the others, so the box ends up showing "a".
    for (const char* bytes :
         {"", "texte", " {\\rtf1 x}", "{\\rt x}", "{\\rtf1 {{{{{{{{{{", "{\\rtf1 a{\\b b{\\i c",
          "{\\rtf1 a\\", "{\\rtf1 a\\'e", "{\\rtf1 a}}} b"})
        EXPECT_EQ(RtfReader::read(bytes, *box.document()), QByteArray(bytes) == "{\\rtf1 a}}} b")
            << bytes;
    EXPECT_EQ(box.toPlainText(), QStringLiteral("a"));
    // A broken sheet must also leave the text of an earlier successful read, not just text set by
    // hand.
    EXPECT_FALSE(RtfReader::read("{\\rtf1 {{{{{{{{{{", *box.document()));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("a"));
}

// Long sheets go into a shown box at once: inserted run by run, each insertion laid the whole
// paragraph out again and these took minutes.
TEST(RtfReader, LongSheetsShowInOneGo) {
    QTextEdit box;
    box.resize(400, 300);
    box.show();
    const struct {
        const char* name;
        QByteArray word;
        int count;
        int characters;
    } rows[] = {
        {"runs", "\\b0 x", 20000, 20000},
        {"tabs", "\\tab", 40000, 40000},
        {"paragraphs", "\\par", 100000, 100000},
    };
    // One box serves the three rows, so the exact counts also show that each read replaces the
    // former content.
    for (const auto& row : rows) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < row.count; ++i)
            rtf += row.word;
        ASSERT_TRUE(RtfReader::read(rtf + '}', *box.document())) << row.name;
        QApplication::processEvents();
        // characterCount() includes the separator of the final block, which even an empty document
        // has, hence the 1 taken off.
        EXPECT_EQ(box.document()->characterCount() - 1, row.characters) << row.name;
    }
}

struct Limit {
    const char* name;
    QByteArray rtf;
    const char* text;
};

void PrintTo(const Limit& l, std::ostream* os) {
    *os << l.name;
}

class Limits : public ::testing::TestWithParam<Limit> {};

TEST_P(Limits, EndQuicklyWithTheTextKept) {
    EXPECT_EQ(readText(GetParam().rtf), QString::fromUtf8(GetParam().text));
}

// The outer group comes on top of depth, so the innermost text sits depth + 1 groups deep.
QByteArray nested(int depth, const QByteArray& inside) {
    return "{\\rtf1 " + QByteArray(depth, '{') + inside + QByteArray(depth, '}') + "}";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Limits,
    ::testing::Values(
        Limit{"profondeur_a_la_limite", nested(RtfReader::kMaxDepth - 1, "\\b x"), "x"},
        Limit{"profondeur_au_dela", nested(RtfReader::kMaxDepth + 1, "x") + "apres", "x"},
        Limit{"cent_mille_groupes", nested(100000, "x"), "x"},
        Limit{"mot_a_la_limite", "{\\rtf1 \\" + QByteArray(RtfReader::kMaxWordLength, 'b') + " x}",
              "x"},
        Limit{"mot_demesure", "{\\rtf1 \\" + QByteArray(100000, 'b') + " x}", "x"},
        Limit{"parametre_demesure", "{\\rtf1 \\fs" + QByteArray(100000, '9') + " x}", "x"},
        Limit{"unicode_demesure", "{\\rtf1 \\u99999999999?x}", "x"},
        Limit{"uc_demesure", "{\\rtf1\\uc2147483647 \\u960 abcdefghijklmnop}", "πklmnop"},
        Limit{"couleur_hors_table", "{\\rtf1\\cf2147483647 x\\cf-5 y}", "xy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, HugeSizesAreBoundedAndFormatsStayWithinTheirGroup) {
    // 144 and 1 point are the bounds; \fs1 would be half a point. The unmarked "d" shows that size
    // and bold end with their groups.
    EXPECT_EQ(readFragments("{\\rtf1{\\fs999999999 a}{\\fs1 b}{\\b c}d}"),
              (QStringList{"a[144]", "b[1]", "c[b]", "d"}));
}

TEST(RtfReader, EverySheetOfTheDataFolderReads) {
    const QDir sheets(QStringLiteral(MATHIVO_DATA_DIR "/formules"));
    const QStringList names = sheets.entryList({QStringLiteral("*.rtf")}, QDir::Files);
    // An empty folder would let the loop below pass without reading a sheet.
    ASSERT_FALSE(names.isEmpty());
    QTextEdit box;
    box.show();
    for (const QString& name : names) {
        // This name is the packed container, whose bytes are substituted and are not rich text.
        if (name == QStringLiteral("Formules.rtf"))
            continue;
        QFile file(sheets.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(RtfReader::read(file.readAll(), *box.document())) << name.toStdString();
        EXPECT_FALSE(box.toPlainText().trimmed().isEmpty()) << name.toStdString();
    }
}

TEST(RtfReader, TheTestSheetsReadWhole) {
    QFile circle(QStringLiteral(MATHIVO_TEST_SHEETS "/1cercle.rtf"));
    ASSERT_TRUE(circle.open(QIODevice::ReadOnly));
    // The exponent is character formatting, so the raw text reads "a2". The final newline stands
    // for an empty last paragraph.
    EXPECT_EQ(
        readText(circle.readAll()),
        QStringLiteral("Le cercle\nLe périmètre : P = 2 ×\u00A0π\u00A0a\nL'aire : A = π × a2\n"));
}

} // namespace
