#include "common/safewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <climits>
#include <optional>
#include <unistd.h>

namespace {

// What the writer writes into: every write goes whole to the save file, or the failure is kept.
// A plain device would take a short write (a disk filling up) as done, and the writer ignore it.
class WholeWrites : public QIODevice {
public:
    explicit WholeWrites(QSaveFile& file) : file_(file) { open(WriteOnly | Unbuffered); }
    bool failed() const { return failed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        for (qint64 done = 0; done < size;) {
            const qint64 written = failed_ ? -1 : file_.write(data + done, size - done);
            if (written <= 0) {
                failed_ = true;
                return -1;
            }
            done += written;
        }
        return size;
    }

private:
    QSaveFile& file_;
    bool failed_ = false;
};

QString writeFailure(const QSaveFile& file) {
    return file.error() == QFileDevice::ResourceError
               ? QStringLiteral("le disque est plein")
               : QStringLiteral("l'écriture sur le disque a échoué");
}

// Longer chains than this are taken for a loop, as the system does.
constexpr int kLongestLinkChain = 40;

// The file a write to `path` replaces: `path` itself, or the end of its chain of symbolic
// links; nothing when the chain loops.
std::optional<QString> fileWrittenFor(const QString& path) {
    QFileInfo file(path);
    for (int links = 0; file.isSymLink(); ++links) {
        if (links == kLongestLinkChain)
            return std::nullopt;
        file.setFile(file.symLinkTarget());
    }
    return file.filePath();
}

bool nameTooLong(const QFileInfo& target) {
    const long longestName =
        ::pathconf(QFile::encodeName(target.absolutePath()).constData(), _PC_NAME_MAX);
    return QFile::encodeName(target.fileName()).size() >
               (longestName > 0 ? longestName : NAME_MAX) ||
           QFile::encodeName(target.absoluteFilePath()).size() >= PATH_MAX;
}

// Why the target cannot even be started, or nothing.
std::optional<QString> unwritableTarget(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("c'est un dossier");
    // A device or a pipe would be replaced by a plain file, not written to.
    if (target.exists() && !target.isFile())
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("le dossier ") + QDir::toNativeSeparators(folder.filePath()) +
               QStringLiteral(" n'existe pas");
    if (nameTooLong(target))
        return QStringLiteral("le nom du fichier est trop long");
    return std::nullopt;
}

WriteOutcome failed(QString reason) {
    return {false, std::move(reason)};
}

} // namespace

WriteOutcome writeSafely(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const std::optional<QString> target = fileWrittenFor(path);
    if (!target)
        return failed(QStringLiteral("le lien symbolique ne mène à aucun fichier"));
    if (auto refused = unwritableTarget(*target))
        return failed(*refused);
    const bool replacing = QFileInfo::exists(*target);
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly))
        return failed(QFileInfo(QFileInfo(*target).absolutePath()).isWritable()
                          ? QStringLiteral("le fichier ne peut pas être créé")
                          : QStringLiteral("le dossier n'accepte pas l'écriture"));
    WholeWrites device(file);
    const bool produced = write(device);
    // The writes are buffered: a full disk shows only when the buffer goes out, which commit()
    // would not report.
    if (device.failed() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = writeFailure(file);
        file.cancelWriting();
        return failed(reason);
    }
    if (!produced) {
        file.cancelWriting();
        return failed(QStringLiteral("le document n'a pas pu être produit"));
    }
    if (::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return failed(QStringLiteral("l'écriture sur le disque a échoué"));
    }
    if (!file.commit())
        return failed(replacing ? QStringLiteral("l'ancien fichier n'a pas pu être remplacé")
                                : QStringLiteral("le fichier ne peut pas être créé"));
    return {true, QString()};
}

QString notWrittenMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Le fichier ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" n'a pas pu être écrit : ") + reason + u'.';
}
