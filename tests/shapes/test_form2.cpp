// The shape window: selection, captions, live results, search, sheets and the packing command.
#include "tests/support/windowtest.h"

#include "common/datafolder.h"
#include "shapes/catalogue.h"
#include "shapes/shapepicture.h"
#include "shapes/sheetcontainer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Drives the shape window through its widgets, found by object name, and compares labels,
// selections, picture and sheet box with literal texts. The fixture makes a temporary data folder,
// packs the test sheets into a container there, and only then runs the base fixture's own SetUp. A
// test fills boxes or selects a row, and the helpers read the outcome back as short joined
// strings. Captured messages pile up until a test clears them, so a count covers everything since
// the last clearing. Two parameterised suites repeat the selection and search paths over tables of
// rows.
constexpr int kCarre = 8;
constexpr int kEllipse = 1;
// Rows count from zero and include the separators, so inserting an entry or a separator above one
// of these figures shifts its constant and the bare row numbers used in the tests.
constexpr int kCube = 1;
constexpr int kDodecaedre = 3;

// Replaces the whole content of the file. The destructor closes it, so the bytes are on disk
// before the caller selects anything. A failed ASSERT only leaves this helper: the test is marked
// failed but carries on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The window over a data folder of its own, whose container packs the sheets of
// tests/shapes/sheets (1cercle, 2ellipse, 13polygonesreguliers, 24dodécaèdre).
class Form2Test : public WindowTest {
protected:
    Form2Test() : WindowTest(QStringLiteral("Form2")) {}

    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        // The container and the loose sheets both live in this subfolder, which must exist before
        // packFolder or writeFile opens a file in it.
        QDir(data.path()).mkpath(QStringLiteral("formules"));
        // Asked here and not in the constructor, where a virtual call would not reach the override
        // of a derived fixture.
        if (withContainer()) {
            ASSERT_TRUE(
                SheetContainer::packFolder(QStringLiteral(MATHIVO_TEST_SHEETS), containerPath()));
        }
        // Must come before the base SetUp: the window loads the circle's sheet as it opens, and
        // the folder has to be in place by then.
        setDataFolder(data.path());
        WindowTest::SetUp();
    }
    // The temporary folder goes away with the fixture, so its path must not stay set for whatever
    // runs next.
    void TearDown() override { setDataFolder(QString()); }
    virtual bool withContainer() const { return true; }

    QString containerPath() const {
        return QDir(data.path()).filePath(QStringLiteral("formules/Formules.rtf"));
    }

    // List 1 holds the plane figures and list 2 the solids, the same numbering as in the Worked
    // rows.
    QListWidget* list(int n) {
        return control<QListWidget>(window.get(), QStringLiteral("ListBox%1").arg(n));
    }
    // Reads the selected items, not the current row: a list can keep a current row with nothing
    // selected, and the tests need -1 in that case.
    int selected(int n) {
        const QList<QListWidgetItem*> items = list(n)->selectedItems();
        return items.isEmpty() ? -1 : list(n)->row(items.first());
    }
    // Qt announces a new current row only when it differs from the old one. A test that wants a
    // figure loaded again therefore moves to another row first.
    void select(int n, int row) { list(n)->setCurrentRow(row); }
    QTextEdit* sheet() { return control<QTextEdit>(window.get(), QStringLiteral("RichTextBox1")); }
    // The title is the first paragraph of the sheet; an empty box gives an empty string.
    QString sheetHeading() { return sheet()->toPlainText().section(u'\n', 0, 0); }
    QString picture() {
        return control<ShapePicture>(window.get(), QStringLiteral("PictureBox1"))->picture();
    }
    // Sends one key at a time, so the window reacts to each intermediate text, where setText would
    // show it the final text alone. Giving focus this way selects nothing, so repeated calls
    // append: "2" and then "5" leaves "25".
    void type(int n, const QString& text) {
        box(n)->setFocus();
        QTest::keyClicks(box(n), text);
    }

    // Labels first to last joined by "|".
    QString texts(int first, int last) {
        // Empty labels keep their place, so six blank results read "|||||" and a text under the
        // wrong label shows up as a difference.
        QStringList t;
        for (int n = first; n <= last; ++n)
            t << label(n)->text();
        return t.join(u'|');
    }
    QString results() { return texts(1, 6); }
    QString captions() { return texts(10, 15); }
    QString inputCaptions() { return texts(7, 9); }
    // One digit per result label, from label 1 to label 6: "110000" means that the first two are
    // shown. isVisibleTo asks about the label relative to the window, so the answer does not
    // depend on the window being on screen.
    QString shownResults() {
        QString shown;
        for (int n = 1; n <= 6; ++n)
            shown += label(n)->isVisibleTo(window.get()) ? u'1' : u'0';
        return shown;
    }

    // Owns the folder on disk and removes it when the fixture is destroyed, so each test starts
    // from its own container.
    QTemporaryDir data;
};

TEST_F(Form2Test, OpensOnTheCircleWithItsSheet) {
    EXPECT_EQ(selected(1), 0);
    EXPECT_EQ(selected(2), -1);
    EXPECT_EQ(label(20)->text(), QStringLiteral("Le cercle"));
    EXPECT_EQ(picture(), QStringLiteral(":/pictures/shape0.svg"));
    // The circle has two results, so the last four captions are blank, and the visibility check
    // below expects their result labels to be hidden.
    EXPECT_EQ(captions(), QStringLiteral("Le Périmètre :|L'aire de la surface :||||"));
    EXPECT_EQ(inputCaptions(), QStringLiteral("Longueur de a :|Longueur de b :|Longueur de c :"));
    // No box holds text yet, so the circle is selected without being computed, and no message is
    // due either.
    EXPECT_EQ(results(), QStringLiteral("|||||"));
    EXPECT_EQ(shownResults(), QStringLiteral("110000"));
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
    EXPECT_FALSE(sheet()->isEnabled());
    EXPECT_EQ(label(19)->text(), QStringLiteral("Les Surface planes"));
    EXPECT_EQ(label(21)->text(), QStringLiteral("Les Solides"));
    EXPECT_EQ(label(17)->text(), QStringLiteral("Les formules :"));
    EXPECT_EQ(label(18)->text(), QStringLiteral("Tapez le nom d'une figure :"));
    EXPECT_EQ(control<QGroupBox>(window.get(), QStringLiteral("GroupBox1"))->title(),
              QStringLiteral("Moteur de recherche"));
    // The counts include the separator rows.
    EXPECT_EQ(list(1)->count(), 25);
    EXPECT_EQ(list(2)->count(), 49);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Form2Test, EveryKeystrokeRecomputesAndAnUnreadableBoxIsReported) {
    type(1, QStringLiteral("2"));
    // For a radius of 2 the perimeter 2 × π × 2 and the area π × 2² are the same number, so both
    // labels show 12,5663706143592.
    EXPECT_EQ(results(), QStringLiteral("12,5663706143592|12,5663706143592||||"));
    // The box now holds "2x", which is text but not a number: it is computed, fails, and gives
    // exactly one message.
    type(1, QStringLiteral("x"));
    ASSERT_EQ(captured().messages.size(), 1u);
    const Message& m = captured().messages[0];
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Vérifier vos données\r\n\r\n"))) << m.text;
    // Something must follow the fixed heading, whatever the wording of the failure is.
    EXPECT_GT(m.text.size(), QStringLiteral("Vérifier vos données\r\n\r\n").size());
    EXPECT_EQ(m.title, QStringLiteral("Erreur"));
    EXPECT_EQ(m.icon, MessageIcon::Information);
    // The failure came before the first result was written, so the labels still show those of "2".
    EXPECT_EQ(results(), QStringLiteral("12,5663706143592|12,5663706143592||||"));
}

TEST_F(Form2Test, AMinusSignTypedFirstIsReportedOnce) {
    // A lone "-" is a non-empty box that cannot be read, so the first key already causes a
    // message.
    type(1, QStringLiteral("-"));
    EXPECT_EQ(messages().size(), 1);
    // The box now reads "-3", a valid number, and no second message appears. Negative lengths are
    // computed like others: 2 × π × -3 gives -18,8495559215388.
    type(1, QStringLiteral("3"));
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(label(1)->text(), QStringLiteral("-18,8495559215388"));
}

// One figure with its three box texts and what the six result labels must then show. The list and
// row pick the figure as a user would, separators counted.
struct Worked {
    const char* name;
    int list;
    int row;
    const char* a;
    const char* b;
    const char* c;
    const char* results;
    const char* shown;
};

// Found by GoogleTest through the argument's type; without it a failure would print the struct as
// raw bytes.
void PrintTo(const Worked& w, std::ostream* os) {
    *os << w.name;
}

class Form2Worked : public Form2Test, public ::testing::WithParamInterface<Worked> {};

// Fills the boxes first and selects afterwards, so the results checked come from the selection
// alone, with no keystroke after it.
TEST_P(Form2Worked, ResultsUnderTheirCaptions) {
    const Worked& w = GetParam();
    box(1)->setText(QString::fromUtf8(w.a));
    box(2)->setText(QString::fromUtf8(w.b));
    box(3)->setText(QString::fromUtf8(w.c));
    captured().messages.clear(); // the boxes were read under the circle as they filled
    select(w.list, w.row);
    EXPECT_EQ(results(), QString::fromUtf8(w.results));
    EXPECT_EQ(shownResults(), QString::fromUtf8(w.shown));
    EXPECT_TRUE(messages().isEmpty());
}

// The trapezium gives (2,4 + 1) / 2 × 2 = 3,4. The ring of radii 3 and 2 gives 2 × π × 3, then π ×
// (9 - 4) = 15,707963267949, then 2 × π × 2. Each name becomes part of a test name, so it must be
// unique and keep to letters, digits and underscores; a "v" takes the place of the decimal comma.
INSTANTIATE_TEST_SUITE_P(
    Figures, Form2Worked,
    ::testing::Values(Worked{"triangle_1_2_10", 1, 2, "1", "2", "10",
                             "13|Les dimensions de ce triangle sont impossibles !||||", "110000"},
                      Worked{"trapeze_2v4_1_2", 1, 12, "2,4", "1", "2", "inconnue|3,4||||",
                             "110000"},
                      Worked{"hexagone_1", 1, 15, "1", "", "",
                             "6|2,59807621135332|0,866025403784439|1||", "111100"},
                      Worked{"couronne_3_2", 1, 21, "3", "2", "",
                             "18,8495559215388|15,707963267949|12,5663706143592|||", "111000"},
                      Worked{"dodecaedre_1", 2, 3, "1", "", "",
                             "20,6457288070676|7,66311896062463|2,22703272882321|1,11351636441161|"
                             "1,40125853844407|1,30901699437495",
                             "111111"},
                      Worked{"tronc_de_cone_2_3_1", 2, 38, "2", "3", "1",
                             "45,5117280653373|21,9911485751286|29,8037647973883|12,5663706143592|"
                             "3,14159265358979|",
                             "111110"},
                      Worked{"segment_spherique_3_2_1", 2, 43, "3", "2", "1",
                             "22,654346798278|20,943951023932||||", "110000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form2Test, ResultsOfTheFormerFigureStayUnderTheNewCaptions) {
    type(1, QStringLiteral("2"));
    select(1, kEllipse);
    EXPECT_EQ(label(20)->text(), QStringLiteral("L'ellipse"));
    EXPECT_EQ(picture(), QStringLiteral(":/pictures/shape1.svg"));
    // The ellipse needs b, which is empty, so nothing is computed and nothing is erased: the
    // numbers under the new captions are still the circle's.
    EXPECT_EQ(results(), QStringLiteral("12,5663706143592|12,5663706143592||||"));

    select(1, kCarre);
    // The square needs only a, so selecting it computes at once with the 2 left in the box:
    // perimeter 8, area 4, inner radius 1, outer radius 1,4142135623731.
    EXPECT_EQ(results(), QStringLiteral("8|4|1|1,4142135623731||"));
    select(1, 21); // the ring needs b
    EXPECT_EQ(label(20)->text(), QStringLiteral("La couronne"));
    EXPECT_EQ(results(), QStringLiteral("8|4|1|1,4142135623731||"));
    // The fourth label is hidden for the ring but keeps the square's text, which is why texts and
    // visibility are checked separately.
    EXPECT_EQ(shownResults(), QStringLiteral("111000"));
    EXPECT_TRUE(messages().isEmpty());
}

// The captions of the results, the captions of the boxes and the visible labels all depend on the
// figure, and going back to the first list must restore each of them.
TEST_F(Form2Test, ASelectionClearsTheOtherListAndTheCaptionsFollowIt) {
    select(1, kCarre);
    select(2, kCube);
    EXPECT_EQ(selected(1), -1);
    EXPECT_EQ(selected(2), kCube);
    EXPECT_EQ(captions(), QStringLiteral("L'aire de la surface :|Le volume :|La hauteur :|Le rayon "
                                         "de la sphère inscrit :|Le rayon de la sphère "
                                         "circonscrit :|La médiane :"));
    EXPECT_EQ(shownResults(), QStringLiteral("111111"));

    select(2, 25); // Tronc de pyramide
    EXPECT_EQ(inputCaptions(), QStringLiteral("La surface a :|Longueur de b :|La surface c :"));
    select(2, 35); // Cylindre couché
    EXPECT_EQ(inputCaptions(), QStringLiteral("Longueur de a :|Longueur de b :|La hauteur c :"));

    select(1, 22); // Secteur circulaire
    EXPECT_EQ(selected(2), -1);
    EXPECT_EQ(captions(), QStringLiteral("Le Périmètre :|L'aire de la surface :||||"));
    EXPECT_EQ(inputCaptions(), QStringLiteral("Longueur de a :|L'angle b :|Longueur de c :"));
    EXPECT_EQ(shownResults(), QStringLiteral("110000"));
}

// Passing through a list on the way to another control chooses nothing: the figure selected
// stays selected, computed and captioned.
TEST_F(Form2Test, TabbingThroughBothListsKeepsTheFigureAndItsCaptions) {
    // The ring suits this test because it needs two boxes and has a third caption that the circle
    // lacks, so a fall back to another figure would show.
    constexpr int kCouronne = 21;
    select(1, kCouronne);
    type(1, QStringLiteral("2"));
    type(2, QStringLiteral("1"));
    const QString ring = QStringLiteral("Le Périmètre :|L'aire de la surface :|Le périmêtre du "
                                        "cercle de rayon b :|||");
    EXPECT_EQ(captions(), ring);
    // From box b, five tabs pass box c, the search box, list 1 and list 2 and end on the packing
    // command, so both lists gain and lose the focus once.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(selected(1), kCouronne);
    EXPECT_EQ(selected(2), -1);
    EXPECT_EQ(captions(), ring);
    EXPECT_EQ(shownResults(), QStringLiteral("111000"));

    // The key is appended to the "2" already there. With a = 25 and b = 1 the ring gives 2 × π ×
    // 25, π × (625 - 1) and 2 × π × 1, which proves that it is still the figure computed.
    type(1, QStringLiteral("5")); // a = 25
    EXPECT_EQ(label(20)->text(), QStringLiteral("La couronne"));
    EXPECT_EQ(results(), QStringLiteral("157,07963267949|1960,35381584003|6,28318530717959|||"));
    EXPECT_EQ(captions(), ring);
}

TEST_F(Form2Test, FocusEnteringTheOtherListLeavesTheSelectionAlone) {
    select(2, kCube);
    // Focus alone must not select the list's current row, which would clear the cube in the other
    // list.
    list(1)->setFocus();
    EXPECT_EQ(selected(2), kCube);
    EXPECT_EQ(selected(1), -1);
    EXPECT_EQ(captions(), QStringLiteral("L'aire de la surface :|Le volume :|La hauteur :|Le rayon "
                                         "de la sphère inscrit :|Le rayon de la sphère "
                                         "circonscrit :|La médiane :"));
    // Choosing in the list it entered is a selection like any other.
    QTest::keyClick(list(1), Qt::Key_Down);
    EXPECT_EQ(selected(2), -1);
    // Which row Down reaches depends on the list's current row, so the test asks only that some
    // row is selected. The circle and the ellipse at the top share the captions expected next.
    EXPECT_GE(selected(1), 0);
    EXPECT_EQ(captions(), QStringLiteral("Le Périmètre :|L'aire de la surface :||||"));
}

TEST_F(Form2Test, AClickInTheOtherListLeavesOneSelectionAndItsCaptions) {
    // Item views take mouse events on their viewport, and visualItemRect gives coordinates in that
    // same viewport. The rows clicked are near the top, so no scrolling is needed.
    QListWidget* solids = list(2);
    QTest::mouseClick(solids->viewport(), Qt::LeftButton, {},
                      solids->visualItemRect(solids->item(kCube)).center());
    EXPECT_EQ(selected(1), -1);
    EXPECT_EQ(selected(2), kCube);
    EXPECT_EQ(label(20)->text(), QStringLiteral("Le cube"));
    EXPECT_EQ(shownResults(), QStringLiteral("111111"));
    QListWidget* planes = list(1);
    QTest::mouseClick(planes->viewport(), Qt::LeftButton, {},
                      planes->visualItemRect(planes->item(kEllipse)).center());
    EXPECT_EQ(selected(1), kEllipse);
    EXPECT_EQ(selected(2), -1);
    EXPECT_EQ(captions(), QStringLiteral("Le Périmètre :|L'aire de la surface :||||"));
    EXPECT_EQ(sheetHeading(), QStringLiteral("L'ellipse"));
}

TEST_F(Form2Test, ASeparatorChangesNothing) {
    type(1, QStringLiteral("2"));
    // Row 7 of the plane list is a separator. The current figure stays the circle, with its
    // heading, picture, results, captions and sheet.
    select(1, 7);
    EXPECT_EQ(label(20)->text(), QStringLiteral("Le cercle"));
    EXPECT_EQ(picture(), QStringLiteral(":/pictures/shape0.svg"));
    EXPECT_EQ(results(), QStringLiteral("12,5663706143592|12,5663706143592||||"));
    EXPECT_EQ(captions(), QStringLiteral("Le Périmètre :|L'aire de la surface :||||"));
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
}

// The expected rows use -1 for a list with no selection. The heading is that of the figure found,
// while the sheet may still be the former one when the figure has none in the container.
struct Search {
    const char* text;
    int plane;
    int solid;
    const char* heading;
    const char* sheet;
};

void PrintTo(const Search& s, std::ostream* os) {
    *os << s.text;
}

class Form2Search : public Form2Test, public ::testing::WithParamInterface<Search> {};

// setText delivers the search text in one change, so shorter beginnings such as "p" are never
// searched on the way.
TEST_P(Form2Search, SelectsThePlaneMatchThenTheSolidMatch) {
    const Search& s = GetParam();
    control<QLineEdit>(window.get(), QStringLiteral("TextBox4"))
        ->setText(QString::fromUtf8(s.text));
    EXPECT_EQ(selected(1), s.plane);
    EXPECT_EQ(selected(2), s.solid);
    EXPECT_EQ(label(20)->text(), QString::fromUtf8(s.heading));
    EXPECT_EQ(sheetHeading(), QString::fromUtf8(s.sheet));
}

// Entries match from their start: "Car" finds Carré but not "Pyramide à base carrée". "Para" also
// fits Parabole among the planes, yet the solid is chosen second and clears it. Case is ignored
// but accents count, so "TÉTRA" finds the solid and "tetra" leaves the circle. Tests are named by
// index because accented texts are not valid test names.
INSTANTIATE_TEST_SUITE_P(
    Texts, Form2Search,
    ::testing::Values(Search{"Car", kCarre, -1, "Le carré", "Le cercle"},
                      Search{"Para", -1, 46, "La paraboloïde ", "Le cercle"},
                      Search{"tetra", 0, -1, "Le cercle", "Le cercle"},
                      Search{"TÉTRA", -1, 0, "Le tétraèdre", "Le cercle"},
                      Search{"pent", 14, -1, "Le pentagone", "Les polygones réguliers"},
                      Search{"dodécaèdre", -1, 3, "Le dodécaèdre", "Le dodécaèdre"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Form2Test, AnEmptySearchTextChangesNothing) {
    auto* search = control<QLineEdit>(window.get(), QStringLiteral("TextBox4"));
    search->setText(QStringLiteral("Car"));
    // An empty text is the beginning of every entry, so without a special case clearing the box
    // would jump to the first row.
    search->clear();
    EXPECT_EQ(selected(1), kCarre);
    EXPECT_EQ(label(20)->text(), QStringLiteral("Le carré"));
}

TEST_F(Form2Test, TheRegularPolygonsShareOneSheetAndAMissingSheetKeepsThePrevious) {
    for (int row = 14; row <= 19; ++row) {
        // Going back to the circle puts its sheet in the box again, so each polygon must load the
        // shared sheet itself instead of profiting from the row before.
        select(1, 0);
        select(1, row);
        EXPECT_EQ(sheetHeading(), QStringLiteral("Les polygones réguliers")) << row;
    }
    select(1, 0);
    select(1, kCarre); // no sheet of that name in the container
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
}

TEST_F(Form2Test, OnlyASelectionReloadsTheSheet) {
    // Replaces the container under the open window, so the tests can tell which actions read the
    // file again.
    writeFile(containerPath(),
              SheetContainer::packed({{QStringLiteral("1cercle"), "{\\rtf1 Nouvelle feuille}"}}));
    type(1, QStringLiteral("2"));
    // "Cer" finds the circle, which is already selected, so the search causes no new selection and
    // no reload.
    control<QLineEdit>(window.get(), QStringLiteral("TextBox4"))->setText(QStringLiteral("Cer"));
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
    // The new container has no ellipse, so this step only moves off row 0; coming back to the
    // circle then reads the new file, showing that no earlier content is kept.
    select(1, kEllipse);
    select(1, 0);
    EXPECT_EQ(sheetHeading(), QStringLiteral("Nouvelle feuille"));
}

TEST_F(Form2Test, AMalformedContainerLeavesTheSheetAsItWas) {
    // Cutting three bytes off the end leaves a container shorter than it was packed. Had it been
    // accepted, the heading would read "Ellipse".
    writeFile(
        containerPath(),
        SheetContainer::packed({{QStringLiteral("2ellipse"), "{\\rtf1 Ellipse}"}}).chopped(3));
    select(1, kEllipse);
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
    writeFile(containerPath(), "no double slash");
    select(1, 0);
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
    // Here the container itself is well formed, but the sheet inside is not rich text.
    writeFile(containerPath(),
              SheetContainer::packed({{QStringLiteral("2ellipse"), "not rich text"}}));
    select(1, kEllipse);
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
    // This sheet starts like rich text, but opens groups that it never closes.
    writeFile(containerPath(),
              SheetContainer::packed({{QStringLiteral("1cercle"), "{\\rtf1 {{{{{{{{{{"}}));
    select(1, kEllipse);
    select(1, 0);
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
}

// A device or a pipe in the container's place is no container: the selection ends at once.
TEST_F(Form2Test, AContainerThatIsNoRegularFileLeavesTheSheetAsItWas) {
    ASSERT_TRUE(QFile::remove(containerPath()));
    // Reading this device never reaches an end, so code that read the whole file would hang here
    // instead of failing.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), containerPath()));
    select(1, kEllipse);
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
    // Removes the link itself, not the device it points to, and frees the name for the pipe.
    ASSERT_TRUE(QFile::remove(containerPath()));
    // Opening a pipe for reading waits for a writer, and there is none, so the file's kind has to
    // be known before it is opened.
    ASSERT_EQ(mkfifo(QFile::encodeName(containerPath()).constData(), 0600), 0);
    select(1, 0);
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
}

TEST_F(Form2Test, OnlyTheDodecahedronMakesTheSheetBoxActive) {
    select(2, kDodecaedre);
    EXPECT_TRUE(sheet()->isEnabled());
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le dodécaèdre"));
    select(2, 4);
    EXPECT_FALSE(sheet()->isEnabled());
    // The separator leaves the box as the figure before it did, which is disabled.
    select(2, 5); // a separator
    EXPECT_FALSE(sheet()->isEnabled());
}

TEST_F(Form2Test, AFailureKeepsTheEarlierResultsAndStillLoadsTheSheet) {
    // Box a is unreadable from the start, so no result is ever written under the circle and the
    // labels are blank when the trapezium is chosen.
    box(1)->setText(QStringLiteral("x"));
    box(2)->setText(QStringLiteral("1"));
    box(3)->setText(QStringLiteral("2"));
    captured().messages.clear();
    select(1, 12); // Trapèze: its first result reads no box
    EXPECT_EQ(label(1)->text(), QStringLiteral("inconnue"));
    // The second result reads box a and stops there, so the label stays blank although b and c are
    // valid.
    EXPECT_EQ(label(2)->text(), QString());
    EXPECT_EQ(messages().size(), 1);
    // Each selection that fails gives its own message, and the failure does not prevent the
    // heading and the sheet from following the new figure.
    select(1, kEllipse);
    EXPECT_EQ(messages().size(), 2);
    EXPECT_EQ(label(20)->text(), QStringLiteral("L'ellipse"));
    EXPECT_EQ(sheetHeading(), QStringLiteral("L'ellipse"));
}

TEST_F(Form2Test, ThePackingCommandLiesUnderThePictureAndIsReachedWithTab) {
    QWidget* packing = button(1);
    QWidget* pictureBox = window->findChild<QWidget*>(QStringLiteral("PictureBox1"));
    EXPECT_TRUE(pictureBox->geometry().contains(packing->geometry()));
    // At the button's centre the window finds the picture box, so the picture lies on top and a
    // click there does not reach the command.
    EXPECT_EQ(window->childAt(packing->geometry().center()), pictureBox);
    list(2)->setFocus();
    QTest::keyClick(list(2), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), packing);

    // A loose sheet in the same folder as the container, for the command to pack. In rich text
    // \'e9 stands for "é", hence the "repaquetée" expected at the end.
    writeFile(QDir(data.path()).filePath(QStringLiteral("formules/1cercle.rtf")),
              "{\\rtf1 Feuille repaquet\\'e9e}");
    // Space presses a button that has the focus, so the command runs without the mouse.
    QTest::keyClick(packing, Qt::Key_Space);
    EXPECT_TRUE(messages().isEmpty());
    select(1, kEllipse); // the ellipse is no longer packed
    EXPECT_EQ(sheetHeading(), QStringLiteral("Le cercle"));
    select(1, 0);
    EXPECT_EQ(sheetHeading(), QStringLiteral("Feuille repaquetée"));
}

// The focus starts in box a, never on the hidden packing command, which Tab reaches last.
TEST_F(Form2Test, TabGoesFromBoxAToThePackingCommand) {
    ASSERT_EQ(QApplication::focusWidget(), box(1));
    QStringList visited;
    // The name is noted before Tab is pressed, so the eighth one shows the focus back in box a.
    // The sheet box is missing from the round because it is disabled under the circle.
    for (int i = 0; i < 8; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QStringList({"TextBox1", "TextBox2", "TextBox3", "TextBox4", "ListBox1",
                                    "ListBox2", "Button1", "TextBox1"}));
    select(2, kDodecaedre); // the sheet box, active, takes its turn
    sheet()->setFocus();
    QTest::keyClick(sheet(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(1));
}

// Runs the same SetUp with the subfolder present but no container in it.
class Form2WithoutContainer : public Form2Test {
protected:
    bool withContainer() const override { return false; }
};

TEST_F(Form2WithoutContainer, TheSheetBoxStaysEmpty) {
    EXPECT_EQ(sheet()->toPlainText(), QString());
    select(1, kEllipse);
    select(2, kDodecaedre);
    EXPECT_EQ(sheet()->toPlainText(), QString());
    // A missing container is an ordinary state: the sheet box stays blank and no message is shown.
    EXPECT_TRUE(messages().isEmpty());
}

// Every figure of both lists shows its own drawing when chosen: a picture missing from the
// program, or one that does not draw, fails here.
TEST_F(Form2Test, EveryFigureHasItsPicture) {
    const auto* shown = control<ShapePicture>(window.get(), QStringLiteral("PictureBox1"));
    ASSERT_TRUE(shown);
    for (const auto& [which, n] :
         {std::pair{FigureList::Plane, 1}, std::pair{FigureList::Solid, 2}}) {
        const std::vector<Figure>& figures = Catalogue::entries(which);
        for (int row = 0; row < int(figures.size()); ++row) {
            // Separators occupy rows but have no picture.
            if (figures[size_t(row)].isSeparator())
                continue;
            const std::string entry = figures[size_t(row)].entry.toStdString();
            select(n, row);
            // The expected path is worked out from the list and row, not read from the window, so
            // a figure showing another one's drawing is caught.
            const QString path = Catalogue::picturePath(Catalogue::pictureNumber(which, row));
            EXPECT_TRUE(QFile::exists(path)) << entry << ": " << path.toStdString();
            EXPECT_EQ(shown->picture(), path) << entry;
            // A file can exist and still fail to draw, so this is checked apart from the path.
            EXPECT_TRUE(shown->isDrawn()) << entry;
        }
    }
}

} // namespace
