#include "triangles/form4.h"

#include "common/controls.h"
#include "common/conversions.h"
#include "common/errorhandling.h"
#include "common/messagebox.h"
#include "common/solutiontext.h"
#include "common/stepbystep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Le théorème de pythagore");
const QString kHypotenuseTooShort =
    QStringLiteral("L'hypoténuse ne peut pas être le côté le plus petit");
const QString kFillTwoBoxes = QStringLiteral("Veuillez remplire deux cases");
const QString kZero = QStringLiteral("0");

constexpr int kBoxLength = 10;
constexpr double kLinePointSize = 12;

} // namespace

Form4::Form4(QWidget* parent)
    : ToolWindow(QStringLiteral("Form4"), kTitle, QStringLiteral(":/pictures/form4.svg"),
                 QSize(1180, 600), Frame::Fixed, parent) {
    // The boxes lie beside their sides: AB on the left of the vertical side, BC under the
    // base, AC outside the hypotenuse.
    const QFont boxFont = windowFont(12);
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), kBoxLength, Qt::AlignCenter, boxFont);
    TextBox2 = addTextBox(this, QStringLiteral("TextBox2"), kBoxLength, Qt::AlignCenter, boxFont);
    TextBox3 = addTextBox(this, QStringLiteral("TextBox3"), kBoxLength, Qt::AlignCenter, boxFont);

    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), windowFont(11));
    Button2 = addButton(this, QStringLiteral("Button2"), QStringLiteral("Effacer les cases"),
                        windowFont(11));
    TextBox1->setAccessibleName(QStringLiteral("Longueur AB"));
    TextBox2->setAccessibleName(QStringLiteral("Longueur BC"));
    TextBox3->setAccessibleName(QStringLiteral("Longueur AC, l'hypoténuse"));

    // The working, one line under the other below the triangle.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    for (int i = 0; i < 4; ++i) {
        lines_[size_t(i)] = addLabel(this, QStringLiteral("Label%1").arg(i + 1), left,
                                     windowFont(kLinePointSize, i == 3));
        lines_[size_t(i)]->setAccessibleName(QStringLiteral("Ligne de calcul %1").arg(i + 1));
    }
    setTextColor(lines_[3], Colors::DarkRed);
    // Right of the picture's sentence "D'après le théorème de pythagore :".
    Label9 = addLabel(this, QStringLiteral("Label9"), left, windowFont(kLinePointSize, true));
    Label9->setAccessibleName(QStringLiteral("Résultat"));
    setTextColor(Label9, Colors::DarkRed);

    SolutionText::addLine(
        this,
        {SolutionText::joined({Label9}, QStringLiteral("D'après le théorème de pythagore : %1"))});
    StepByStep::enable(this);

    chainTabOrder({TextBox1, TextBox2, TextBox3, Button1, Button2});
    setDefaultButton(Button1);

    connect(this, &ToolWindow::loaded, this, &Form4::Form4_Load);
    connect(Button1, &QPushButton::clicked, this, &Form4::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form4::Button2_Click_1);
}

void Form4::Form4_Load() {
    clearPlainLabels();
    clearPlainTextBoxes();
}

void Form4::Button1_Click() {
    runWithFixedMessages([this] { compute(); }, kOverflowMessageLong);
}

void Form4::Button2_Click_1() {
    for (QLineEdit* b : {TextBox1, TextBox2, TextBox3}) {
        b->clear();
        resetTextColor(b);
    }
    clearWorking();
}

QLineEdit* Form4::box(Side side) const {
    switch (side) {
    case Side::AB:
        return TextBox1;
    case Side::BC:
        return TextBox2;
    case Side::AC:
        break;
    }
    return TextBox3;
}

void Form4::clearWorking() {
    for (QLabel* line : lines_)
        line->clear();
    Label9->clear();
}

void Form4::compute() {
    for (QLineEdit* b : {TextBox1, TextBox2, TextBox3})
        resetTextColor(b);
    clearWorking();

    std::array<bool, kSideCount> given{};
    for (Side side : {Side::AB, Side::BC, Side::AC})
        given[size_t(side)] = !box(side)->text().isEmpty();
    auto isGiven = [&given](Side side) { return given[size_t(side)]; };

    if (isGiven(Side::AC)) {
        // The zeros stay in the boxes: the pupil sees which sides were taken as missing.
        for (Side leg : {Side::AB, Side::BC})
            if (!isGiven(leg))
                box(leg)->setText(kZero);
        const double ac = ToNumber(TextBox3->text());
        const double bc = ToNumber(TextBox2->text());
        const double ab = ToNumber(TextBox1->text());
        if (hypotenuseShorterThanALeg(ab, bc, ac)) {
            showMessage(kHypotenuseTooShort);
            return;
        }
    }
    if (isGiven(Side::AB) && isGiven(Side::BC) && isGiven(Side::AC)) {
        showMessage(kFillTwoBoxes);
        return;
    }

    for (const PythagorasRule& rule : pythagorasRules()) {
        if (!isGiven(rule.first) || !isGiven(rule.second))
            continue;
        const double first = ToNumber(box(rule.first)->text());
        const double second = ToNumber(box(rule.second)->text());
        const PythagorasWorking working = workOut(rule, first, second);
        for (size_t i = 0; i < lines_.size(); ++i)
            writeWorkedLine(lines_[i], working.lines[i]);
        QLineEdit* found = box(rule.found);
        writeComputed(found, working.value);
        setTextColor(found, Colors::Red);
    }
    writeWorkedLine(Label9, lines_[3]->text());
}
