/*
 * Collects the captured message texts, oldest first, afresh on each call.
 */
#include "tests/support/windowtest.h"

QStringList WindowTest::messages() {
    QStringList texts;
    for (const Message& m : captured().messages)
        texts << m.text;
    return texts;
}
