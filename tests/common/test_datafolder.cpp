/*
 * Checks how the data folder is derived from the binary's folder, and how data file names are then
 * resolved against the folder chosen. The first test builds small install layouts in a temporary
 * folder; the second sets the process-wide folder and asks for paths.
 */
#include "common/datafolder.h"

#include "tests/support/currentfolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DataFolder, BesideTheBinaryInABuildAndUnderShareOnceInstalled) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("build/bin")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("prefix/bin")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("prefix/share/mathivo")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("other/bin")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("other/share/autre")));

    const std::pair<const char*, const char*> rows[] = {
        {"build/bin", "build/bin"},
        {"prefix/bin", "prefix/share/mathivo"},
        {"prefix/bin/", "prefix/share/mathivo"},
        {"other/bin", "other/bin"}, // a share folder of other programs is not ours
    };
    // Both sides are built from the same root, so the comparison is of full paths; the row with a
    // trailing slash must give the same answer as the one without.
    for (const auto& [binary, data] : rows)
        EXPECT_EQ(dataFolderBeside(top.filePath(QString::fromLatin1(binary))),
                  top.filePath(QString::fromLatin1(data)))
            << binary;
}

TEST(DataFolder, FilesAreFoundInTheChosenFolderWhateverTheCurrentOne) {
    setDataFolder(QStringLiteral("/opt/mathivo/share/mathivo"));
    EXPECT_EQ(dataFile(QStringLiteral("formules/Formules.rtf")),
              QStringLiteral("/opt/mathivo/share/mathivo/formules/Formules.rtf"));
    {
        const ScopedCurrentFolder inTemp(QDir::tempPath());
        EXPECT_EQ(dataFile(QStringLiteral("factoriel.txt")),
                  QStringLiteral("/opt/mathivo/share/mathivo/factoriel.txt"));
    }
    // The choice outlives the test, so it is cleared for whatever runs next in this process.
    setDataFolder(QString());
}

} // namespace
