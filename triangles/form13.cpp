#include "triangles/form13.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/messagebox.h"
#include "toolkit/stepbystep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("La trigonométrie dans un triangle rectangle");

constexpr int kSideLength = 10;
constexpr int kAngleLength = 3;
constexpr double kLinePointSize = 10;

} // namespace

Form13::Form13(QWidget* parent)
    : ToolWindow(staticMetaObject, kTitle, QStringLiteral(":/pictures/form13.svg"), Frame::Fixed,
                 parent) {
    const QFont boxFont = normalFont(12);
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), kSideLength, Qt::AlignCenter, boxFont);
    TextBox1->setAccessibleName(QStringLiteral("Côté AB"));
    TextBox2 = addTextBox(this, QStringLiteral("TextBox2"), kSideLength, Qt::AlignCenter, boxFont);
    TextBox2->setAccessibleName(QStringLiteral("Côté BC"));
    TextBox3 = addTextBox(this, QStringLiteral("TextBox3"), kSideLength, Qt::AlignCenter, boxFont);
    TextBox3->setAccessibleName(QStringLiteral("Hypoténuse AC"));
    TextBox4 = addTextBox(this, QStringLiteral("TextBox4"), kAngleLength, Qt::AlignCenter, boxFont);
    TextBox4->setAccessibleName(QStringLiteral("Angle BAC en degrés"));
    TextBox5 = addTextBox(this, QStringLiteral("TextBox5"), kAngleLength, Qt::AlignCenter, boxFont);
    TextBox5->setAccessibleName(QStringLiteral("Angle ACB en degrés"));
    boxes_ = {TextBox1, TextBox2, TextBox3, TextBox4, TextBox5};

    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), normalFont(11));
    Button1->setAccessibleName(QStringLiteral("Calculer"));
    Button3 = addButton(this, QStringLiteral("Button3"), QStringLiteral("Effacer toutes les cases"),
                        normalFont(11));
    Button3->setAccessibleName(QStringLiteral("Effacer toutes les cases"));

    // The third line of each column, the element found, stands out.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    for (int i = 0; i < 6; ++i) {
        const bool found = i % 3 == 2;
        QLabel* line = addLabel(this, QStringLiteral("Label%1").arg(i + 1), left,
                                normalFont(kLinePointSize, found));
        setResultRole(
            line,
            QStringLiteral("Ligne de résultat %1 de la colonne %2").arg(i % 3 + 1).arg(i / 3 + 1));
        if (found)
            setTextColor(line, Colors::DarkRed);
        lines_[size_t(i)] = line;
    }
    Label7 = addLabel(this, QStringLiteral("Label7"), Qt::AlignCenter, normalFont(12, true));
    setResultRole(Label7, QStringLiteral("Troisième angle"));

    chainTabOrder({TextBox1, TextBox2, TextBox3, TextBox4, TextBox5, Button1, Button3});
    setDefaultButton(Button1);

    StepByStep::enable(this);

    connect(this, &ToolWindow::loaded, this, &Form13::Form13_Load);
    connect(Button1, &QPushButton::clicked, this, &Form13::Button1_Click);
    connect(Button3, &QPushButton::clicked, this, &Form13::Button3_Click);
}

void Form13::Form13_Load() {
    clearPlainLabels();
    clearPlainTextBoxes();
}

// The boxes are read leniently: nothing typed can fail, so there is no error handling here.
void Form13::Button1_Click() {
    RightTexts typed;
    for (size_t i = 0; i < boxes_.size(); ++i)
        typed[i] = boxes_[i]->text();
    const RightTriangleWorking w = solveRightTriangle(typed);
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->text() != w.boxes[i])
            boxes_[i]->setText(w.boxes[i]);
    if (w.wrongCount) {
        showMessage(kTwoBoxesSuffice);
        return;
    }
    if (w.thirdAngle)
        writeWorkedLine(Label7, *w.thirdAngle);
    if (w.lines)
        for (size_t i = 0; i < lines_.size(); ++i)
            writeWorkedLine(lines_[i], (*w.lines)[i]);
}

void Form13::Button3_Click() {
    for (QLineEdit* b : boxes_)
        b->clear();
    for (QLabel* line : lines_)
        line->clear();
    Label7->clear();
}
