#include "common/datafileread.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor whatever way the read ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

DataFileBytes problem(DataFileProblem p) {
    return {QByteArray(), p};
}

DataFileProblem missingOrUnreadable(int error) {
    return error == ENOENT || error == ENOTDIR ? DataFileProblem::Missing
                                               : DataFileProblem::Unreadable;
}

// The one rule for the program's files: a regular file of at most `limit` bytes.
DataFileProblem problemOf(const struct stat& info, qint64 limit) {
    if (!S_ISREG(info.st_mode))
        return DataFileProblem::Missing;
    if (info.st_size > limit)
        return DataFileProblem::TooLarge;
    return DataFileProblem::None;
}

} // namespace

DataFileBytes readDataFile(const QString& path, qint64 limit) {
    // Opening a pipe without a writer would wait for one: O_NONBLOCK returns at once, and the
    // kind of file is then checked on what was opened, not on a name that may change meanwhile.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return problem(missingOrUnreadable(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return problem(DataFileProblem::Unreadable);
    if (const DataFileProblem found = problemOf(info, limit); found != DataFileProblem::None)
        return problem(found);

    // One byte past the limit tells a file that grew since.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return problem(DataFileProblem::Unreadable);
        if (n == 0)
            break;
        done += n;
        if (done == bytes.size() && done <= limit)
            bytes.resize(std::min<qint64>(limit + 1, done * 2));
    }
    if (done > limit)
        return problem(DataFileProblem::TooLarge);
    bytes.resize(done);
    return {bytes, DataFileProblem::None};
}

DataFileProblem dataFileProblem(const QString& path, qint64 limit) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return missingOrUnreadable(errno);
    return problemOf(info, limit);
}
