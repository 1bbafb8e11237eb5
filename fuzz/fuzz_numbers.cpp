// Feeds arbitrary texts to the number readers. Every reader must either give a value or fail
// with one of the program's own errors; what ToText writes must read back unchanged.
#include "common/conversions.h"
#include "common/decimal.h"
#include "common/errors.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double lenient = Val(text);
    const QString shown = ToText(lenient);
    try {
        const double back = ToNumber(shown);
        if (!(std::isnan(lenient) && std::isnan(back)) && ToText(back) != shown)
            std::abort();
    } catch (const MathError&) {
        std::abort(); // every displayed text reads back
    }
    try {
        (void)ToNumber(text);
    } catch (const MathError&) {
    }
    try {
        (void)ToText(ToDecimal(text));
    } catch (const MathError&) {
    }
    try {
        (void)ToInteger(text);
        (void)ToLong(text);
    } catch (const MathError&) {
    }
    return 0;
}
