/*
 * Checks the remarks window through the picture it shows: its wording, its fit to the window, and
 * that nothing in it takes the Tab key. The wording is read from the picture's XML, where the text
 * elements are found by id, while the fit is measured on the same file with Qt's SVG renderer.
 */
#include "tests/support/capture.h"

#include <QFile>
#include <QRectF>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QString kPicture = QStringLiteral(":/pictures/form3.svg");

// The text drawn inside the element with this id: its lines joined by a blank.
QString drawnText(const QString& id) {
    // Walks through the XML once and collects the text elements inside the wanted one. A file that
    // does not open, or an id that is not there, gives an empty text, which fails the comparison.
    QFile file(kPicture);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    QStringList lines;
    // Stays 0 until the id is met, then rises with each opening tag and falls with each closing
    // one. A group holding one text goes 1, 2, 1, 0, and the return to 0 ends the search.
    int depth = 0; // below the element with the id
    bool inText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (depth == 0 && xml.attributes().value(QStringLiteral("id")) != id)
                continue;
            ++depth;
            if (xml.name() == QStringLiteral("text")) {
                inText = true;
                lines << QString();
            }
        } else if (xml.isCharacters() && inText) {
            // Appended and not assigned, as the reader may deliver one line in several pieces, for
            // instance around a nested element.
            lines.last() += xml.text();
        } else if (xml.isEndElement() && depth > 0) {
            if (xml.name() == QStringLiteral("text"))
                inText = false;
            if (--depth == 0)
                break;
        }
    }
    return lines.join(u' ');
}

TEST(Form3, ThePictureShowsTheHeadingAndTheFourRemarksExactly) {
    const std::pair<const char*, const char*> expected[] = {
        {"Heading", "Les remarques"},
        {"Remark1", "Pour appeler la rubrique d'aide à tout moment, appuyer sur la touche F1."},
        {"Remark2", "Le séparateur décimal dans le logiciel est la virgule à part dans le module "
                    "opération sur les grands nombres où la, il ne faut pas utiliser de virgule."},
        {"Remark3", "Tous les angles sont à exprimer en degré sauf pour la grande calculatrice ou "
                    "le radian possible."},
        {"Remark4", "Dans le logiciel, Sqrt(X) signifie \"Racine carrée de X\"."},
    };
    for (const auto& [id, text] : expected)
        EXPECT_EQ(drawnText(QString::fromLatin1(id)), QString::fromUtf8(text)) << id;
}

TEST(Form3, TheWindowIsJustLargeEnoughForItsTexts) {
    auto window = openWindowForTest(QStringLiteral("Form3"));
    ASSERT_TRUE(window);
    QSvgRenderer renderer(kPicture);
    ASSERT_TRUE(renderer.isValid());
    // One unit of the picture equals one pixel of the window, so the distances below can be read
    // as pixels.
    EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), window->size()));
    // Leaves a border of 8 on each side, which every text must stay clear of.
    const QRectF inside = renderer.viewBoxF().adjusted(8, 8, -8, -8);
    QRectF texts;
    for (const char* id : {"Heading", "Remark1", "Remark2", "Remark3", "Remark4"}) {
        const QRectF bounds = renderer.boundsOnElement(QString::fromLatin1(id));
        ASSERT_FALSE(bounds.isEmpty()) << id;
        EXPECT_TRUE(inside.contains(bounds)) << id << " is cut by the window's edge";
        // Grows to the smallest rectangle around all five texts, from which the empty margins are
        // measured.
        texts |= bounds;
    }
    // No large empty margin to the right or below the last remark.
    EXPECT_LT(renderer.viewBoxF().right() - texts.right(), 80);
    EXPECT_LT(renderer.viewBoxF().bottom() - texts.bottom(), 50);
}

TEST(Form3, HasNothingToTypeOrPress) {
    auto window = openWindowForTest(QStringLiteral("Form3"));
    ASSERT_TRUE(window);
    // Qt's stronger focus policies contain the Tab bit too, so this test of a single bit catches
    // them as well.
    for (QWidget* w : window->findChildren<QWidget*>())
        EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << w->metaObject()->className();
}

} // namespace
