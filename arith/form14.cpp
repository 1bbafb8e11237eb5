/*
 * Builds the prime number window and answers its three buttons. A listing takes the two bound
 * boxes through a plan from Primes and appends the primes found to the model behind the list view,
 * so successive runs add up; saving writes whatever that model holds at the time of the click. The
 * test of a single number has its own box and label and leaves the list alone. Listing and testing
 * run inside runWithDescribedError, while saving learns of a failure from a returned bool.
 */
#include "arith/form14.h"

#include "arith/numbercontrols.h"
#include "arith/numberlistmodel.h"
#include "arith/primes.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/messagebox.h"
#include "toolkit/solution.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>

namespace {
// The boxes take what any text box takes; the listing and the test judge the numbers.
constexpr int kOrdinaryBoxLimit = 32767;
} // namespace

Form14::Form14(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    const QFont boxFont = normalFont(12);
    const QFont buttonFont = normalFont(10);

    // The call gives back both the view and its model. The model is the part kept in use:
    // listPrimes appends to it and Button5_Click reads the numbers from it, not from the view.
    const NumberList list = addNumberList(this, QStringLiteral("ListBox1"),
                                          QStringLiteral("Liste des nombres premiers"));
    ListBox1 = list.view;
    primes_ = list.numbers;

    TextBox1 =
        addTextBox(this, QStringLiteral("TextBox1"), kOrdinaryBoxLimit, Qt::AlignCenter, boxFont);
    TextBox1->setAccessibleName(QStringLiteral("Premier nombre de la liste"));
    TextBox2 =
        addTextBox(this, QStringLiteral("TextBox2"), kOrdinaryBoxLimit, Qt::AlignCenter, boxFont);
    TextBox2->setAccessibleName(QStringLiteral("Dernier nombre de la liste"));
    Button1 = addButton(this, QStringLiteral("Button1"),
                        QStringLiteral("Calculer les nombres premiers"), buttonFont);
    Button1->setAccessibleName(QStringLiteral("Calculer les nombres premiers"));
    Button5 = addButton(this, QStringLiteral("Button5"),
                        QStringLiteral("Enregistrer le contenu de la liste dans un fichier text"),
                        buttonFont);
    Button5->setAccessibleName(QStringLiteral("Enregistrer la liste dans un fichier"));

    ProgressBar1 = addProgressBar(this, QStringLiteral("ProgressBar1"),
                                  QStringLiteral("Avancement de la liste"));

    TextBox3 =
        addTextBox(this, QStringLiteral("TextBox3"), kOrdinaryBoxLimit, Qt::AlignCenter, boxFont);
    TextBox3->setAccessibleName(QStringLiteral("Nombre à tester"));
    Button2 = addButton(this, QStringLiteral("Button2"), QStringLiteral("Vérifier"), buttonFont);
    Button2->setAccessibleName(QStringLiteral("Vérifier si le nombre est premier"));
    Label1 = addLabel(this, QStringLiteral("Label1"), Qt::AlignCenter, normalFont(12, true));
    Label1->setWordWrap(true);
    setTextColor(Label1, Colors::DarkRed);
    setResultRole(Label1, QStringLiteral("Verdict"));

    chainTabOrder({TextBox1, TextBox2, Button1, Button5, ListBox1, TextBox3, Button2});
    setDefaultButton(Button1);

    connect(Button1, &QPushButton::clicked, this, &Form14::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form14::Button2_Click);
    connect(Button5, &QPushButton::clicked, this, &Form14::Button5_Click);
}

void Form14::Button1_Click() {
    runWithDescribedError(this, [this] { listPrimes(); });
}

void Form14::listPrimes() {
    // The plan is made from the raw text of the boxes, before the bar, the button or the list is
    // touched, so a refused range leaves the window as it was.
    const Primes::ListingPlan plan = Primes::planListing(TextBox1->text(), TextBox2->text());
    if (plan.overLimit) {
        showMessage(Primes::kListingLimitMessage);
        return;
    }
    // The object needs a name to live until the function ends, by return or by exception; an
    // unnamed temporary would be destroyed on this very line.
    const HeldProgress held(ProgressBar1);
    setProgress(ProgressBar1, plan.progress);
    // Disabling the focused button hands the focus on to the save button; it comes back, so
    // that Enter lists again rather than saving.
    const bool hadFocus = Button1->hasFocus();
    Button1->setEnabled(false);
    // The primes are all worked out before append is entered, so a failure in the calculation
    // leaves the earlier runs' numbers untouched.
    primes_->append(Primes::primesBetween(plan.from, plan.to));
    // The calculation is a single call with no steps in between, so the bar goes straight to its
    // maximum.
    ProgressBar1->setValue(plan.progress.maximum);
    Button1->setEnabled(true);
    // Asked for only after the button is enabled again, since a disabled widget cannot take the
    // focus. When Enter was pressed in one of the boxes, hadFocus is false and the focus stays in
    // that box.
    if (hadFocus)
        Button1->setFocus(Qt::OtherFocusReason);
}

void Form14::Button2_Click() {
    runWithDescribedError(
        this, [this] { testNumber(); }, Primes::kTestFailureFirstLine);
}

void Form14::testNumber() {
    const Primes::Verdict verdict = Primes::primality(TextBox3->text());
    // A number too large gets a message box and an early return, so Label1 keeps the verdict of
    // the previous test.
    if (verdict == Primes::Verdict::TooLarge) {
        showMessage(Primes::verdictText(verdict));
        return;
    }
    writeResult(Label1, Primes::verdictText(verdict));
    // Only a prime sends the focus back to the box; after the other verdicts it stays where it
    // was.
    if (verdict == Primes::Verdict::Prime)
        TextBox3->setFocus(Qt::OtherFocusReason);
}

void Form14::Button5_Click() {
    // Read at each click, so the file goes to the directory that is current at that moment. The
    // same string serves the save and both messages, which therefore name the folder really used.
    const QString folder = QDir::currentPath();
    if (Primes::saveListFile(folder, primes_->numbers()))
        showMessage(Primes::savedMessage(folder));
    else
        showMessage(Primes::notSavedMessage(folder));
}
