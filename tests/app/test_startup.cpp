// Mathivo speaks French whatever the system's language, Qt's own texts included: the buttons and
// captions of the standard dialogs and the context menu of a box, in the program and in its
// driver alike.
#include "tests/support/capture.h"

#include "app/startup.h"
#include "tools/mathivo-drive/driver.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

QStringList texts(const QList<QPushButton*>& buttons) {
    QStringList found;
    for (const QPushButton* b : buttons)
        found << b->text();
    return found;
}

// First in the file: the test program itself starts without the translation, as Qt does.
TEST(ToolkitTexts, TheDriverStartsAsTheProgramDoes) {
    // Looked up in the context Qt uses for its standard button texts, once before the driver runs
    // and once after.
    const char* cancel = "Cancel";
    // Guards the order of the tests: if another one had already installed the translation, the
    // change below would prove nothing.
    ASSERT_EQ(QCoreApplication::translate("QPlatformTheme", cancel), QStringLiteral("Cancel"));
    QString printed, errors;
    QTextStream out(&printed), err(&errors);
    // The driver runs inside the test process, so a translation it installs stays in place and can
    // be seen by the next lookup. Its output goes into strings and not to the console.
    EXPECT_EQ(runDriver({QStringLiteral("Form6")}, out, err), 0);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", cancel), QStringLiteral("Annuler"));
}

class FrenchToolkit : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test's body from running, so a missing translation file
    // shows up once, by its name, and not as a row of wrong captions.
    void SetUp() override { ASSERT_TRUE(installToolkitTranslation()) << "qtbase_fr is missing"; }
};

TEST_F(FrenchToolkit, StandardButtonsReadInFrench) {
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Open |
                         QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Enregistrer"));
    EXPECT_EQ(box.button(QDialogButtonBox::Open)->text(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(box.button(QDialogButtonBox::Close)->text(), QStringLiteral("Fermer"));
}

TEST_F(FrenchToolkit, TheSaveDialogReadsInFrench) {
    QFileDialog dialog;
    // The system's own dialog has no Qt widgets inside, and the searches below would find no
    // buttons or labels.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Saving and opening label the accepting button differently; in this mode it must read
    // "&Enregistrer".
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList buttons = texts(dialog.findChildren<QPushButton*>());
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Enregistrer"))) << buttons.join(u'|').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Annuler"))) << buttons.join(u'|').toStdString();
    // Qt's own object name for the label. Should it change, the assertion stops the test before
    // the null pointer is used.
    auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral("&Nom de fichier :"));
    auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_TRUE(lookIn);
    EXPECT_EQ(lookIn->text(), QStringLiteral("Voir dans :"));
}

TEST_F(FrenchToolkit, ThePrintDialogReadsInFrench) {
    // Declared before the dialog, which keeps a pointer to it, and therefore destroyed after it.
    QPrinter printer;
    QPrintDialog dialog(&printer);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Imprimer"));
    const QStringList buttons = texts(dialog.findChildren<QPushButton*>());
    EXPECT_TRUE(buttons.contains(QStringLiteral("Im&primer"))) << buttons.join(u'|').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Annuler"))) << buttons.join(u'|').toStdString();
}

TEST_F(FrenchToolkit, ABoxContextMenuReadsInFrench) {
    QLineEdit box;
    // The caller owns the menu that Qt creates here, so the pointer deletes it, and does so before
    // the box it belongs to.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    // Qt puts the shortcut behind a tab in the caption. Only the part before it is kept:
    // "&Annuler", a tab and "Ctrl+Z" become "&Annuler".
    QStringList entries;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            entries << a->text().section(u'\t', 0, 0);
    // The extra parentheses keep the commas in the braces from being taken as separate arguments
    // of the macro.
    EXPECT_EQ(entries, (QStringList{"&Annuler", "&Rétablir", "Co&uper", "Cop&ier", "Co&ller",
                                    "Supprimer", "Tout sélectionner"}));
}

} // namespace
