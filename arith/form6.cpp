#include "arith/form6.h"

#include "arith/euclid.h"
#include "common/controls.h"
#include "common/conversions.h"
#include "common/errorhandling.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Le PGCD avec l'algorithme d'euclide");
const QString kHint = QStringLiteral("Le bon résultat est le dernier reste non nul");
const QString kFillBoth = QStringLiteral("Remplissez les deux cases");

constexpr double kStepPointSize = 14;
constexpr double kHighlightPointSize = 25;

// The brackets of the picture: two rows of four, the vertical stroke of step k at bracketX,
// its bar 43 pixels below the top of the row.
constexpr int kFirstRowTop = 225;
constexpr int kRowPitch = 125;
constexpr int kBracketPitch = 230;
constexpr int kFirstBracketX = 250;
constexpr int kLabelWidth = 232; // a highlighted ten-digit value
constexpr int kLabelHeight = 40;

} // namespace

Form6::Form6(QWidget* parent)
    : ToolWindow(QStringLiteral("Form6"), kTitle, QStringLiteral(":/pictures/form6.svg"),
                 QSize(1190, 600), Frame::Fixed, parent) {
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), QRect(405, 118, 170, 30), 10,
                          Qt::AlignCenter, windowFont(12));
    TextBox2 = addTextBox(this, QStringLiteral("TextBox2"), QRect(615, 118, 170, 30), 10,
                          Qt::AlignCenter, windowFont(12));
    Button1 = addButton(this, QStringLiteral("Button1"), QRect(375, 162, 440, 36), kFillBoth,
                        windowFont(10));

    const QFont stepFont = windowFont(kStepPointSize);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    int number = 1;
    for (int k = 0; k < kSteps; ++k) {
        const int top = kFirstRowTop + (k / 4) * kRowPitch;
        const int bracketX = kFirstBracketX + (k % 4) * kBracketPitch;
        const int leftX = bracketX - 8 - kLabelWidth, rightX = bracketX + 8;
        const int lowTop = top + 46;
        auto name = [&number] { return QStringLiteral("Label%1").arg(number++); };
        Step& s = steps_[size_t(k)];
        s.dividend =
            addLabel(this, name(), QRect(leftX, top, kLabelWidth, kLabelHeight), right, stepFont);
        s.divisor =
            addLabel(this, name(), QRect(rightX, top, kLabelWidth, kLabelHeight), left, stepFont);
        s.remainder = addLabel(this, name(), QRect(leftX, lowTop, kLabelWidth, kLabelHeight), right,
                               stepFont);
        s.quotient = addLabel(this, name(), QRect(rightX, lowTop, kLabelWidth, kLabelHeight), left,
                              stepFont);
    }
    result_ = addLabel(this, QStringLiteral("Label33"), QRect(40, 478, 1110, 40), Qt::AlignCenter,
                       windowFont(16, true));
    setTextColor(result_, Colors::DarkRed);
    hint_ = addLabel(this, QStringLiteral("Label34"), QRect(40, 556, 300, 24), Qt::AlignCenter,
                     windowFont(9));
    hint_->setAutoFillBackground(true);
    QPalette p = hint_->palette();
    p.setColor(QPalette::Window, Colors::LightYellow);
    hint_->setPalette(p);
    hint_->setText(kHint);

    chainTabOrder({TextBox1, TextBox2, Button1});
    setDefaultButton(Button1);

    connect(this, &ToolWindow::loaded, this, &Form6::Form6_Load);
    connect(TextBox1, &QLineEdit::textChanged, this, &Form6::TextBox_TextChanged);
    connect(TextBox2, &QLineEdit::textChanged, this, &Form6::TextBox_TextChanged);
    connect(Button1, &QPushButton::clicked, this, &Form6::Button1_Click);
}

void Form6::Form6_Load() {
    clearPlainLabels();
    hint_->setText(kHint);
}

void Form6::TextBox_TextChanged() {
    if (!TextBox1->text().isEmpty() && !TextBox2->text().isEmpty())
        Button1->setText(QStringLiteral("Calculer le PGCD de ") + TextBox1->text() +
                         QStringLiteral(" et de ") + TextBox2->text());
    else
        Button1->setText(kFillBoth);
}

void Form6::Button1_Click() {
    runWithFixedMessages([this] { compute(); });
}

void Form6::resetLook() {
    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!isPlainLabel(label))
            continue;
        if (label->font().bold())
            setTextColor(label, Colors::Black);
        if (label != result_ && label != hint_)
            label->setFont(windowFont(kStepPointSize));
    }
}

void Form6::highlight(QLabel* label) {
    label->setFont(windowFont(kHighlightPointSize, true));
}

void Form6::writeResult(const QString& value) {
    result_->setText(QStringLiteral("PGCD (") + TextBox1->text() + QStringLiteral(";") +
                     TextBox2->text() + QStringLiteral(") = ") + value);
}

void Form6::compute() {
    resetLook();
    for (const Step& s : steps_)
        for (QLabel* label : {s.dividend, s.divisor, s.remainder, s.quotient}) {
            if (label != steps_[0].divisor)
                label->clear();
            label->setVisible(true);
        }
    result_->clear();
    result_->setVisible(true);

    TextBox1->setText(ToText(Val(TextBox1->text())));
    TextBox2->setText(ToText(Val(TextBox2->text())));
    if (ToNumber(TextBox1->text()) == 0 || ToNumber(TextBox2->text()) == 0)
        return;
    if (ToInteger(TextBox1->text()) < ToInteger(TextBox2->text())) {
        const int64_t first = ToLong(TextBox1->text()), second = ToLong(TextBox2->text());
        TextBox1->setText(ToText(second));
        TextBox2->setText(ToText(first));
    }

    steps_[0].dividend->setText(TextBox1->text());
    steps_[0].divisor->setText(TextBox2->text());
    for (int k = 0; k < kSteps; ++k) {
        const Step& s = steps_[size_t(k)];
        const DivisionTexts d = divideTexts(s.dividend->text(), s.divisor->text());
        s.remainder->setText(d.remainder);
        s.quotient->setText(d.quotient);
        if (k + 1 < kSteps) {
            steps_[size_t(k + 1)].divisor->setText(s.remainder->text());
            steps_[size_t(k + 1)].dividend->setText(s.divisor->text());
        }
    }

    bool found = false;
    for (int k = 0; k < kSteps && !found; ++k) {
        if (ToNumber(steps_[size_t(k)].remainder->text()) != 0)
            continue;
        found = true;
        QLabel* value = k == 0 ? steps_[0].divisor : steps_[size_t(k - 1)].remainder;
        writeResult(value->text());
        highlight(value);
        for (int later = k + 1; later < kSteps; ++later) {
            const Step& s = steps_[size_t(later)];
            for (QLabel* label : {s.dividend, s.divisor, s.remainder, s.quotient})
                label->setVisible(false);
        }
    }
    const Step& last = steps_[kSteps - 1];
    if (ToNumber(last.remainder->text()) == 1) {
        writeResult(QStringLiteral("1"));
        highlight(last.remainder);
    } else if (!found) {
        // Longer than eight divisions: the answer is still due, though its remainder is off
        // screen, so nothing is highlighted.
        const QString gcd = lastNonZeroRemainder(last.divisor->text(), last.remainder->text());
        if (!gcd.isEmpty())
            writeResult(gcd);
    }

    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (isPlainLabel(label) && label->font().bold())
            setTextColor(label, Colors::DarkRed);
}
