// Feeds arbitrary texts to the calculator's script language, as an expression evaluated after
// the program's definitions, or as code of its own. Everything must end in a value or in one of
// the program's errors: no crash, no hang, no runaway recursion.
#include "calc/prelude.h"
#include "calc/scriptengine.h"
#include "common/errors.h"

#include <QFile>
#include <QString>
#include <cstdint>

namespace {
// The program's definitions, read and added once: an evaluation changes nothing in them.
ScriptEngine& calculator() {
    static ScriptEngine engine = [] {
        ScriptEngine e;
        QFile file(QStringLiteral(MATHIVO_DATA_DIR "/factoriel.txt"));
        if (file.open(QIODevice::ReadOnly))
            e.addCode(QString::fromUtf8(file.readAll()));
        for (const QString& line : calculatorPrelude())
            e.addCode(line);
        return e;
    }();
    return engine;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    try {
        if (data[0] & 1) {
            ScriptEngine engine;
            engine.addCode(text);
            (void)engine.eval(QStringLiteral("1"));
        } else {
            (void)calculator().eval(text);
        }
    } catch (const MathError&) {
    }
    return 0;
}
