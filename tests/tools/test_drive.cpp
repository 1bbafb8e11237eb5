/*
 * Runs a command-line driver of the application's windows and checks its exit status, the JSON
 * objects it prints one to a line, and the files it writes. All tests but the one on settings call
 * the driver's entry point inside the test process through drive(), which gathers status, parsed
 * lines and error text into a DriveRun. The settings test starts the built program instead,
 * because it needs an environment of its own. Arguments name a window first, then actions that run
 * in order on that one window, so a dump shows the state left by the actions before it.
 */
#include "tests/support/capture.h"

#include "tools/mathivo-drive/driver.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The result of one driver run, with the output lines kept in printing order, so a test that dumps
// twice can tell the earlier state from the later one.
struct DriveRun {
    int status;
    QList<QJsonObject> lines;
    QString errors;

    // Linear search that returns the first match: after two dumps it gives the control as the
    // first one saw it. Lines without a name, such as messages, are passed over. An unknown name
    // gives an empty object, whose values read as empty text, zero or false.
    QJsonObject control(const QString& name) const {
        for (const QJsonObject& o : lines)
            if (o.value(QStringLiteral("name")).toString() == name)
                return o;
        return {};
    }
};

DriveRun drive(const QStringList& arguments) {
    QString out, err;
    QTextStream o(&out), e(&err);
    // Braced initialisers are evaluated left to right, so err is copied only after the driver has
    // written to it. Reordering the members of DriveRun would change that.
    DriveRun run{runDriver(arguments, o, e), {}, err};
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8());
        // EXPECT rather than ASSERT, since ASSERT may only be used in functions returning void. A
        // line that is no JSON object fails the test but is still added, as an empty object, so
        // line counts stay true.
        EXPECT_TRUE(doc.isObject()) << line.toStdString();
        run.lines << doc.object();
    }
    return run;
}

// The driver program run with `environment` and the folders of a home of its own.
int runDriverProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MATHIVO_DRIVER), arguments);
    // Waits up to 30 seconds; false means that the program did not start or did not end in time,
    // and the exit code read next then says nothing about the run.
    EXPECT_TRUE(process.waitForFinished(30000));
    return process.exitCode();
}

// A run never touches the user's own settings: without XDG_CONFIG_HOME it uses a fresh folder,
// so ~/.config stays empty and nothing is remembered from one run to the next; with it, the
// run reads and writes there as the program does.
TEST(Drive, UsesSettingsOfItsOwnUnlessXdgConfigHomeIsSet) {
    QTemporaryDir home, settings;
    ASSERT_TRUE(home.isValid() && settings.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The copied system environment may already hold this variable, which would send the first two
    // runs to the wrong folder.
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    const QString userFile = home.filePath(QStringLiteral(".config/Mathivo/Mathivo.ini"));
    for (const char* action : {"StepByStepAction", "ZoomInAction"})
        EXPECT_EQ(runDriverProgram({QStringLiteral("Form6"), QStringLiteral("click"),
                                    QString::fromLatin1(action)},
                                   environment),
                  0);
    EXPECT_FALSE(QFile::exists(userFile));
    // Hidden must be among the filters: .config begins with a dot, and without it the folder would
    // count as empty even after the program had written there.
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    EXPECT_EQ(runDriverProgram({QStringLiteral("Form6"), QStringLiteral("click"),
                                QStringLiteral("StepByStepAction")},
                               environment),
              0);
    QFile written(settings.filePath(QStringLiteral("Mathivo/Mathivo.ini")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // One click is enough to give true because the settings folder is new, so the option starts
    // off.
    EXPECT_TRUE(written.readAll().contains("StepByStep=true"));
    EXPECT_FALSE(QFile::exists(userFile));
}

TEST(Drive, ComputesAndDumpsTheGcdWindow) {
    // Euclid's steps here are 1071 = 462 × 2 + 147, 462 = 147 × 3 + 21 and 147 = 21 × 7 + 0, so
    // the last remainder that is not zero, 21, is the result.
    const DriveRun r = drive(
        {"Form6", "set", "TextBox1", "1071", "set", "TextBox2", "462", "click", "Button1", "dump"});
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    EXPECT_EQ(r.control("Label33")["text"].toString(), QStringLiteral("PGCD (1071;462) = 21"));
    const QJsonObject highlighted = r.control("Label7");
    EXPECT_EQ(highlighted["text"].toString(), QStringLiteral("21"));
    EXPECT_TRUE(highlighted["bold"].toBool());
    EXPECT_EQ(highlighted["pointSize"].toDouble(), 25);
    EXPECT_EQ(highlighted["color"].toString(), QStringLiteral("#8b0000"));
    EXPECT_FALSE(r.control("Label13")["visible"].toBool());
    EXPECT_TRUE(r.control("Label9")["visible"].toBool());
    // Only the presence of these keys is checked, not their values.
    for (const char* key : {"class", "enabled", "focus", "x", "y", "width", "height"})
        EXPECT_TRUE(highlighted.contains(QString::fromUtf8(key))) << key;
}

// No button is clicked: Return pressed in the second box must start the computation by itself, and
// the focus must still be in that box afterwards.
TEST(Drive, TypesKeyByKeyAndPressesEnter) {
    const DriveRun r = drive(
        {"Form6", "type", "TextBox1", "18", "type", "TextBox2", "6", "key", "Return", "dump"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.control("Label33")["text"].toString(), QStringLiteral("PGCD (18;6) = 6"));
    EXPECT_TRUE(r.control("TextBox2")["focus"].toBool());
}

TEST(Drive, TypesAnyLetterAndPastesThroughTheClipboard) {
    // The last character lies outside the Basic Multilingual Plane, so a QString holds it as two
    // UTF-16 units; typing must keep the pair together.
    const DriveRun typed = drive({"Form16", "type", "TextBox1", "é+ç\U0001F600", "dump"});
    ASSERT_EQ(typed.status, 0) << typed.errors.toStdString();
    EXPECT_EQ(typed.control("TextBox1")["text"].toString(), QString::fromUtf8("é+ç\U0001F600"));
    // A paste takes the box's paste path: cut to the typing limit.
    const DriveRun pasted = drive({"Form4", "paste", "TextBox1", "1,414213562373", "dump"});
    ASSERT_EQ(pasted.status, 0) << pasted.errors.toStdString();
    // The 14 characters pasted are cut to the first 10, comma included.
    EXPECT_EQ(pasted.control("TextBox1")["text"].toString(), QStringLiteral("1,41421356"));
    // A button takes no paste, so the command is refused with status 2.
    EXPECT_EQ(drive({"Form4", "paste", "Button1", "1"}).status, 2);
}

// A line feed types Return (the calculator's Enter computes), a tab Tab; a control character
// that no key types is refused, nothing typed.
TEST(Drive, TypesControlCharactersAsTheirKeys) {
    const DriveRun entered = drive({"Form16", "type", "TextBox1", "2+3\n", "dump"});
    ASSERT_EQ(entered.status, 0) << entered.errors.toStdString();
    EXPECT_EQ(entered.control("TextBox1")["text"].toString(), QStringLiteral("2+3"));
    EXPECT_EQ(entered.control("TextBox2")["text"].toString(), QStringLiteral("5"));
    const DriveRun tabbed = drive({"Form6", "type", "TextBox1", "18\t6", "dump"});
    ASSERT_EQ(tabbed.status, 0) << tabbed.errors.toStdString();
    // The tab ends the first box's text and moves the focus, so the 6 that follows lands in
    // TextBox2 although the command names TextBox1.
    EXPECT_EQ(tabbed.control("TextBox1")["text"].toString(), QStringLiteral("18"));
    EXPECT_EQ(tabbed.control("TextBox2")["text"].toString(), QStringLiteral("6"));
    // The literal is split because a hexadecimal escape takes in all the hex digits that follow:
    // "\x012" would be one character instead of U+0001 and then 2.
    const DriveRun refused = drive({"Form6", "type", "TextBox1",
                                    "1\x01"
                                    "2",
                                    "dump"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("U+0001"))) << refused.errors.toStdString();
    // The dump asked for after the refused text is not printed either: the run ends at the first
    // bad command.
    EXPECT_TRUE(refused.lines.isEmpty());
}

TEST(Drive, PrintsMessagesAndOpenedWindows) {
    // There is no dump among the actions, so the one line printed is the message box itself,
    // reported without being asked for.
    const DriveRun message = drive(
        {"Form6", "set", "TextBox1", "3000000000", "set", "TextBox2", "5", "click", "Button1"});
    ASSERT_EQ(message.lines.size(), 1);
    EXPECT_EQ(message.lines[0]["message"].toString(), QStringLiteral("Nombres trop longs"));
    EXPECT_EQ(message.lines[0]["title"].toString(), QStringLiteral("Mathivo"));
    EXPECT_EQ(message.lines[0]["icon"].toString(), QStringLiteral("none"));

    const DriveRun opened = drive({"Form1", "click", "Button4", "click", "PGCDToolStripMenuItem"});
    ASSERT_EQ(opened.lines.size(), 2);
    EXPECT_EQ(opened.lines[0]["opened"].toString(), QStringLiteral("Form6"));
}

// Status 2 answers a command that cannot be followed as written, here down to a missing value
// after "set" and an empty argument list. Work that was understood but failed gives 1, as in the
// PDF test below.
TEST(Drive, UnknownWindowControlOrActionIsStatusTwo) {
    EXPECT_EQ(drive({"Form99"}).status, 2);
    EXPECT_EQ(drive({"Form6", "click", "Button9"}).status, 2);
    EXPECT_EQ(drive({"Form6", "wiggle"}).status, 2);
    EXPECT_EQ(drive({"Form6", "set", "TextBox1"}).status, 2);
    EXPECT_EQ(drive({"Form6", "key", "NoSuchKey"}).status, 2);
    EXPECT_EQ(drive({}).status, 2);
}

TEST(Drive, AFailedPdfIsAMessageAndAFailingStatus) {
    const DriveRun r = drive({"Form6", "pdf", "/nonexistent/folder/x.pdf"});
    EXPECT_EQ(r.status, 1);
    // Asserted, not expected, because the next line indexes the list and would read out of range
    // if it were empty.
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_TRUE(r.lines[0]["message"].toString().contains(QStringLiteral("n'a pas pu être écrit")));
}

// After "sheetdialog" the actions act on the exercise-sheet dialog: its spin boxes set, its
// state dumped, its sheet written; only the main window has it.
TEST(Drive, GoesOnInTheSheetDialogOfTheMainWindow) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("feuille.pdf"));
    const DriveRun r = drive({"Form1", "sheetdialog", "set", "QuestionsForm7", "2", "select",
                              "LevelForm7", "2", "pdf", file, "dump"});
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    EXPECT_EQ(r.control("QuestionsForm7")["text"].toString(), QStringLiteral("2"));
    EXPECT_EQ(r.control("LevelForm7")["text"].toString(), QStringLiteral("Difficile"));
    EXPECT_EQ(r.control("CodeBox")["text"].toString().size(), 9);
    // QFile gives size 0 for a file that does not exist, so this checks both that the sheet was
    // written and that it has content.
    EXPECT_GT(QFile(file).size(), 0);
    // The box accepts 2 above but 11 is refused, rather than silently brought back into range.
    EXPECT_EQ(drive({"Form1", "sheetdialog", "set", "QuestionsForm7", "11"}).status, 2);
    EXPECT_EQ(drive({"Form6", "sheetdialog"}).status, 2);
}

TEST(Drive, DumpsTheItemsOfAModelList) {
    const DriveRun r = drive({"Form14", "set", "TextBox1", "0", "set", "TextBox2", "1000000",
                              "click", "Button1", "select", "ListBox1", "3", "dump"});
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    const QJsonObject list = r.control("ListBox1");
    const QJsonArray items = list["items"].toArray();
    // There are 78498 primes below 1000000, from 2 to 999983. The dump must therefore hold the
    // whole list, not just the rows in view.
    ASSERT_EQ(items.size(), 78498);
    EXPECT_EQ(items.first().toString(), QStringLiteral("2"));
    EXPECT_EQ(items.last().toString(), QStringLiteral("999983"));
    EXPECT_EQ(list["current"].toInt(), 3);
}

TEST(Drive, SavesThePicture) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("form6.png"));
    ASSERT_EQ(drive({"Form6", "png", file}).status, 0);
    const QImage image(file);
    // An image that cannot be loaded is null and has size 0 × 0, so this also proves that the file
    // is a readable picture.
    EXPECT_EQ(image.size(), QSize(1300, 600));
}

// The picture shows the window as the pupil sees it once its event loop has run: the lists of
// an experiment have their scroll bar (laid out on a zero-delay timer after their new lines).
TEST(Drive, ThePictureShowsWhatTheEventLoopFinishes) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("form19.png"));
    const DriveRun r = drive({"Form19", "set", "TextBox1", "30", "set", "TextBox2", "6", "click",
                              "Button1", "png", file, "dump"});
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    const QImage image(file);
    const QJsonObject list = r.control("ListBox1");
    // A point 8 pixels inside the right edge, halfway down: a list at x 100 and 200 wide gives
    // 292. This relies on dumped positions and picture pixels sharing one origin and scale.
    const int right = list["x"].toInt() + list["width"].toInt() - 8;
    const int middle = list["y"].toInt() + list["height"].toInt() / 2;
    // Without its scroll bar the list's right edge is its white text area.
    EXPECT_NE(image.pixelColor(right, middle), QColor(Qt::white));
}

TEST(Drive, PrintsTheSolutionCopiedAsText) {
    const DriveRun r = drive({"Form6", "set", "TextBox1", "1071", "set", "TextBox2", "462", "click",
                              "Button1", "click", "CopySolutionTextAction", "clipboard"});
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    ASSERT_EQ(r.lines.size(), 1);
    // The line feeds on both sides require the division to stand on a line of its own in the
    // copied text.
    EXPECT_TRUE(
        r.lines[0]["clipboard"].toString().contains(QStringLiteral("\n1071 = 462 × 2 + 147\n")));
    EXPECT_TRUE(
        r.lines[0]["clipboard"].toString().contains(QStringLiteral("PGCD (1071;462) = 21")));
    EXPECT_TRUE(r.lines[0]["html"].toString().contains(QStringLiteral("color:#8b0000")));
}

TEST(Drive, ClicksActionsAndDumpsWhetherTheyAreChecked) {
    // The first dump is taken with the step mode on and the result still hidden, the second after
    // one step and with the mode switched off again, which brings out the rest.
    const DriveRun r = drive({"Form6", "click", "StepByStepAction", "set", "TextBox1", "18", "set",
                              "TextBox2", "6", "click", "Button1", "dump", "click",
                              "NextStepAction", "click", "StepByStepAction", "dump"});
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    QList<QJsonObject> toggles, results;
    // control() would give only the first dump's objects, so both states are collected here in
    // printing order.
    for (const QJsonObject& o : r.lines) {
        if (o["name"].toString() == QStringLiteral("StepByStepAction"))
            toggles << o;
        if (o["name"].toString() == QStringLiteral("Label33"))
            results << o;
    }
    ASSERT_EQ(toggles.size(), 2);
    EXPECT_TRUE(toggles[0]["checked"].toBool());
    EXPECT_FALSE(toggles[1]["checked"].toBool());
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0]["text"].toString(), QString()) << "held for its step";
    EXPECT_EQ(results[1]["text"].toString(), QStringLiteral("PGCD (18;6) = 6"));
    // A plain button has no "checked" key at all, rather than one that is false.
    EXPECT_FALSE(r.control("Button1").contains(QStringLiteral("checked")));
}

TEST(Drive, SavesTheDrawing) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pgcd.svg"));
    // Nothing is computed beforehand: the drawing can be saved from a window just opened.
    const DriveRun r = drive({"Form6", "svg", file});
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

} // namespace
