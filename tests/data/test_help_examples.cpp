// The worked examples of the help pages, typed into the windows: each window shows the
// fragment, and the page quotes it, so that a page never promises what a pupil will not see.
#include "tools/mathivo-drive/driver.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// One example: the actions are run, then the fragment must occur both in the control's text and in
// the page. The texts are UTF-8 literals, decoded before use because some contain signs such as √
// and ≈.
struct HelpExample {
    const char* name;
    const char* page;
    QStringList actions; // window, then the driver's actions
    const char* control;
    const char* fragment; // shown by the control and quoted by the page
};

// GoogleTest finds this overload by argument-dependent lookup and prints the example's name in its
// messages instead of a dump of the struct's bytes.
void PrintTo(const HelpExample& x, std::ostream* os) {
    *os << x.name;
}

// Tags dropped, blanks of any kind (line ends of the source included) made one space.
QString simplified(QString text) {
    // The pattern also matches a tag broken over two lines, as [^>] accepts line ends. Nothing
    // replaces the tag, so "<b>AC</b> = 5" becomes "AC = 5", but words separated by tags alone run
    // together.
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // This must come before the blanks are collapsed, so that the new spaces merge with their
    // neighbours. Other entities stay as the page writes them, so a fragment cannot match a
    // character that the page has escaped.
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return text.simplified();
}

// A page that cannot be opened yields an empty text. The fragment is then not found, and the test
// fails with the page's name.
QString pageText(const char* page) {
    QFile file(QStringLiteral(MATHIVO_DATA_DIR "/Aide/") + QString::fromUtf8(page));
    return file.open(QIODevice::ReadOnly) ? simplified(QString::fromUtf8(file.readAll()))
                                          : QString();
}

// Runs the actions with a final "dump" and returns the text of the named control, with its blanks
// collapsed. A failing driver is reported with its error output but does not stop the function. If
// no line names the control, the result is empty and the caller's check fails.
QString shownText(const QStringList& actions, const QString& control) {
    QString out, err;
    QTextStream o(&out), e(&err);
    EXPECT_EQ(runDriver(actions + QStringList{QStringLiteral("dump")}, o, e), 0)
        << err.toStdString();
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        // The dump has one JSON object per line. A line that does not parse gives an empty object,
        // whose name reads as an empty string and so is passed over.
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
        if (object.value(QStringLiteral("name")).toString() == control)
            return simplified(object.value(QStringLiteral("text")).toString());
    }
    return {};
}

class HelpExamples : public testing::TestWithParam<HelpExample> {};

// The fragment itself is not simplified, so a row must write it without tags and with single
// blanks: Form4 has "AC  = " with two blanks, and its example says "AC = ". Both checks are
// non-fatal, so one run reports a fault in the window and one in the page.
TEST_P(HelpExamples, TheWindowShowsWhatThePageQuotes) {
    const HelpExample& x = GetParam();
    const QString fragment = QString::fromUtf8(x.fragment);
    EXPECT_TRUE(shownText(x.actions, QString::fromUtf8(x.control)).contains(fragment))
        << x.control << " does not show " << x.fragment;
    EXPECT_TRUE(pageText(x.page).contains(fragment)) << x.page << " does not quote " << x.fragment;
}

// Each row drives one window and reads one control. The two rows with sides 3 and 4 and an angle
// of 30° share their actions: BC² - 8 cos 30° BC + 7 = 0 has the roots 5,70 and 1,228, shown in
// Label4 and Label41. The cylinder's 18,85 is 2π x 1 x 2 + 2π x 1² = 6π. The Form2 rows type their
// values and click no button.
const HelpExample kExamples[] = {
    {"Statistiques_serie_de_5",
     "statistiques.html",
     {"Form20", "set", "TextBox1", "12 ; 15 ; 9 ; 15 ; 11", "click", "Button1"},
     "Label3",
     "Moyenne = (9 + 11 + 12 + 15 + 15) / 5 = 62 / 5 = 12,4"},
    {"Statistiques_moyenne_arrondie",
     "statistiques.html",
     {"Form20", "set", "TextBox1", "20 ; 21 ; 21", "click", "Button1"},
     "Label3",
     "62 / 3 ≈ 20,67"},
    {"PGCD_1071_et_462",
     "pgcd.html",
     {"Form6", "set", "TextBox1", "1071", "set", "TextBox2", "462", "click", "Button1"},
     "Label33",
     "PGCD (1071;462) = 21"},
    {"PGCD_144_et_89",
     "pgcd.html",
     {"Form6", "set", "TextBox1", "144", "set", "TextBox2", "89", "click", "Button1"},
     "Label33",
     "PGCD (144;89) = 1"},
    {"Racine_de_12",
     "racines-carrees.html",
     {"Form18", "set", "TextBox1", "12", "click", "Button1"},
     "Label1",
     "√12 = 2√3"},
    {"Deux_puissance_100",
     "grands-nombres.html",
     {"Form17", "set", "TextBox1", "2", "set", "TextBox2", "100", "click", "Button11"},
     "TextBox3",
     "1267650600228229401496703205376"},
    {"ArcCoTan_de_1",
     "calculatrice.html",
     {"Form16", "set", "TextBox1", "ArcCoTan(1)", "click", "Button51"},
     "TextBox2",
     "0,785398163397"},
    {"ArcSec_de_2",
     "calculatrice.html",
     {"Form16", "set", "TextBox1", "ArcSec(2)", "click", "Button51"},
     "TextBox2",
     "1,047197551197"},
    {"Thales_3_7_2",
     "thales.html",
     {"Form5", "set", "TextBox3", "3", "set", "TextBox4", "7", "set", "TextBox1", "2", "click",
      "Button1"},
     "TextBox2",
     "4,667"},
    {"Pythagore_3_et_4",
     "pythagore.html",
     {"Form4", "set", "TextBox1", "3", "set", "TextBox2", "4", "click", "Button1"},
     "Label3",
     "AC = 25 ^ 0.5"},
    {"Trigonometrie_AB_3_BAC_30",
     "trigonometrie.html",
     {"Form13", "set", "TextBox1", "3", "set", "TextBox4", "30", "click", "Button1"},
     "Label3",
     "AC = 3 / Cos 30° = 3,464102"},
    {"Triangle_AB_AC_ACB",
     "triangle-quelconque.html",
     {"Form12", "set", "TextBox1", "3", "set", "TextBox3", "4", "set", "TextBox6", "30", "click",
      "Button1"},
     "Label4",
     "BC = 5,70016797749979"},
    {"Triangle_AB_AC_ACB_second_triangle",
     "triangle-quelconque.html",
     {"Form12", "set", "TextBox1", "3", "set", "TextBox3", "4", "set", "TextBox6", "30", "click",
      "Button1"},
     "Label41",
     "Un second triangle convient : BC = 1,22803202250021 ; ABC = 138,189685104221° ; BAC = "
     "11,8103148957786°"},
    {"Triangle_rectangle_par_AB_BC_ACB",
     "triangle-quelconque.html",
     {"Form12", "set", "TextBox1", "6,062175", "set", "TextBox2", "7", "set", "TextBox6", "60",
      "click", "Button1"},
     "Label4",
     "AC = 3,5"},
    {"Triangle_BC_ABC_ACB",
     "triangle-quelconque.html",
     {"Form12", "set", "TextBox2", "10", "set", "TextBox5", "30", "set", "TextBox6", "60", "click",
      "Button1"},
     "Label34",
     "21,650625"},
    {"Cylindre_1_et_2",
     "formes.html",
     {"Form2", "select", "ListBox2", "33", "type", "TextBox1", "1", "type", "TextBox2", "2"},
     "Label1",
     "18,8495559215388"},
    {"Parallelogramme_3_et_4",
     "formes.html",
     {"Form2", "select", "ListBox1", "11", "type", "TextBox1", "3", "type", "TextBox2", "4"},
     "Label1",
     "inconnue"},
    {"Repere_decimaux_colineaires",
     "repere.html",
     {"Form8", "set", "TextBox1", "0",   "set", "TextBox2", "0",   "set",   "TextBox3",
      "0,1",   "set", "TextBox4", "0,3", "set", "TextBox5", "0",   "set",   "TextBox6",
      "0",     "set", "TextBox7", "0,3", "set", "TextBox8", "0,9", "click", "Button1"},
     "Label34",
     "x(0,1) * y(0,9) - y(0,3) * x(0,3) = 0,09 - 0,09 = 0"},
};

// The name of an example becomes the end of its test's name, as in
// Pages/HelpExamples.TheWindowShowsWhatThePageQuotes/PGCD_144_et_89. Names must therefore be
// unique and keep to unaccented letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, HelpExamples, testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
