// The help as it ships: every page there, each in French on the one stylesheet, every link
// between them (and every anchor it names) resolving, and no page out of reach.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>

namespace {

// Walks the shipped help folder and checks it as a closed set of pages. read and attributeValues
// turn a page into its text and the values of one attribute, and the tests compare these with the
// list of expected pages, the common head, the links and their anchors. The link test starts at
// projet.html and follows links outward, so a page passes when some chain of links from there
// leads to it. The folder is fixed at build time by MATHIVO_DATA_DIR.
const QDir kHelp(QStringLiteral(MATHIVO_DATA_DIR "/Aide"));

QString read(const QString& page) {
    QFile file(kHelp.filePath(page));
    // A page that can't be opened comes back as an empty string, so a test that requires some text
    // in it fails on that page instead of stopping.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList attributeValues(const QString& html, const QString& attribute) {
    QStringList values;
    // Finds double-quoted values: an attribute written with single quotes, or with spaces around
    // the equals sign, yields nothing. The word boundary keeps id from matching inside a word such
    // as grid.
    const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(attribute));
    for (const auto& m : re.globalMatch(html))
        values << m.captured(1);
    return values;
}

QStringList pages() {
    return kHelp.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

TEST(HelpPages, EveryWindowHasItsPage) {
    const QStringList expected = {
        "projet.html",
        "remarques.html",
        "virgule-et-angles.html",
        "pgcd.html",
        "ppcm.html",
        "fractions.html",
        "nombres-premiers.html",
        "racines-carrees.html",
        "probabilites.html",
        "calculatrice.html",
        "grands-nombres.html",
        "thales.html",
        "reciproque-thales.html",
        "pythagore.html",
        "reciproque-pythagore.html",
        "trigonometrie.html",
        "triangle-quelconque.html",
        "formes.html",
        "repere.html",
        "apprendre.html",
        "sentrainer.html",
        "feuilles.html",
    };
    for (const QString& page : expected)
        EXPECT_TRUE(QFileInfo(kHelp.filePath(page)).isFile()) << page.toStdString();
    EXPECT_TRUE(QFileInfo(kHelp.filePath(QStringLiteral("style.css"))).isFile());
}

TEST(HelpPages, EachPageIsFrenchOnTheOneStylesheetWithAWorkedExample) {
    for (const QString& page : pages()) {
        const std::string name = page.toStdString();
        const QString html = read(page);
        EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>"))) << name;
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"fr\">"))) << name;
        EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << name;
        EXPECT_TRUE(html.contains(QStringLiteral("<link rel=\"stylesheet\" href=\"style.css\">")))
            << name;
        EXPECT_FALSE(html.contains(QStringLiteral("<style"))) << name << ": a style of its own";
        EXPECT_FALSE(html.contains(QStringLiteral(".chm"))) << name;
        // The home page is the one page excused from showing a worked example.
        if (page != QStringLiteral("projet.html")) {
            EXPECT_TRUE(html.contains(QStringLiteral("<b>Exemple"))) << name;
        }
    }
}

TEST(HelpPages, EveryLinkResolvesAndEveryPageIsReachable) {
    // Filled for every page before the walk starts, because a link may name an anchor in a page
    // the walk has not read yet.
    std::map<QString, QSet<QString>> anchors; // page: its ids and names
    for (const QString& page : pages()) {
        const QString html = read(page);
        for (const QString& id : attributeValues(html, QStringLiteral("id")) +
                                     attributeValues(html, QStringLiteral("name")))
            anchors[page].insert(id);
    }
    // A page enters reached when it is queued, not when it is read, so pages that link to each
    // other are queued once and the loop ends.
    QSet<QString> reached{QStringLiteral("projet.html")};
    QStringList toVisit{QStringLiteral("projet.html")};
    while (!toVisit.isEmpty()) {
        const QString page = toVisit.takeFirst();
        const QString html = read(page);
        for (const QString& link : attributeValues(html, QStringLiteral("href")) +
                                       attributeValues(html, QStringLiteral("src"))) {
            const std::string where = page.toStdString() + " -> " + link.toStdString();
            const QUrl url(link);
            ASSERT_TRUE(url.isRelative()) << where << ": the help stays in its folder";
            // A link such as #copier has an empty path and points into the page that holds it.
            const QString target = url.path().isEmpty() ? page : url.path();
            ASSERT_FALSE(target.contains(u'/')) << where;
            ASSERT_TRUE(QFileInfo(kHelp.filePath(target)).isFile()) << where;
            if (url.hasFragment()) {
                EXPECT_TRUE(anchors[target].contains(url.fragment())) << where;
            }
            // A target that isn't a page, such as style.css, must exist but isn't searched for
            // further links.
            if (target.endsWith(QStringLiteral(".html")) && !reached.contains(target)) {
                reached.insert(target);
                toVisit << target;
            }
        }
    }
    for (const QString& page : pages())
        EXPECT_TRUE(reached.contains(page)) << page.toStdString() << " is linked from nowhere";
}

TEST(HelpPages, TheHomePageAndEveryWindowsPageLeadToStepByStepZoomAndCopy) {
    for (const QString& page : pages()) {
        // These five pages are excused from linking to apprendre.html; a new page falls under the
        // rule unless it is added here.
        if (page == QStringLiteral("apprendre.html") || page == QStringLiteral("remarques.html") ||
            page == QStringLiteral("sentrainer.html") || page == QStringLiteral("feuilles.html") ||
            page == QStringLiteral("virgule-et-angles.html"))
            continue;
        EXPECT_TRUE(attributeValues(read(page), QStringLiteral("href"))
                        .contains(QStringLiteral("apprendre.html")))
            << page.toStdString();
    }
    const QString learning = read(QStringLiteral("apprendre.html"));
    for (const char* anchor : {"pas-a-pas", "agrandir", "copier"})
        EXPECT_TRUE(attributeValues(learning, QStringLiteral("id")).contains(QLatin1String(anchor)))
            << anchor;
}

} // namespace
