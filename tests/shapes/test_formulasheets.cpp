// The program's own formula sheets, packed at build time and read in the shape window's sheet
// box: each formula on one line at the box's width, and a text that speaks to the pupil.
#include "tests/support/windowtest.h"

#include <QAbstractTextDocumentLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

constexpr int kParallelogramme = 11;

class FormulaSheets : public WindowTest {
protected:
    FormulaSheets() : WindowTest(QStringLiteral("Form2")) {}

    QListWidget* list(int n) {
        return control<QListWidget>(window.get(), QStringLiteral("ListBox%1").arg(n));
    }
    QTextDocument* sheet() {
        return control<QTextEdit>(window.get(), QStringLiteral("RichTextBox1"))->document();
    }
    QString heading() { return sheet()->firstBlock().text(); }

    // Every figure in turn, with its sheet in the box.
    template <typename Check> void forEachFigure(Check check) {
        for (int n = 1; n <= 2; ++n)
            for (int row = 0; row < list(n)->count(); ++row) {
                if (list(n)->item(row)->text().isEmpty())
                    continue; // a separator
                list(n)->setCurrentRow(row);
                check();
            }
    }
};

// A formula is a paragraph that starts with a tab.
TEST_F(FormulaSheets, NoFormulaBreaksAtTheWidthOfTheBox) {
    forEachFigure([this] {
        QTextDocument* doc = sheet();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            if (!block.text().startsWith(u'\t'))
                continue;
            doc->documentLayout()->blockBoundingRect(block); // lays the block out
            EXPECT_EQ(block.layout()->lineCount(), 1)
                << heading().toStdString() << ":" << block.text().toStdString();
        }
    });
}

TEST_F(FormulaSheets, StateTheFormulasWithoutCorrectingThem) {
    const char* const corrections[] = {"corrigée", "et non", "programme", "inconnu"};
    forEachFigure([&] {
        const QString text = sheet()->toPlainText();
        for (const char* word : corrections)
            EXPECT_FALSE(text.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
                << heading().toStdString() << ": " << word;
    });
}

// The picture and the computation use a height and a base: no side c appears.
TEST_F(FormulaSheets, TheParallelogramSheetKnowsOnlyItsHeightAndBase) {
    list(1)->setCurrentRow(kParallelogramme);
    // The plain text gives unbreakable spaces as spaces.
    const QString text = sheet()->toPlainText();
    EXPECT_EQ(heading(), QStringLiteral("Le parallélogramme"));
    EXPECT_TRUE(text.contains(QStringLiteral("a : la hauteur")));
    EXPECT_TRUE(text.contains(QStringLiteral("b : la base")));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(?<![\\p{L}'])c(?![\\p{L}'])"))))
        << text.toStdString();
    // Why a and b do not give the perimeter, as a fact of geometry.
    EXPECT_TRUE(text.contains(QStringLiteral("pas le même périmètre"))) << text.toStdString();
}

} // namespace
