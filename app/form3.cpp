/*
 * A fixed-size window showing one picture, with no default button.
 */
#include "app/form3.h"

Form3::Form3(QWidget* parent)
    : ToolWindow(staticMetaObject, QStringLiteral("Les remarques"),
                 QStringLiteral(":/pictures/form3.svg"), Frame::Fixed, parent) {
    setNoDefaultButton();
}
