#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class QIODevice;

// The pack of formula sheets read by the shape window. Every byte is stored through a fixed
// self-inverse substitution. Before substitution the pack is a header of length values, each
// followed by "/", closed by one more "/", then the entries in the same order: the sheet's
// name in lower case (one byte per character, codes 0 to 255), "/", and the sheet's bytes. A
// length value counts the characters of the name and the bytes of the sheet.
namespace SheetContainer {

inline const QString kContainerFile = QStringLiteral("formules/Formules.rtf");
inline const QString kSheetFolder = QStringLiteral("formules");

unsigned char substituted(unsigned char byte);
QByteArray substituted(QByteArray bytes);

struct Sheet {
    QString name; // the file name without its extension
    QByteArray bytes;
};

// The pack of these sheets, in this order, substitution applied. Names are lower-cased; a name
// with a character beyond code 255 cannot be written and must be left out by the caller.
QByteArray packed(const std::vector<Sheet>& sheets);
bool isPackableName(const QString& name);

// The sheet named `name` (compared in lower case), its bytes as characters of the same codes.
// Nothing for a missing name and for a malformed pack (no closed header, a length that is not
// a number or runs past the end, an entry cut short). Reads from the current position.
std::optional<QString> findSheet(QIODevice& container, const QString& name);

// The container as the shape window reads it: a regular file of at most kMaxContainerSize
// bytes, read whole once and read again only when the file changes (another path, size or
// modification time), not at every selection. A device, a pipe or a folder in its place is no
// container.
inline constexpr qint64 kMaxContainerSize = 16 * 1024 * 1024;

class ContainerFile {
public:
    // The sheet named `name` in the container at `path`; nothing when there is no container or
    // the sheet is not found in it.
    std::optional<QString> findSheet(const QString& path, const QString& name);

private:
    QString path_; // empty until a container has been read
    qint64 size_ = -1;
    QDateTime modified_;
    std::optional<QByteArray> bytes_;
};

// The packing command: every file of `folder` whose extension is exactly ".rtf", in name order,
// the container itself left out, written to `container` through a save file so that a failed
// write leaves the former one whole. Returns false, writing nothing, when the folder does not
// exist, a sheet cannot be read, or there is no sheet at all (an empty folder must not wipe the
// sheets already packed).
bool packFolder(const QString& folder, const QString& container);

} // namespace SheetContainer
