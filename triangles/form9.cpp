/*
 * Asks for the three sides of a triangle and shows, line by line, whether it is right-angled at A.
 * A click on Button1 reaches compute(), which gives the three texts to workOutConverse() and
 * routes each line it reports to a label. The calculation and the wording of the lines come from
 * there; this code owns the widgets, their look and the order that ties lines to labels.
 */
#include "triangles/form9.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/messagebox.h"
#include "toolkit/solution.h"
#include "toolkit/stepbystep.h"
#include "triangles/pythagorasconverse.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {} // namespace

Form9::Form9(QWidget* parent) : ToolWindow(staticMetaObject, Frame::FixedWithMinMax, parent) {
    // The boxes lie beside their sides: AB on the left of the vertical side, AC under the
    // base, BC outside the hypotenuse.
    const QFont boxFont = normalFont(12);
    // The right angle is tested at A, so BC is the hypotenuse and belongs to TextBox3, with AC in
    // TextBox2. Form4 has its right angle at B and uses these two names the other way round.
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), 10, Qt::AlignCenter, boxFont);
    TextBox2 = addTextBox(this, QStringLiteral("TextBox2"), 10, Qt::AlignCenter, boxFont);
    TextBox3 = addTextBox(this, QStringLiteral("TextBox3"), 10, Qt::AlignCenter, boxFont);

    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), normalFont(11));
    Button2 = addButton(this, QStringLiteral("Button2"), QStringLiteral("Effacer les cases"),
                        normalFont(11));
    TextBox1->setAccessibleName(QStringLiteral("Longueur AB"));
    TextBox2->setAccessibleName(QStringLiteral("Longueur AC"));
    TextBox3->setAccessibleName(QStringLiteral("Longueur BC"));

    // The column of squares below the triangle, the comparison and the conclusion to its right.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QFont rowFont = normalFont(12);
    Label1 = addLabel(this, QStringLiteral("Label1"), left, rowFont);
    Label2 = addLabel(this, QStringLiteral("Label2"), left, rowFont);
    Label9 = addLabel(this, QStringLiteral("Label9"), left, rowFont);
    Label3 = addLabel(this, QStringLiteral("Label3"), left, rowFont);
    setResultRole(Label1, QStringLiteral("Carré de AB"));
    setResultRole(Label2, QStringLiteral("Carré de AC"));
    setResultRole(Label9, QStringLiteral("Somme des carrés de AB et de AC"));
    setResultRole(Label3, QStringLiteral("Carré de BC"));
    // The sum and the square of BC share a color because they are the two values being compared.
    setTextColor(Label9, Colors::Purple);
    setTextColor(Label3, Colors::Purple);
    Label4 = addLabel(this, QStringLiteral("Label4"), left, normalFont(14, true));
    setResultRole(Label4, QStringLiteral("Comparaison"));
    setTextColor(Label4, Colors::DarkRed);
    Label5 = addLabel(this, QStringLiteral("Label5"), Qt::AlignLeft | Qt::AlignTop, normalFont(12));
    setResultRole(Label5, QStringLiteral("Conclusion"));
    // The conclusion is a whole sentence, so it wraps, and its top alignment lets it grow
    // downwards.
    Label5->setWordWrap(true);

    chainTabOrder({TextBox1, TextBox2, TextBox3, Button1, Button2});
    setDefaultButton(Button1);

    StepByStep::enable(this);

    connect(this, &ToolWindow::loaded, this, &Form9::Form9_Load);
    connect(Button1, &QPushButton::clicked, this, &Form9::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form9::Button2_Click);
}

void Form9::Form9_Load() {
    clearPlainLabels();
    clearPlainTextBoxes();
}

void Form9::Button1_Click() {
    runWithFixedMessages(this, [this] { compute(); });
}

void Form9::Button2_Click() {
    Solution::clear(this);
    // The boxes need no color reset here, since this window never writes a computed value into
    // them.
    for (QLineEdit* b : {TextBox1, TextBox2, TextBox3})
        b->clear();
    for (QLabel* l : {Label1, Label2, Label3, Label9, Label4, Label5})
        l->clear();
}

void Form9::compute() {
    // The value of ConverseLine is the index, so this order must match that enumeration. It
    // differs from the column on screen: Label3, the square of BC, comes before Label9, the sum.
    // With sides 3, 4 and 5 these two read 25 and 25.
    QLabel* const lines[] = {Label1, Label2, Label3, Label9, Label4, Label5};
    // The callback holds lines by reference, which is valid because workOutConverse() makes its
    // calls before it returns.
    workOutConverse(TextBox1->text(), TextBox2->text(), TextBox3->text(),
                    {.line =
                         [&lines](ConverseLine line, const QString& text) {
                             if (line == ConverseLine::Conclusion)
                                 writeResult(lines[int(line)], text);
                             else
                                 writeWorkedLine(lines[int(line)], text);
                         },
                     .message = [](const QString& text) { showMessage(text); }});
}
