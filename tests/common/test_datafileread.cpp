/*
 * Checks readDataFile, which takes a path and a byte limit and answers with the bytes together
 * with a problem code. The fixture gives each test its own temporary folder; the tests put files,
 * links, pipes or folders there and then read them back by path. One test covers the size limit,
 * the other what counts as missing.
 */
#include "common/datafileread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class ReadDataFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    // The QFile closes when it goes out of scope, so the bytes are on disk before a test reads
    // them. A failed ASSERT leaves only this helper, not the calling test.
    void write(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir folder;
};

TEST_F(ReadDataFile, ARegularFileIsReadUpToItsLimit) {
    write("ten", "0123456789");
    write("empty", "");
    const DataFileBytes atLimit = readDataFile(path("ten"), 10);
    EXPECT_TRUE(atLimit.ok());
    EXPECT_EQ(atLimit.bytes, "0123456789");
    // The limit is inclusive: ten bytes pass at 10 and fail at 9, and then no partial content
    // comes back.
    EXPECT_EQ(readDataFile(path("ten"), 9).problem, DataFileProblem::TooLarge);
    EXPECT_TRUE(readDataFile(path("ten"), 9).bytes.isEmpty());
    EXPECT_TRUE(readDataFile(path("empty"), 10).ok());
}

// Whatever stands in the file's place that is not a regular file reads as missing, at once:
// a pipe without a writer would block, a device never end.
TEST_F(ReadDataFile, AnythingButARegularFileReadsAsMissing) {
    const struct {
        const char* kind;
        std::function<bool(const QString&)> make;
    } rows[] = {
        {"absent", [](const QString&) { return true; }},
        {"absent folder", [](const QString&) { return true; }},
        {"symlink to /dev/zero",
         [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
        {"dangling symlink",
         [](const QString& p) { return QFile::link(QStringLiteral("/nonexistent"), p); }},
        {"pipe without writer",
         [](const QString& p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"folder", [](const QString& p) { return QDir().mkdir(p); }},
    };
    // Numbers each row's path, so what one row leaves behind cannot collide with the next.
    int n = 0;
    for (const auto& row : rows) {
        QString file = folder.filePath(QString::number(n++));
        // The parent folder is never created, so here the path fails one level higher than in the
        // "absent" row.
        if (QByteArray(row.kind) == "absent folder")
            file += QStringLiteral("/factoriel.txt");
        ASSERT_TRUE(row.make(file)) << row.kind;
        EXPECT_EQ(readDataFile(file, 64 * 1024).problem, DataFileProblem::Missing) << row.kind;
    }
    EXPECT_EQ(readDataFile(QStringLiteral("/dev/zero"), 64 * 1024).problem,
              DataFileProblem::Missing);
}

} // namespace
