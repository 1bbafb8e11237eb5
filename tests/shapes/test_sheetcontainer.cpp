// The pack of formula sheets: what the packing writes, what the reader finds, and malformed packs.
#include "shapes/catalogue.h"
#include "shapes/sheetcontainer.h"
#include "tests/support/filesizelimit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using SheetContainer::findSheet;
using SheetContainer::packed;
using SheetContainer::substituted;

// QBuffer works on a byte array it may write to, hence the copy, declared first so that it
// outlives the buffer that reads it. The result is nullopt when no entry has the name, and an
// empty string when the sheet is there without text.
std::optional<QString> find(const QByteArray& container, const QString& name) {
    QByteArray bytes = container;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return findSheet(buffer, name);
}

// ASSERT_TRUE returns from this helper alone, so the calling test goes on even when the file could
// not be opened. An existing file is truncated, and it is closed when f is destroyed on return.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so compare the result with bytes that are not
// empty.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SheetContainer, SubstitutionIsItsOwnInverseAndHidesTheText) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(substituted(substituted((unsigned char)byte)), byte) << byte;
    EXPECT_NE(substituted(QByteArray("1cercle/abc")), QByteArray("1cercle/abc"));
}

TEST(SheetContainer, OneThreeByteSheetPacksIntoFifteenCharacters) {
    // The head lists the entry lengths, each followed by a slash, and an empty length closes it. A
    // length counts the name and the text but not the slash between them: 7 + 3 = 10.
    EXPECT_EQ(substituted(packed({{QStringLiteral("1cercle"), "abc"}})), "10//1cercle/abc");
}

TEST(SheetContainer, NamesArePackedInLowerCaseOneBytePerCharacter) {
    // The é becomes the single Latin-1 byte E9, so the first length is 6 + 1 = 7. The second sheet
    // has no text: its length is 1 and its entry still ends with the slash.
    EXPECT_EQ(substituted(packed({{QStringLiteral("8Carré"), "x"}, {QStringLiteral("B"), ""}})),
              QByteArray("7/1//8carr\xe9/xb/"));
}

TEST(SheetContainer, EverySheetIsFoundByItsNameWhateverItsLetterCase) {
    // The text holds a slash of its own, so only the first slash of an entry may end the name.
    const QByteArray rtf = "{\\rtf1 \\'e9/\\u960?}";
    const QByteArray container =
        packed({{QStringLiteral("1cercle"), "abc"},
                {QStringLiteral("8carré"), rtf},
                {QStringLiteral("empty"), ""},
                {QStringLiteral("24dodécaèdre"), QByteArray("\xff\x00/", 3)}});
    EXPECT_EQ(find(container, QStringLiteral("1cercle")), QStringLiteral("abc"));
    EXPECT_EQ(find(container, QStringLiteral("8CARRÉ")), QString::fromLatin1(rtf));
    // An optional without a value does not equal a QString, so this also tells an empty sheet from
    // a missing one.
    EXPECT_EQ(find(container, QStringLiteral("empty")), QString());
    // The size is passed because the text holds a zero byte, at which a plain C string would end.
    EXPECT_EQ(find(container, QStringLiteral("24dodécaèdre")), QString::fromLatin1("\xff\x00/", 3));
    EXPECT_EQ(find(container, QStringLiteral("2ellipse")), std::nullopt);
    // The beginning of a packed name is no match.
    EXPECT_EQ(find(container, QStringLiteral("1cerc")), std::nullopt);
}

struct Malformed {
    const char* name;
    const char* before; // the pack before substitution
};

// GoogleTest finds this function through the namespace of Malformed, so the two stay together.
// Without it a failure would print the raw bytes of the two pointers.
void PrintTo(const Malformed& m, std::ostream* os) {
    *os << m.name;
}

class MalformedPacks : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedPacks, EndTheReadingWithNothingFound) {
    EXPECT_EQ(find(substituted(QByteArray(GetParam().before)), QStringLiteral("1cercle")),
              std::nullopt);
}

// Several cases bend one part of the valid 10//1cercle/abc. A length of 11 asks for 12 bytes,
// slash included, where 11 remain; 3 is less than the 7 characters of the name; twenty nines
// overflow 64 bits. In 5/10//ab/ the first entry is cut short, so the second is never reached. The
// case names become part of the test names, which must be unique and take only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Packs, MalformedPacks,
    ::testing::Values(Malformed{"vide", ""}, Malformed{"sans_double_barre", "10/1cercle/abc"},
                      Malformed{"barre_seule", "/"}, Malformed{"longueur_vide", "//1cercle/abc"},
                      Malformed{"longueur_non_numerique", "1x//1cercle/abc"},
                      Malformed{"longueur_signee", "-10//1cercle/abc"},
                      Malformed{"longueur_demesuree", "99999999999999999999//1cercle/abc"},
                      Malformed{"longueur_au_dela_de_la_fin", "11//1cercle/abc"},
                      Malformed{"nom_plus_long_que_l_entree", "3//1cercle/abc"},
                      Malformed{"entree_coupee_dans_le_nom", "10//1cer"},
                      Malformed{"entree_precedente_coupee", "5/10//ab/"}),
    [](const auto& info) { return std::string(info.param.name); });

// Noise is given up at its first byte that cannot continue a length value, not read to its end.
TEST(SheetContainer, ReadingStopsAtTheFirstByteThatIsNoLengthValue) {
    // The x is the fifth byte, so the position must be 5. Digits alone never show such a byte, so
    // there the reader has to give up on the length itself, after 16 bytes.
    QByteArray noise = substituted(QByteArray("12/3x") + QByteArray(1 << 20, '7'));
    QBuffer buffer(&noise);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(findSheet(buffer, QStringLiteral("1cercle")), std::nullopt);
    EXPECT_EQ(buffer.pos(), 5);
    QByteArray digits = substituted(QByteArray(1 << 20, '7'));
    QBuffer endless(&digits);
    endless.open(QIODevice::ReadOnly);
    EXPECT_EQ(findSheet(endless, QStringLiteral("1cercle")), std::nullopt);
    EXPECT_EQ(endless.pos(), 16);
}

// GoogleTest builds a new fixture for each test, so container starts without anything read before.
class ContainerFileTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("Formules.rtf")); }
    QTemporaryDir folder;
    SheetContainer::ContainerFile container;
};

TEST_F(ContainerFileTest, OnlyARegularFileOfSaneSizeIsAContainer) {
    const QString name = QStringLiteral("1cercle");
    EXPECT_EQ(container.findSheet(path(), name), std::nullopt);
    // Opening a pipe waits for a writer and /dev/zero has no end, so a reader that did not look at
    // the kind of file first would hang here instead of failing an expectation.
    const struct {
        const char* kind;
        std::function<bool(const QString&)> make;
    } rows[] = {
        {"symlink to /dev/zero",
         [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
        {"pipe without writer",
         [](const QString& p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"folder", [](const QString& p) { return QDir().mkdir(p); }},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(row.make(path())) << row.kind;
        EXPECT_EQ(container.findSheet(path(), name), std::nullopt) << row.kind;
        // remove() takes away the link or the pipe, rmdir() the folder. The path must be free
        // again for the next row and for the writes below.
        QFile::remove(path());
        QDir().rmdir(path());
    }
    // The file starts with a valid pack that holds the sheet, so it is the size, 15 bytes over the
    // limit, that must stop the search.
    writeFile(path(), packed({{name, "abc"}}) + QByteArray(SheetContainer::kMaxContainerSize, 'x'));
    EXPECT_EQ(container.findSheet(path(), name), std::nullopt);
    writeFile(path(), packed({{name, "abc"}}));
    EXPECT_EQ(container.findSheet(path(), name), QStringLiteral("abc"));
}

TEST_F(ContainerFileTest, TheFileIsReadAgainOnlyWhenItChanges) {
    const QString name = QStringLiteral("1cercle");
    writeFile(path(), packed({{name, "abc"}}));
    ASSERT_EQ(container.findSheet(path(), name), QStringLiteral("abc"));
    const QDateTime modified = QFileInfo(path()).lastModified();
    // The same size and time: the sheets read before are kept.
    writeFile(path(), packed({{name, "xyz"}}));
    // ReadWrite keeps the content, which WriteOnly alone would truncate; setFileTime needs the
    // file open.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(container.findSheet(path(), name), QStringLiteral("abc"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified.addSecs(1), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(container.findSheet(path(), name), QStringLiteral("xyz"));
    // This pack has 18 characters instead of 15, so the size changes too.
    writeFile(path(), packed({{name, "longer"}}));
    EXPECT_EQ(container.findSheet(path(), name), QStringLiteral("longer"));
}

TEST(SheetContainer, ALaterEntryIsReachedPastTheEarlierOnes) {
    // The lengths are 8 + 3 = 11 and 7 + 3 = 10. The second entry starts 12 bytes after the first,
    // because the slash behind the name is not counted.
    EXPECT_EQ(
        find(substituted(QByteArray("11/10//2ellipse/xyz1cercle/abc")), QStringLiteral("1cercle")),
        QStringLiteral("abc"));
}

class PackingCommand : public ::testing::Test {
protected:
    // Only the paths are set here; the folder does not exist until a test makes it. The container
    // lies inside that folder and ends in .rtf like the sheets.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("formules"));
        container = QDir(folder).filePath(QStringLiteral("Formules.rtf"));
    }
    QTemporaryDir dir;
    QString folder;
    QString container;
};

TEST_F(PackingCommand, PacksTheLowerCaseRtfFilesInNameOrderAndNotItself) {
    ASSERT_TRUE(QDir().mkpath(folder));
    // Written against the name order, so that the pack shows the sorting. The letter π has no
    // Latin-1 byte, so its file cannot be named in a pack.
    writeFile(QDir(folder).filePath(QStringLiteral("2ellipse.rtf")), "de");
    writeFile(QDir(folder).filePath(QStringLiteral("1cercle.rtf")), "abc");
    writeFile(QDir(folder).filePath(QStringLiteral("Notes.RTF")), "no");
    writeFile(QDir(folder).filePath(QStringLiteral("lisez-moi.txt")), "no");
    writeFile(QDir(folder).filePath(QStringLiteral("\u03C0.rtf")), "no");
    writeFile(container, "old");
    ASSERT_TRUE(SheetContainer::packFolder(folder, container));
    EXPECT_EQ(substituted(readFile(container)), "10/10//1cercle/abc2ellipse/de");
    // Packing again leaves the container out of its own pack.
    ASSERT_TRUE(SheetContainer::packFolder(folder, container));
    EXPECT_EQ(substituted(readFile(container)), "10/10//1cercle/abc2ellipse/de");
}

TEST_F(PackingCommand, WithoutTheFolderNothingIsWritten) {
    EXPECT_FALSE(SheetContainer::packFolder(folder, container));
    EXPECT_FALSE(QFile::exists(container));
}

// A folder holding no sheet would otherwise replace every packed sheet by an empty pack.
TEST_F(PackingCommand, AFolderWithoutSheetsLeavesTheContainerAsItWas) {
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(container, packed({{QStringLiteral("1cercle"), "abc"}}));
    EXPECT_FALSE(SheetContainer::packFolder(folder, container));
    EXPECT_EQ(readFile(container), packed({{QStringLiteral("1cercle"), "abc"}}));
}

// A disk that fills up while packing keeps the earlier container whole.
TEST_F(PackingCommand, AFullDiskLeavesTheContainerAsItWas) {
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(QDir(folder).filePath(QStringLiteral("1cercle.rtf")), QByteArray(200, 'x'));
    writeFile(container, packed({{QStringLiteral("1cercle"), "abc"}}));
    bool packedNow = true;
    {
        // The new pack would take 213 bytes: 5 for the head, 8 for the name and its slash, 200 of
        // text. The block ends the limit before the results are checked.
        const FileSizeLimit disk(64);
        packedNow = SheetContainer::packFolder(folder, container);
    }
    EXPECT_FALSE(packedNow);
    EXPECT_EQ(readFile(container), packed({{QStringLiteral("1cercle"), "abc"}}));
}

// The container the build lays beside the program: every sheet of the data folder, and one for
// every figure of the catalogue.
TEST(BuiltContainer, HoldsEverySheetOfTheDataFolderAndOneForEveryFigure) {
    const QDir sheets(QStringLiteral(MATHIVO_DATA_DIR "/formules"));
    const QStringList files = sheets.entryList({QStringLiteral("*.rtf")}, QDir::Files);
    // With an empty list the loop below would pass without comparing anything.
    ASSERT_FALSE(files.isEmpty()) << "no formula sheet in " << sheets.path().toStdString();
    QFile built(QStringLiteral(MATHIVO_BUILT_CONTAINER));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << "no container at " MATHIVO_BUILT_CONTAINER;
    const QByteArray container = built.readAll();
    for (const QString& file : files) {
        QFile sheet(sheets.filePath(file));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        // The file name without its suffix is the name in the pack, and the text is compared as
        // Latin-1, one character for each byte.
        EXPECT_EQ(find(container, QFileInfo(file).completeBaseName()),
                  QString::fromLatin1(sheet.readAll()))
            << file.toStdString();
    }
    for (FigureList list : {FigureList::Plane, FigureList::Solid})
        for (const Figure& f : Catalogue::entries(list))
            if (!f.isSeparator()) {
                EXPECT_NE(find(container, f.sheet), std::nullopt) << f.sheet.toStdString();
            }
}

} // namespace
