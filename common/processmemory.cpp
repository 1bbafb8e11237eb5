/*
 * Finds this process's resident memory by scanning its /proc status text line by line.
 */
#include "common/processmemory.h"

#include <QFile>

long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The value follows the six characters of the label: "VmRSS:  1234 kB" gives 1234.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
