#include "app/form3.h"

Form3::Form3(QWidget* parent)
    : ToolWindow(QStringLiteral("Form3"), QStringLiteral("Les remarques"),
                 QStringLiteral(":/pictures/form3.svg"), QSize(660, 336), Frame::Fixed, parent) {
    setNoDefaultButton();
}
