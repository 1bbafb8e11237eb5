// Feeds arbitrary bytes to the reader of the formula-sheet container, as a container as it lies
// on disk, and packs the same bytes cut into sheets to check that each sheet reads back whole.
// The reader must end without harm on anything; a pack it wrote must always read back.
#include "shapes/sheetcontainer.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

namespace {

std::optional<QString> find(const QByteArray& container, const QString& name) {
    QByteArray bytes = container;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return SheetContainer::findSheet(buffer, name);
}

// Cuts the bytes at their first 0 bytes into at most 16 sheets named "s0", "s1"...
std::vector<SheetContainer::Sheet> sheetsOf(const QByteArray& data) {
    constexpr int kMaxSheets = 16;
    std::vector<SheetContainer::Sheet> sheets;
    qsizetype start = 0;
    while (int(sheets.size()) < kMaxSheets - 1) {
        const qsizetype zero = data.indexOf('\0', start);
        if (zero < 0)
            break;
        sheets.push_back({QStringLiteral("s%1").arg(sheets.size()), data.mid(start, zero - start)});
        start = zero + 1;
    }
    sheets.push_back({QStringLiteral("s%1").arg(sheets.size()), data.mid(start)});
    return sheets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* name : {"1cercle", "24dodécaèdre", "s0", ""})
        (void)find(bytes, QString::fromUtf8(name));
    (void)find(SheetContainer::substituted(bytes), QStringLiteral("1cercle"));

    const std::vector<SheetContainer::Sheet> sheets = sheetsOf(bytes.left(4096));
    const QByteArray pack = SheetContainer::packed(sheets);
    for (const SheetContainer::Sheet& sheet : sheets)
        if (find(pack, sheet.name) != QString::fromLatin1(sheet.bytes))
            std::abort();
    return 0;
}
