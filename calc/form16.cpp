/*
 * Lays out the calculator window and turns clicks into text and text into a result. The keys come
 * from calculatorKeys, and their clicks go to press, which edits the expression in TextBox1 or
 * clears both boxes. "Calculer", and Enter in the result box, lead to Button51_Click, which
 * evaluates the whole expression and writes the value in TextBox2. The widgets hold all the state:
 * the angle mode acts only at the moment a key appends its text, so switching it later leaves an
 * expression already written unchanged.
 */
#include "calc/form16.h"

#include "calc/keypad.h"
#include "calc/prelude.h"
#include "calc/scripterror.h"
#include "calc/scriptparser.h"
#include "common/excerpt.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/solution.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace {
const QColor kDisplayText(128, 255, 128);
const QColor kDisplayGround(64, 64, 64);
const QColor kResultGround(226, 234, 214);

// The colour of each key face, so that digits, functions and commands stand apart.
QColor faceColour(CalculatorKey::Face face) {
    // Function leaves the switch for the return below it. Without a default, a compiler can warn
    // when a new face has no case here.
    switch (face) {
    case CalculatorKey::Face::Erase:
        return QColor(240, 196, 190);
    case CalculatorKey::Face::Digit:
        return QColor(250, 250, 250);
    case CalculatorKey::Face::Trigonometric:
        return QColor(214, 224, 240);
    case CalculatorKey::Face::Function:
        break;
    }
    return QColor(228, 232, 238);
}
} // namespace

Form16::Form16(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Frameless, parent) {
    QFont lineFont = normalFont(13);
    lineFont.setFamily(QStringLiteral("DejaVu Sans Mono"));
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), kMaxScriptLength,
                          Qt::AlignLeft | Qt::AlignVCenter, lineFont);
    TextBox1->setAccessibleName(QStringLiteral("Expression à calculer"));
    // The line takes what the interpreter reads; a paste cut to that says so once it is done.
    setTypingLimit(TextBox1, kMaxScriptLength, [this] {
        // The zero delay runs the message from the event loop, after the edit that hit the limit
        // has finished. With this as context, the call is dropped if the window is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
            runWithDescribedError(this, [] { throw ScriptErrors::expressionTooLong(); });
        });
    });
    QPalette display = TextBox1->palette();
    display.setColor(QPalette::Base, kDisplayGround);
    display.setColor(QPalette::Text, kDisplayText);
    TextBox1->setPalette(display);

    TextBox2 = new QTextEdit(this);
    placeControl(TextBox2, QStringLiteral("TextBox2"));
    TextBox2->setAccessibleName(QStringLiteral("Résultat"));
    TextBox2->setAcceptRichText(false);
    // Breaking anywhere keeps the layout of a long run of digits linear in its length.
    TextBox2->setWordWrapMode(QTextOption::WrapAnywhere);
    TextBox2->setTabChangesFocus(true);
    // Lets eventFilter see a key before the text box does; otherwise Enter would insert a line
    // break.
    TextBox2->installEventFilter(this);
    TextBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextBox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont resultFont = normalFont(18);
    resultFont.setFamily(QStringLiteral("DejaVu Sans Mono"));
    resultFont.setBold(true);
    setNormalFont(TextBox2, resultFont);
    setTextColor(TextBox2, Colors::Maroon);
    QPalette lcd = TextBox2->palette();
    lcd.setColor(QPalette::Base, kResultGround);
    TextBox2->setPalette(lcd);
    // setAlignment can itself emit textChanged, so the test for a centred paragraph is what ends
    // the recursion.
    connect(TextBox2, &QTextEdit::textChanged, this, [this] {
        // Centred whatever is written or typed.
        if (TextBox2->alignment() != Qt::AlignHCenter)
            TextBox2->setAlignment(Qt::AlignHCenter);
    });
    TextBox2->setAlignment(Qt::AlignHCenter);

    RadioButton1 = new QRadioButton(QStringLiteral("Calcul en Degré"), this);
    placeControl(RadioButton1, QStringLiteral("RadioButton1"));
    // Degrees are the starting mode. press reads this button alone and takes its unchecked state
    // to mean radians.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Calcul en Radian"), this);
    placeControl(RadioButton2, QStringLiteral("RadioButton2"));
    for (QRadioButton* r : {RadioButton1, RadioButton2}) {
        setNormalFont(r, normalFont(10, true));
        QPalette p = r->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        r->setPalette(p);
    }

    for (const CalculatorKey& key : calculatorKeys()) {
        const bool trig = key.face == CalculatorKey::Face::Trigonometric;
        // Trigonometric keys get a smaller font, as their captions run as long as "ArcCoSecH(".
        QPushButton* b = addButton(this, key.name, key.caption, normalFont(trig ? 8.5 : 11, !trig));
        b->setFocusPolicy(Qt::NoFocus); // the expression line keeps the focus
        b->setAccessibleName(key.spokenName);
        QPalette face = b->palette();
        face.setColor(QPalette::Button, faceColour(key.face));
        b->setPalette(face);
        // The lambda keeps a reference to the key, not a copy. It stays valid because
        // calculatorKeys returns a static vector that is not changed after it is built.
        connect(b, &QPushButton::clicked, this, [this, &key] { press(key); });
    }

    Button51 = addButton(this, QStringLiteral("Button51"), QStringLiteral("Calculer"),
                         normalFont(13, true));
    QPalette accent = Button51->palette();
    accent.setColor(QPalette::Button, QColor(198, 230, 190));
    Button51->setPalette(accent);
    // A frameless window has no title bar to close it from. The button shows neither caption nor
    // background, so its accessible name is the only text it carries.
    Button58 = addButton(this, QStringLiteral("Button58"), QString());
    Button58->setAccessibleName(QStringLiteral("Fermer la calculatrice"));
    Button58->setFlat(true);
    Button58->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    Button58->setCursor(Qt::PointingHandCursor);
    Button58->setFocusPolicy(Qt::NoFocus);
    setCloseButton(Button58);

    setNoDefaultButton();
    setDefaultButton(Button51);
    Button51->setFocusPolicy(Qt::NoFocus);
    TextBox1->setFocus();
    connect(Button51, &QPushButton::clicked, this, &Form16::Button51_Click);
}

// Keys work at the end of the expression, wherever the cursor stands: text is added after the last
// character, and Backspace removes from there.
void Form16::press(const CalculatorKey& key) {
    switch (key.command) {
    case CalculatorKey::Command::Append:
        TextBox1->setText(TextBox1->text() + appendedText(key, RadioButton1->isChecked()));
        break;
    case CalculatorKey::Command::Backspace:
        // left keeps what comes before the position lastCharacterStart returns; the test keeps
        // that function from being called on an empty line.
        if (!TextBox1->text().isEmpty())
            TextBox1->setText(TextBox1->text().left(lastCharacterStart(TextBox1->text())));
        break;
    case CalculatorKey::Command::Answer:
        // The result box can be edited, so this takes the text it holds now, including what was
        // typed there since the last evaluation.
        TextBox1->setText(TextBox1->text() + answerText(TextBox2->toPlainText()));
        break;
    case CalculatorKey::Command::Clear:
        TextBox1->clear();
        TextBox2->clear();
        break;
    case CalculatorKey::Command::Compute:
        Button51_Click();
        break;
    }
}

// Enter in the result box evaluates, as everywhere in the window, instead of a line break.
bool Form16::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TextBox2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the numeric keypad. Returning true
        // stops the event, so the box does not also handle it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button51->click();
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void Form16::Button51_Click() {
    // The expression is evaluated before writeResult is entered, so a failure thrown by the
    // evaluation skips the writing and goes to runWithDescribedError.
    runWithDescribedError(
        this, [this] { writeResult(TextBox2, evaluateCalculatorExpression(TextBox1->text())); });
}
