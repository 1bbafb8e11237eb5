/*
 * Registers Form3 with only its class name and title.
 */
#include "tests/support/conventions.h"

namespace {

const RegisterConventions registered(WindowConventions{
    .className = QStringLiteral("Form3"),
    .title = QStringLiteral("Les remarques"),
});

} // namespace
