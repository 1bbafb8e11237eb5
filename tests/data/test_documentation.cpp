#include "app/sheetcommand.h"
#include "app/sheetsettings.h"
#include "app/sheetwindownames.h"
#include "common/publisher.h"
#include "exercises/exercisemode.h"
#include "toolkit/help.h"
#include "toolkit/stepbystep.h"
#include "toolkit/zoom.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString sourceFile(const char* relative) {
    QFile file(QStringLiteral(MATHIVO_DATA_DIR "/../") + QString::fromLatin1(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return QString::fromUtf8(file.readAll());
}

// "View/Zoom" is the key Zoom of section [View]; a key without a section is in [General].
std::pair<QString, QString> sectionAndName(const QString& key) {
    const qsizetype slash = key.indexOf(u'/');
    return slash < 0 ? std::pair{QStringLiteral("General"), key}
                     : std::pair{key.left(slash), key.mid(slash + 1)};
}

// Every key the program reads is named, with its section, by the README and both manual pages.
TEST(Documentation, NamesEverySettingWithItsSection) {
    const QString keys[] = {kHelpNamespaceKey,
                            kContactKey,
                            kWebSiteKey,
                            Zoom::kSettingKey,
                            StepByStep::kSettingKey,
                            ExerciseMode::kLevelKey,
                            kSheetWindowsKey,
                            kSheetVersionsKey,
                            kSheetTitleKey,
                            kSheetClassKey};
    for (const char* document : {"README.md", "packaging/mathivo.1", "packaging/mathivo.fr.1"}) {
        // Roff escapes the key's dots and hyphens in places: compare plain words.
        const QString text = sourceFile(document).remove(QStringLiteral("\\f")).remove(u'\\');
        for (const QString& key : keys) {
            const auto [section, name] = sectionAndName(key);
            EXPECT_TRUE(text.contains(name)) << document << ": " << name.toStdString();
            EXPECT_TRUE(text.contains(u'[' + section + u']'))
                << document << ": " << section.toStdString();
        }
    }
}

// The options `mathivo --help` lists, and the windows' names on the command line, are in the
// README and both manual pages.
TEST(Documentation, NamesEveryOptionOfTheCommandLine) {
    const QString help = commandLineHelp();
    static const QRegularExpression option(QStringLiteral(R"(--[a-z]+)"));
    QStringList options;
    for (const QRegularExpressionMatch& m : option.globalMatch(help))
        options << m.captured();
    options.removeDuplicates();
    EXPECT_GE(options.size(), 8);
    for (const char* document : {"README.md", "packaging/mathivo.1", "packaging/mathivo.fr.1"}) {
        const QString text = sourceFile(document).remove(QStringLiteral("\\f")).remove(u'\\');
        for (const QString& name : options + sheetWindowNames())
            EXPECT_TRUE(text.contains(name)) << document << ": " << name.toStdString();
    }
}

// The README's list of the driver's actions holds every action the driver's usage offers.
TEST(Documentation, TheReadmeListsEveryActionOfTheDriver) {
    // The usage text, its string literals joined.
    const QString usage = sourceFile("tools/mathivo-drive/driver.cpp")
                              .remove(QRegularExpression(QStringLiteral(R"("\s*")")));
    const qsizetype start = usage.indexOf(QStringLiteral("usage: mathivo-drive WINDOW ["));
    ASSERT_GE(start, 0);
    const QString listed = usage.mid(start, usage.indexOf(u']', start) - start);
    static const QRegularExpression action(QStringLiteral(R"((?:\[|\| )([a-z]+))"));
    const QString readme = sourceFile("README.md");
    int actions = 0;
    for (const QRegularExpressionMatch& m : action.globalMatch(listed)) {
        ++actions;
        const QString name = m.captured(1);
        EXPECT_TRUE(readme.contains(u'`' + name + u'`') || readme.contains(u'`' + name + u' '))
            << name.toStdString();
    }
    EXPECT_GE(actions, 12);
}

} // namespace
