#pragma once

#include "toolkit/toolwindow.h"

// "Les remarques": the four rules that hold across the program. The picture is the whole
// window; there is nothing to type or press.
class Form3 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);
};
