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
    const WriteOutcome outcome =
        writeSafely(target, [](QIODevice& d) { return d.write("new") == 3; });
    EXPECT_TRUE(outcome);
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.reason, QString());
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

TEST_F(SafeWriteTest, AFullDiskKeepsTheOldFile) {
    WriteOutcome failure;
    {
        const FileSizeLimit disk(4096);
        failure = writeSafely(target, [](QIODevice& d) {
            d.write(kBig);
            return true; // the writer saw nothing wrong: the loss shows only at the flush
        });
    }
    ASSERT_FALSE(failure);
    EXPECT_EQ(failure.reason, QStringLiteral("l'écriture sur le disque a échoué"));
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

TEST_F(SafeWriteTest, AWriterThatGivesUpKeepsTheOldFile) {
    const auto failure = writeSafely(target, [](QIODevice& d) {
        d.write("half a docu");
        return false;
    });
    EXPECT_FALSE(failure);
    EXPECT_EQ(failure.reason, QStringLiteral("le document n'a pas pu être produit"));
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
        EXPECT_FALSE(failure.written) << row.path.toStdString();
        EXPECT_EQ(failure.reason, row.reason) << row.path.toStdString();
        EXPECT_FALSE(called);
    }
    QFileInfo stillPipe(pipe);
    EXPECT_FALSE(stillPipe.isFile());
}

// A name longer than the file system takes is said so, and nothing is left behind.
TEST_F(SafeWriteTest, ATooLongNameIsSaidSo) {
    for (int length : {256, 300}) {
        const QString name = QString(length - 4, u'a') + QStringLiteral(".pdf");
        const WriteOutcome outcome =
            writeSafely(folder.filePath(name), [](QIODevice& d) { return d.write("new") == 3; });
        EXPECT_FALSE(outcome) << length;
        EXPECT_EQ(outcome.reason, QStringLiteral("le nom du fichier est trop long")) << length;
    }
    // The longest name the file system takes is written.
    const QString longest = QString(251, u'b') + QStringLiteral(".pdf");
    EXPECT_TRUE(
        writeSafely(folder.filePath(longest), [](QIODevice& d) { return d.write("x") == 1; }));
    EXPECT_EQ(leftovers(), QStringList{longest});
}

// A symbolic link is written through: the link stays, its target gets the new content.
TEST_F(SafeWriteTest, ALinkIsWrittenThroughToItsTarget) {
    const QDir top(folder.path());
    ASSERT_TRUE(top.mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("solution.pdf"), top.filePath(QStringLiteral("link.pdf"))));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("../link.pdf"), top.filePath(QStringLiteral("sub/chain.pdf"))));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("sub/new.pdf"), top.filePath(QStringLiteral("dangling.pdf"))));
    const struct {
        const char* link;
        const char* target;
    } rows[] = {{"link.pdf", "solution.pdf"},
                {"sub/chain.pdf", "solution.pdf"},
                {"dangling.pdf", "sub/new.pdf"}};
    int n = 0;
    for (const auto& row : rows) {
        const QByteArray content = "content " + QByteArray::number(++n);
        const QString link = top.filePath(QString::fromLatin1(row.link));
        EXPECT_TRUE(writeSafely(link, [&](QIODevice& d) {
            return d.write(content) == content.size();
        })) << row.link;
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << row.link;
        EXPECT_EQ(contentOf(top.filePath(QString::fromLatin1(row.target))), content) << row.link;
    }
}

// A link that leads to no file (a loop) or into a missing folder is refused, and stays a link.
TEST_F(SafeWriteTest, ALinkThatLeadsNowhereIsRefused) {
    const QDir top(folder.path());
    const QString first = top.filePath(QStringLiteral("a.pdf")),
                  second = top.filePath(QStringLiteral("b.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("b.pdf"), first));
    ASSERT_TRUE(QFile::link(QStringLiteral("a.pdf"), second));
    const QString intoNothing = top.filePath(QStringLiteral("lost.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("absent/x.pdf"), intoNothing));
    const struct {
        QString path;
        QString reason;
    } rows[] = {
        {first, QStringLiteral("le lien symbolique ne mène à aucun fichier")},
        {intoNothing, QStringLiteral("le dossier ") + top.filePath(QStringLiteral("absent")) +
                          QStringLiteral(" n'existe pas")},
    };
    for (const auto& row : rows) {
        bool called = false;
        const WriteOutcome outcome =
            writeSafely(row.path, [&](QIODevice&) { return called = true; });
        EXPECT_FALSE(outcome) << row.path.toStdString();
        EXPECT_EQ(outcome.reason, row.reason) << row.path.toStdString();
        EXPECT_FALSE(called);
        EXPECT_TRUE(QFileInfo(row.path).isSymLink()) << row.path.toStdString();
    }
}

TEST(NotWrittenMessage, NamesTheFileAndTheReason) {
    EXPECT_EQ(notWrittenMessage(QStringLiteral("/home/élève/pgcd.pdf"),
                                QStringLiteral("le disque est plein")),
              QStringLiteral("Le fichier /home/élève/pgcd.pdf n'a pas pu être écrit : le disque "
                             "est plein."));
}

} // namespace
