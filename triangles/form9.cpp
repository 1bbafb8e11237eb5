#include "triangles/form9.h"

#include "common/controls.h"
#include "common/conversions.h"
#include "common/errorhandling.h"
#include "common/messagebox.h"
#include "triangles/pythagorasconverse.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("La réciproque du théorème de Pythagore");
const QString kFillAllBoxes = QStringLiteral("Remplisser toutes les cases");
const QString kEqual = QStringLiteral("BC² = AC² + AB²");
const QString kNotEqual = QStringLiteral("BC² ≠ AC² + AB²");
const QString kRightAngled = QStringLiteral(
    "Donc d'après la réciproque du théoreme de pythagore, Le triangle ABC est rectangle en A");
const QString kNotRightAngled = QStringLiteral("Donc d'après la réciproque du théorème pythagore, "
                                               "Le triangle ABC n'est pas rectangle en A");

constexpr int kBoxWidth = 120;
constexpr int kBoxHeight = 30;
// The column of squares below the triangle, the comparison and the conclusion to its right.
constexpr int kColumnLeft = 30;
constexpr int kColumnTop = 424;
constexpr int kColumnPitch = 38;
constexpr int kColumnWidth = 420;
constexpr int kRowHeight = 34;
constexpr int kVerdictLeft = 480;
constexpr int kVerdictWidth = 590;

} // namespace

Form9::Form9(QWidget* parent)
    : ToolWindow(QStringLiteral("Form9"), kTitle, QStringLiteral(":/pictures/form9.svg"),
                 QSize(1100, 600), Frame::FixedWithMinMax, parent) {
    // The boxes lie beside their sides: AB on the left of the vertical side, AC under the
    // base, BC outside the hypotenuse.
    const QFont boxFont = windowFont(12);
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), QRect(60, 245, kBoxWidth, kBoxHeight),
                          10, Qt::AlignCenter, boxFont);
    TextBox2 = addTextBox(this, QStringLiteral("TextBox2"), QRect(330, 386, kBoxWidth, kBoxHeight),
                          10, Qt::AlignCenter, boxFont);
    TextBox3 = addTextBox(this, QStringLiteral("TextBox3"), QRect(363, 189, kBoxWidth, kBoxHeight),
                          10, Qt::AlignCenter, boxFont);

    Button1 = addButton(this, QStringLiteral("Button1"), QRect(750, 190, 220, 38),
                        QStringLiteral("Calculer"), windowFont(11));
    Button2 = addButton(this, QStringLiteral("Button2"), QRect(750, 240, 220, 38),
                        QStringLiteral("Effacer les cases"), windowFont(11));

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QFont rowFont = windowFont(12);
    auto row = [&](const QString& name, int index) {
        return addLabel(
            this, name,
            QRect(kColumnLeft, kColumnTop + index * kColumnPitch, kColumnWidth, kRowHeight), left,
            rowFont);
    };
    Label1 = row(QStringLiteral("Label1"), 0);
    Label2 = row(QStringLiteral("Label2"), 1);
    Label9 = row(QStringLiteral("Label9"), 2);
    Label3 = row(QStringLiteral("Label3"), 3);
    setTextColor(Label9, Colors::Purple);
    setTextColor(Label3, Colors::Purple);
    Label4 = addLabel(this, QStringLiteral("Label4"),
                      QRect(kVerdictLeft, kColumnTop, kVerdictWidth, kRowHeight), left,
                      windowFont(14, true));
    setTextColor(Label4, Colors::DarkRed);
    Label5 = addLabel(this, QStringLiteral("Label5"),
                      QRect(kVerdictLeft, kColumnTop + kColumnPitch + 6, kVerdictWidth, 100),
                      Qt::AlignLeft | Qt::AlignTop, windowFont(12));
    Label5->setWordWrap(true);

    chainTabOrder({TextBox1, TextBox2, TextBox3, Button1, Button2});
    setDefaultButton(Button1);

    connect(this, &ToolWindow::loaded, this, &Form9::Form9_Load);
    connect(Button1, &QPushButton::clicked, this, &Form9::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form9::Button2_Click);
}

void Form9::Form9_Load() {
    clearPlainLabels();
    clearPlainTextBoxes();
}

void Form9::Button1_Click() {
    runWithFixedMessages([this] { compute(); });
}

void Form9::Button2_Click() {
    for (QLineEdit* b : {TextBox1, TextBox2, TextBox3})
        b->clear();
    for (QLabel* l : {Label1, Label2, Label3, Label9, Label4, Label5})
        l->clear();
}

void Form9::compute() {
    if (TextBox1->text().isEmpty() || TextBox2->text().isEmpty() || TextBox3->text().isEmpty()) {
        showMessage(kFillAllBoxes);
        return;
    }
    // Each square is shown as soon as its side is read: a box that is not a number leaves
    // the squares before it on screen.
    const double ab2 = squared(ToNumber(TextBox1->text()));
    Label1->setText(QStringLiteral("AB² = ") + ToText(ab2));
    const double ac2 = squared(ToNumber(TextBox2->text()));
    Label2->setText(QStringLiteral("AC² = ") + ToText(ac2));
    const double bc2 = squared(ToNumber(TextBox3->text()));
    Label3->setText(QStringLiteral("BC² = ") + ToText(bc2));
    Label9->setText(QStringLiteral("AB² + AC² = ") + ToText(ab2 + ac2));

    const bool right = rightAngledAtA(TextBox1->text(), TextBox2->text(), TextBox3->text());
    Label4->setText(right ? kEqual : kNotEqual);
    Label5->setText(right ? kRightAngled : kNotRightAngled);
}
