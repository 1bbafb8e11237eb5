#include "tests/support/conventions.h"

namespace {

// Enter goes to the web link (tests/app/test_form15.cpp): the window has no box.
const RegisterConventions registered(WindowConventions{
    .className = QStringLiteral("Form15"),
    .title = QStringLiteral("A Propos de Mathivo"),
    .frame = WindowConventions::Frame::Frameless,
    .longestTexts = {{QStringLiteral("LinkLabel1"), {QStringLiteral("contact@mathivo.example")}},
                     {QStringLiteral("LinkLabel2"), {QStringLiteral("https://mathivo.example")}}},
});

} // namespace
