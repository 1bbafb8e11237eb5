// Feeds arbitrary bytes to the rich-text reader of the formula sheets. It must end quickly and
// without harm on anything, and leave the document alone when it does not read the bytes (not
// rich text, or a sheet whose own group never closes).
#include "shapes/rtfreader.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& rtf : {bytes, QByteArray("{\\rtf1 ") + bytes}) {
        QTextDocument document;
        document.setPlainText(QStringLiteral("before"));
        const bool read = RtfReader::read(rtf, document);
        if (read && !RtfReader::isRichText(rtf))
            std::abort();
        if (!read && document.toPlainText() != QStringLiteral("before"))
            std::abort();
        // No more characters than bytes read.
        if (read && document.characterCount() > rtf.size() + 1)
            std::abort();
    }
    return 0;
}
