/*
 * Builds a fixed-size window that does arithmetic on two numbers typed as text, and answers its
 * button clicks. The constructor makes four text boxes and eighteen buttons and connects each
 * button to its slot. The operation slots read A and B afresh as text, hand them to BigNumberTexts
 * inside runWithDescribedError, and write what comes back to the result box, with a remainder
 * where the operation gives one. The copy, swap and clear slots only move text between the boxes.
 * No number is kept outside the boxes, so their text is the whole state of the calculation.
 */
#include "bignum/form17.h"

#include "bignum/bignumtexts.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/solution.h"
#include "toolkit/wholeframe.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace {

// The box is created as a child of parent, which deletes it, so the form's pointers to its boxes
// need no cleanup.
QPlainTextEdit* addNumberBox(QWidget* parent, const QString& name) {
    auto* box = new QPlainTextEdit(parent);
    placeControl(box, name);
    setNormalFont(box, normalFont(11));
    keepFrameWhole(box);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Numbers have no blanks to break at: the lines break anywhere, which also lays out an
    // 80000-digit line ten times faster than looking for word boundaries first.
    box->setWordWrapMode(QTextOption::WrapAnywhere);
    // Tab moves to the next control; otherwise it would insert a tab character into the number.
    box->setTabChangesFocus(true);
    setTextColor(box, Colors::Black);
    return box;
}

// Button1 to Button18 in reading order: the text buttons under A, then two rows of operations.
const std::array<const char16_t*, 18> kCaptions = {
    u"A Vers B", u"B Vers A", u"Inverser A et B", u"Effacer A", u"Effacer B", u"Effacer A et B",
    u"A + B",    u"A - B",    u"A X B",           u"A / B",     u"A ^ B",     u"√A",
    u"A!",       u"A Mod B",  u"A Xor B",         u"A And B",   u"A Or B",    u"A Not B"};

} // namespace

Form17::Form17(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    TextBox1 = addNumberBox(this, QStringLiteral("TextBox1"));
    TextBox2 = addNumberBox(this, QStringLiteral("TextBox2"));
    TextBox3 = addNumberBox(this, QStringLiteral("TextBox3"));
    TextBox4 = addNumberBox(this, QStringLiteral("TextBox4"));
    TextBox1->setAccessibleName(QStringLiteral("Nombre A"));
    TextBox2->setAccessibleName(QStringLiteral("Nombre B"));
    TextBox3->setAccessibleName(QStringLiteral("Résultat"));
    TextBox4->setAccessibleName(QStringLiteral("Reste"));

    std::array<QPushButton*, 18> buttons{};
    // One index ties a button's name, caption and slot together: k = 11 is Button12, captioned √A,
    // and runs Button12_Click. Reordering kCaptions or handlers alone would put a caption on the
    // wrong operation.
    for (size_t k = 0; k < buttons.size(); ++k)
        buttons[k] = addButton(this, QStringLiteral("Button%1").arg(k + 1),
                               QString::fromUtf16(kCaptions[k]), normalFont(10));
    // Words for assistive tools in place of the bare symbols √A and A!.
    buttons[11]->setAccessibleName(QStringLiteral("Racine carrée de A"));
    buttons[12]->setAccessibleName(QStringLiteral("Factorielle de A"));
    const std::array<void (Form17::*)(), 18> handlers = {
        &Form17::Button1_Click,  &Form17::Button2_Click,  &Form17::Button3_Click,
        &Form17::Button4_Click,  &Form17::Button5_Click,  &Form17::Button6_Click,
        &Form17::Button7_Click,  &Form17::Button8_Click,  &Form17::Button9_Click,
        &Form17::Button10_Click, &Form17::Button11_Click, &Form17::Button12_Click,
        &Form17::Button13_Click, &Form17::Button14_Click, &Form17::Button15_Click,
        &Form17::Button16_Click, &Form17::Button17_Click, &Form17::Button18_Click};
    for (size_t k = 0; k < buttons.size(); ++k)
        connect(buttons[k], &QPushButton::clicked, this, handlers[k]);

    // Focus goes from A through the six text buttons to B, then through the twelve operations to
    // the result and the remainder. Each call links one pair, so the chain is built from front to
    // back.
    setTabOrder(TextBox1, buttons[0]);
    for (size_t k = 0; k + 1 < 6; ++k)
        setTabOrder(buttons[k], buttons[k + 1]);
    setTabOrder(buttons[5], TextBox2);
    setTabOrder(TextBox2, buttons[6]);
    for (size_t k = 6; k + 1 < buttons.size(); ++k)
        setTabOrder(buttons[k], buttons[k + 1]);
    setTabOrder(buttons[17], TextBox3);
    setTabOrder(TextBox3, TextBox4);
    setNoDefaultButton();
}

QString Form17::a() const {
    return TextBox1->toPlainText();
}

QString Form17::b() const {
    return TextBox2->toPlainText();
}

// The :: is needed: inside the class the member's name hides the free function that takes the box.
void Form17::writeResult(const QString& text) {
    ::writeResult(TextBox3, text);
}

void Form17::writeRemainder(const QString& text) {
    ::writeResult(TextBox4, text);
}

void Form17::Button1_Click() {
    TextBox2->setPlainText(a());
}

void Form17::Button2_Click() {
    TextBox1->setPlainText(b());
}

void Form17::Button3_Click() {
    // A is saved before its box is overwritten; without the copy both boxes would end up holding
    // B.
    const QString first = a();
    TextBox1->setPlainText(b());
    TextBox2->setPlainText(first);
}

void Form17::Button4_Click() {
    TextBox1->clear();
}

void Form17::Button5_Click() {
    TextBox2->clear();
}

void Form17::Button6_Click() {
    TextBox1->clear();
    TextBox2->clear();
}

void Form17::Button7_Click() {
    runWithDescribedError(this, [this] { writeResult(BigNumberTexts::sum(a(), b())); });
}

void Form17::Button8_Click() {
    runWithDescribedError(this, [this] {
        writeResult(BigNumberTexts::difference(a(), b()));
        TextBox4->clear();
    });
}

void Form17::Button9_Click() {
    runWithDescribedError(this, [this] { writeResult(BigNumberTexts::product(a(), b())); });
}

void Form17::Button10_Click() {
    runWithDescribedError(this, [this] {
        // One call yields both parts, and both are written only after it returns, so an exception
        // from it leaves the two boxes as they were.
        const BigNumberTexts::WithRemainder q = BigNumberTexts::quotient(a(), b());
        writeResult(q.value);
        writeRemainder(q.remainder);
    });
}

void Form17::Button11_Click() {
    runWithDescribedError(this, [this] {
        // An exponent above 32767 leaves the result as it was.
        if (const std::optional<QString> power = BigNumberTexts::power(a(), b()))
            writeResult(*power);
        // Runs even when power gives no value: the result box then keeps its text while the
        // remainder box is emptied.
        TextBox4->clear();
    });
}

void Form17::Button12_Click() {
    runWithDescribedError(this, [this] {
        const BigNumberTexts::WithRemainder root = BigNumberTexts::squareRoot(a());
        writeResult(root.value);
        writeRemainder(root.remainder);
    });
}

void Form17::Button13_Click() {
    runWithDescribedError(this, [this] {
        // An empty optional leaves the result box untouched.
        if (const std::optional<QString> factorial = BigNumberTexts::factorial(a()))
            writeResult(*factorial);
    });
}

void Form17::Button14_Click() {
    runWithDescribedError(this, [this] { writeResult(BigNumberTexts::remainder(a(), b())); });
}

// Shared by the four logic buttons, which differ only in the operator word they pass. Both A and B
// are read for each of them, NOT included.
void Form17::logic(const QString& Operator) {
    runWithDescribedError(
        this, [this, Operator] { writeResult(BigNumberTexts::logic(a(), b(), Operator)); });
}

void Form17::Button15_Click() {
    logic(QStringLiteral("XOR"));
}

void Form17::Button16_Click() {
    logic(QStringLiteral("AND"));
}

void Form17::Button17_Click() {
    logic(QStringLiteral("OR"));
}

void Form17::Button18_Click() {
    logic(QStringLiteral("NOT"));
}
