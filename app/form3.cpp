/*
 * Makes a fixed-frame tool window with no default button and no controls of its own.
 */
#include "app/form3.h"

Form3::Form3(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    setNoDefaultButton();
}
