#include "shapes/sheetcontainer.h"

#include "common/datafileread.h"
#include "common/safewrite.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace SheetContainer {

namespace {

constexpr char kSlash = '/';
// A length value of more digits than this cannot describe a file the program would read.
constexpr int kMaxLengthDigits = 15;

// Reads one byte and undoes the substitution; false at the end.
bool readByte(QIODevice& device, char& byte) {
    if (!device.getChar(&byte))
        return false;
    byte = char(substituted(static_cast<unsigned char>(byte)));
    return true;
}

// The header: the length values, or nothing when it is malformed. Reading stops at the first
// byte that cannot continue a length value, so a file that is no pack is given up at once.
std::optional<std::vector<qint64>> readHeader(QIODevice& device) {
    std::vector<qint64> lengths;
    qint64 value = 0;
    int digits = 0;
    char byte = 0;
    while (readByte(device, byte)) {
        if (byte >= '0' && byte <= '9') {
            if (++digits > kMaxLengthDigits)
                return std::nullopt;
            value = value * 10 + (byte - '0');
        } else if (byte != kSlash) {
            return std::nullopt;
        } else if (digits > 0) {
            lengths.push_back(value);
            value = 0;
            digits = 0;
        } else {
            // An empty length value closes the header after at least one, and is no length
            // value before.
            if (lengths.empty())
                return std::nullopt;
            return lengths;
        }
    }
    return std::nullopt;
}

// The name of the next entry, up to its "/"; nothing when the entry is cut short or its name is
// longer than the whole entry.
std::optional<QString> readName(QIODevice& device, qint64 length) {
    QString name;
    char byte = 0;
    while (readByte(device, byte)) {
        if (byte == kSlash)
            return name;
        if (name.size() >= length)
            return std::nullopt;
        name.append(QChar(static_cast<unsigned char>(byte)));
    }
    return std::nullopt;
}

} // namespace

unsigned char substituted(unsigned char byte) {
    return byte ^ 0x5A;
}

QByteArray substituted(QByteArray bytes) {
    for (char& byte : bytes)
        byte = char(substituted(static_cast<unsigned char>(byte)));
    return bytes;
}

bool isPackableName(const QString& name) {
    for (QChar c : name.toLower())
        if (c.unicode() > 255)
            return false;
    return true;
}

QByteArray packed(const std::vector<Sheet>& sheets) {
    QByteArray header;
    QByteArray entries;
    for (const Sheet& sheet : sheets) {
        const QByteArray name = sheet.name.toLower().toLatin1();
        header += QByteArray::number(name.size() + sheet.bytes.size()) + kSlash;
        entries += name + kSlash + sheet.bytes;
    }
    return substituted(header + kSlash + entries);
}

std::optional<QString> findSheet(QIODevice& container, const QString& name) {
    const std::optional<std::vector<qint64>> lengths = readHeader(container);
    if (!lengths)
        return std::nullopt;
    const QString wanted = name.toLower();
    for (const qint64 length : *lengths) {
        const std::optional<QString> entryName = readName(container, length);
        if (!entryName)
            return std::nullopt;
        const qint64 rest = length - entryName->size();
        if (rest > container.bytesAvailable())
            return std::nullopt;
        if (*entryName == wanted) {
            const QByteArray bytes = substituted(container.read(rest));
            if (bytes.size() != rest)
                return std::nullopt;
            return QString::fromLatin1(bytes);
        }
        if (container.skip(rest) != rest)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> ContainerFile::findSheet(const QString& path, const QString& name) {
    const QFileInfo file(path);
    if (!file.isFile()) {
        path_.clear();
        bytes_.reset();
        return std::nullopt;
    }
    if (path_.isEmpty() || path != path_ || file.size() != size_ ||
        file.lastModified() != modified_) {
        path_ = path;
        size_ = file.size();
        modified_ = file.lastModified();
        DataFileBytes read = readDataFile(path, kMaxContainerSize);
        bytes_ = read.ok() ? std::optional(std::move(read.bytes)) : std::nullopt;
    }
    if (!bytes_)
        return std::nullopt;
    QBuffer buffer(&*bytes_);
    buffer.open(QIODevice::ReadOnly);
    return SheetContainer::findSheet(buffer, name);
}

bool packFolder(const QString& folder, const QString& container) {
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    const QString containerPath = QFileInfo(container).absoluteFilePath();
    std::vector<Sheet> sheets;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
        if (file.suffix() != QStringLiteral("rtf") || file.absoluteFilePath() == containerPath ||
            !isPackableName(file.completeBaseName()))
            continue;
        QFile in(file.absoluteFilePath());
        if (!in.open(QIODevice::ReadOnly))
            return false;
        sheets.push_back({file.completeBaseName(), in.readAll()});
    }
    if (sheets.empty())
        return false;
    const QByteArray content = packed(sheets);
    const auto writeContent = [&content](QIODevice& out) {
        return out.write(content) == content.size();
    };
    return writeSafely(container, writeContent).written;
}

} // namespace SheetContainer
