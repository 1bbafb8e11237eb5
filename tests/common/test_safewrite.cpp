#include "common/safewrite.h"
#include "tests/support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class SafeWriteTest : public ::testing::Test {
protected:
    SafeWriteTest() {
        target = folder.filePath(QStringLiteral("solution.pdf"));
        writeFile(target, "old");
    }
    // Nothing but the target is left in the folder.
    QStringList leftovers() const {
        QStringList names =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("solution.pdf"));
        return names;
    }
    QTemporaryDir folder;
    QString target;
};

const QByteArray kBig(256 * 1024, 'x');

TEST_F(SafeWriteTest, AWholeWriteReplacesTheFile) {
    EXPECT_EQ(writeSafely(target, [](QIODevice& d) { return d.write("new") == 3; }), std::nullopt);
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

TEST_F(SafeWriteTest, AFullDiskKeepsTheOldFile) {
    std::optional<QString> failure;
    {
        const FileSizeLimit disk(4096);
        failure = writeSafely(target, [](QIODevice& d) {
            d.write(kBig);
            return true; // the writer saw nothing wrong: the loss shows only at the flush
        });
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, QStringLiteral("l'écriture sur le disque a échoué"));
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

TEST_F(SafeWriteTest, AWriterThatGivesUpKeepsTheOldFile) {
    const auto failure = writeSafely(target, [](QIODevice& d) {
        d.write("half a docu");
        return false;
    });
    EXPECT_EQ(failure, QStringLiteral("le document n'a pas pu être produit"));
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(SafeWriteTest, TargetsThatCannotBeWrittenAreRefusedWithTheirReason) {
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString missing = folder.filePath(QStringLiteral("absent"));
    const struct {
        QString path;
        QString reason;
    } rows[] = {
        {folder.path(), QStringLiteral("c'est un dossier")},
        {pipe, QStringLiteral("ce n'est pas un fichier ordinaire")},
        {missing + QStringLiteral("/x.pdf"),
         QStringLiteral("le dossier ") + missing + QStringLiteral(" n'existe pas")},
    };
    for (const auto& row : rows) {
        bool called = false;
        const auto failure = writeSafely(row.path, [&](QIODevice&) { return called = true; });
        EXPECT_EQ(failure, row.reason) << row.path.toStdString();
        EXPECT_FALSE(called);
    }
    QFileInfo stillPipe(pipe);
    EXPECT_FALSE(stillPipe.isFile());
}

TEST(NotWrittenMessage, NamesTheFileAndTheReason) {
    EXPECT_EQ(notWrittenMessage(QStringLiteral("/home/élève/pgcd.pdf"),
                                QStringLiteral("le disque est plein")),
              QStringLiteral("Le fichier /home/élève/pgcd.pdf n'a pas pu être écrit : le disque "
                             "est plein."));
}

} // namespace
