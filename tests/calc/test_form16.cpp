/*
 * Drives the calculator window as a user would: texts and key clicks go into the input line, and
 * the tests read back the line, the result box and the captured messages. The fixture opens a new
 * window for each test, after the data folder is set and with an empty temporary folder as the
 * current one. Key texts depend on the angle mode at the time of the click, so a test picks the
 * mode first. Other tests cover pasting, focus, closing, dragging and the room in the result box.
 */
#include "tests/support/capture.h"
#include "tests/support/currentfolder.h"

#include "common/datafolder.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class Form16Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's files come from its data folder, not from the current one.
        setDataFolder(QStringLiteral(MATHIVO_DATA_DIR));
        window = openWindowForTest(QStringLiteral("Form16"));
        line = control<QLineEdit>(window.get(), QStringLiteral("TextBox1"));
        result = control<QTextEdit>(window.get(), QStringLiteral("TextBox2"));
    }
    // The window goes before the data folder is reset, so it never lives with an empty data
    // folder. The pointers line and result dangle from here on.
    void TearDown() override {
        window.reset();
        setDataFolder(QString());
    }

    // The key with this caption (not the caption-less close button, nor "Calculer").
    QPushButton* key(const QString& caption) {
        // The first button with exactly this caption wins; case and blanks count, as in "x 10^".
        // ADD_FAILURE only records the failure and does not leave the function, hence the return
        // after it.
        for (auto* b : window->findChildren<QPushButton*>())
            if (b->text() == caption)
                return b;
        ADD_FAILURE() << "no key " << caption;
        return nullptr;
    }
    // Takes captions, not the texts they append: "x" stands for the key that appends "*". The
    // clicks follow the order of the list.
    void press(std::initializer_list<const char*> captions) {
        for (const char* c : captions)
            key(QString::fromUtf8(c))->click();
    }
    // Clicks the radio button instead of setting its state, so the window's own handlers run.
    void radians(bool on) {
        control<QRadioButton>(window.get(),
                              on ? QStringLiteral("RadioButton2") : QStringLiteral("RadioButton1"))
            ->click();
    }
    void compute() { control<QPushButton>(window.get(), QStringLiteral("Button51"))->click(); }

    // The order of these members matters: the folder must exist before inElsewhere takes its path,
    // and members are destroyed in reverse, so inElsewhere goes before the folder is deleted.
    QTemporaryDir elsewhere;
    ScopedCurrentFolder inElsewhere{elsewhere.path()};
    std::unique_ptr<QWidget> window;
    // Not owned: both boxes belong to the window and are valid only between SetUp and TearDown.
    QLineEdit* line = nullptr;
    QTextEdit* result = nullptr;
};

// One key with what it appends in each mode. The two texts differ only for the circular functions,
// where the degree form has a "d" before the parenthesis: "Cos(" appends Cosd( or Cos(.
struct KeyText {
    const char* caption;
    const char* degrees;
    const char* radians;
};

TEST_F(Form16Test, EveryKeyAppendsItsTextInBothModes) {
    const std::vector<KeyText> keys = {
        {"0", "0", "0"},
        {"1", "1", "1"},
        {"2", "2", "2"},
        {"3", "3", "3"},
        {"4", "4", "4"},
        {"5", "5", "5"},
        {"6", "6", "6"},
        {"7", "7", "7"},
        {"8", "8", "8"},
        {"9", "9", "9"},
        {".", ".", "."},
        {"+", "+", "+"},
        {"-", "-", "-"},
        {"x", "*", "*"},
        {"/", "/", "/"},
        {"^", "^", "^"},
        {"²", "^2", "^2"},
        {"³", "^3", "^3"},
        {"√", "Sqr(", "Sqr("},
        {"x 10^", "*10^", "*10^"},
        {"1/ (", "1/(", "1/("},
        {"(", "(", "("},
        {")", ")", ")"},
        {"!", "fact(", "fact("},
        {"Pi", "PI", "PI"},
        {"Phi", "Phi", "Phi"},
        {"e", "e", "e"},
        {"Log(", "Logdix(", "Logdix("},
        {"Ln(", "Ln(", "Ln("},
        {"Exp(", "Exp(", "Exp("},
        {"Abs(", "Abs(", "Abs("},
        {"CosH(", "CosH(", "CosH("},
        {"SinH(", "SinH(", "SinH("},
        {"TanH(", "TanH(", "TanH("},
        {"ArcCosH(", "ArcCosH(", "ArcCosH("},
        {"ArcSinH(", "ArcSinH(", "ArcSinH("},
        {"ArcTanH(", "ArcTanH(", "ArcTanH("},
        {"SecH(", "SecH(", "SecH("},
        {"ArcSecH(", "ArcSecH(", "ArcSecH("},
        {"CoTanH(", "CotanH(", "CotanH("},
        {"ArcCoTanH(", "ArcCotanH(", "ArcCotanH("},
        {"CoSecH(", "CoSecH(", "CoSecH("},
        {"ArcCoSecH(", "ArcCoSecH(", "ArcCoSecH("},
        {"Cos(", "Cosd(", "Cos("},
        {"Sin(", "Sind(", "Sin("},
        {"Tan(", "Tand(", "Tan("},
        {"ArcCos(", "ArcCosd(", "ArcCos("},
        {"ArcSin(", "ArcSind(", "ArcSin("},
        {"ArcTan(", "ArcTand(", "ArcTan("},
        {"Sec(", "Secd(", "Sec("},
        {"ArcSec(", "ArcSecd(", "ArcSec("},
        {"CoTan(", "CoTand(", "CoTan("},
        {"ArcCoTan(", "ArcCoTand(", "ArcCoTan("},
        {"CoSec(", "CoSecd(", "CoSec("},
        {"ArcCoSec(", "ArcCoSecd(", "ArcCoSec("},
    };
    // Those and "←", "C" and "Ans" are the 58 keys; then "Calculer" and the close button.
    ASSERT_EQ(keys.size() + 3, 58u);
    // Together with the table size this catches a key added to the window but not to the table: 55
    // rows, 3 special keys and 2 other buttons make 60.
    EXPECT_EQ(window->findChildren<QPushButton*>().size(), 60);
    for (bool inRadians : {false, true}) {
        radians(inRadians);
        for (const KeyText& k : keys) {
            // Without the clear, the text of the previous key would still be in front of this one.
            line->clear();
            key(QString::fromUtf8(k.caption))->click();
            EXPECT_EQ(line->text(), QString::fromUtf8(inRadians ? k.radians : k.degrees))
                << k.caption << (inRadians ? " en radian" : " en degré");
        }
    }
}

TEST_F(Form16Test, KeysAppendAtTheEndAndNeverCheck) {
    // Degrees are the starting mode, which is why "Sin(" gives Sind( just below.
    EXPECT_TRUE(control<QRadioButton>(window.get(), QStringLiteral("RadioButton1"))->isChecked());
    press({"Sin(", "3", "0", ")"});
    EXPECT_EQ(line->text(), QStringLiteral("Sind(30)"));
    radians(true);
    EXPECT_EQ(line->text(), QStringLiteral("Sind(30)")); // switching rewrites nothing
    // The outcome, 5^2Sqr(, is no valid expression: the keys append without looking at what is
    // already there.
    line->setText(QStringLiteral("5"));
    press({"²", "√"});
    EXPECT_EQ(line->text(), QStringLiteral("5^2Sqr("));
    line->setText(QStringLiteral("12"));
    // With the cursor at the start, inserting there would give 312; the expected 123 shows that
    // the keys ignore the cursor.
    line->setCursorPosition(0);
    press({"3"});
    EXPECT_EQ(line->text(), QStringLiteral("123"));
}

TEST_F(Form16Test, BackspaceClearAndAnswer) {
    press({"←"});
    EXPECT_EQ(line->text(), QString());
    line->setText(QStringLiteral("Sqr("));
    press({"←"});
    EXPECT_EQ(line->text(), QStringLiteral("Sqr"));
    // A character outside the basic plane goes whole, never half of it.
    line->setText(QStringLiteral("2+\U0001F600"));
    // The emoji takes two UTF-16 units. Removing a single QChar would leave a lone surrogate
    // behind "2+".
    press({"←"});
    EXPECT_EQ(line->text(), QStringLiteral("2+"));

    // The result box shows a decimal comma but the line needs a point, so "Ans" converts: 1,5E+20
    // is appended as 1.5E+20. An empty box appends nothing and leaves 2* as it was.
    for (const auto& [shown, appended] : std::vector<std::pair<const char*, const char*>>{
             {"0,5", "0.5"}, {"1,5E+20", "1.5E+20"}, {"", ""}}) {
        line->setText(QStringLiteral("2*"));
        result->setPlainText(QString::fromUtf8(shown));
        press({"Ans"});
        EXPECT_EQ(line->text(), QStringLiteral("2*") + QString::fromUtf8(appended)) << shown;
    }
    result->setPlainText(QStringLiteral("7"));
    press({"C"});
    EXPECT_TRUE(line->text().isEmpty());
    EXPECT_TRUE(result->toPlainText().isEmpty());
    // "Ans" takes the box as it is now: had it remembered the 7 shown before "C", the line would
    // read 7.
    press({"Ans"});
    EXPECT_TRUE(line->text().isEmpty());
}

TEST_F(Form16Test, CalculerShowsTheValueAndKeepsTheLine) {
    // Powers group from the left: (2^3)^2 is 64, plus 0.5 for the sine of 30 degrees. Grouping
    // from the right would give 512,5.
    line->setText(QStringLiteral("Sind(30)+2^3^2"));
    compute();
    EXPECT_EQ(result->toPlainText(), QStringLiteral("64,5"));
    EXPECT_EQ(line->text(), QStringLiteral("Sind(30)+2^3^2"));
    compute();
    EXPECT_EQ(result->toPlainText(), QStringLiteral("64,5"));
    EXPECT_TRUE(captured().messages.empty());

    // Return in the line evaluates like "Calculer". A failure leaves the last good value, 64,5, in
    // the box and reports through one message: a heading, an empty line, then the description.
    line->setText(QStringLiteral("10/0"));
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(result->toPlainText(), QStringLiteral("64,5"));
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text,
              QStringLiteral("Vérifier votre calcul\r\n\r\nDivision par zéro"));
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(captured().messages[0].icon, MessageIcon::Information);
}

TEST_F(Form16Test, EnterInTheResultBoxEvaluatesAndTabLeavesIt) {
    line->setText(QStringLiteral("6*7"));
    result->setFocus();
    // An editable QTextEdit would normally take Return as a new line and Tab as a character. Here
    // both Return and the keypad's Enter evaluate the line, and Tab moves the focus on.
    QTest::keyClick(result, Qt::Key_Return);
    EXPECT_EQ(result->toPlainText(), QStringLiteral("42"));
    QTest::keyClick(result, Qt::Key_Enter);
    EXPECT_EQ(result->toPlainText(), QStringLiteral("42"));
    QTest::keyClick(result, Qt::Key_Tab);
    EXPECT_FALSE(result->toPlainText().contains(u'\t'));
    EXPECT_FALSE(result->hasFocus());
}

TEST_F(Form16Test, TheLineTakesWhatTheInterpreterReads) {
    // Longer than Qt's default limit of 32767, within the interpreter's 100000.
    const QString sum = QStringLiteral("1") + QString(40000, u' ') + QStringLiteral("+1");
    QApplication::clipboard()->setText(sum);
    line->clear();
    line->paste();
    EXPECT_EQ(line->text().size(), sum.size());
    compute();
    EXPECT_EQ(result->toPlainText(), QStringLiteral("2"));
    EXPECT_TRUE(captured().messages.empty());

    // Beyond it, the paste keeps its first 100000 characters and says so.
    QApplication::clipboard()->setText(QString(100005, u'7'));
    line->clear();
    line->paste();
    EXPECT_EQ(line->text(), QString(100000, u'7'));
    // Runs the pending events before the messages are counted, so that one shown from the event
    // loop, after the paste has returned, is seen too.
    QTest::qWait(0);
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text,
              QStringLiteral("Vérifier votre calcul\r\n\r\nExpression trop longue : 100000 "
                             "caractères au plus"));
}

TEST_F(Form16Test, TheResultBoxHoldsAMillionCharacters) {
    // The layout of one long run of digits once grew with the square of its length.
    const QString digits(1000000, u'9');
    result->setPlainText(digits);
    QApplication::clipboard()->setText(digits);
    result->selectAll();
    result->paste();
    EXPECT_EQ(result->toPlainText(), digits);
}

TEST_F(Form16Test, ClosedByItsCloseButton) {
    // Found by its object name, since it has no caption for key() to look up. The fixture still
    // owns the window after the click, so its visibility can be read.
    auto* close = control<QPushButton>(window.get(), QStringLiteral("Button58"));
    EXPECT_TRUE(close->text().isEmpty());
    close->click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Form16Test, DraggedByItsBody) {
    const QPoint start = window->pos();
    const QPoint body(300, 30); // beside the heading, on no control
    // A child at this point would receive the press in place of the window, and the drag would
    // test nothing.
    ASSERT_EQ(window->childAt(body), nullptr);
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, body);
    QTest::mouseMove(window.get(), body + QPoint(40, 25));
    // Positions are relative to the window. Once it has moved, the same local point lies another
    // 40 and 25 pixels further on the screen, so the final check also shows that the release does
    // not move it again.
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, body + QPoint(40, 25));
    EXPECT_EQ(window->pos(), start + QPoint(40, 25));
}

TEST_F(Form16Test, ResultBoxHoldsTheLongestValue) {
    // Measured in the box's own font, so a change of font or of width can break this. The sample
    // has a sign, 15 digits and a three-digit exponent, 22 characters in all; 12 pixels are added
    // to its width.
    const QFontMetrics metrics(result->font());
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("-1,23456789012346E+307")) + 12,
              result->width());
}

} // namespace
