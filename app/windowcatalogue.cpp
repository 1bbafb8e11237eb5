#include "app/windowcatalogue.h"

#include "app/form1.h"
#include "app/form15.h"
#include "app/form3.h"
#include "arith/form11.h"
#include "arith/form14.h"
#include "arith/form18.h"
#include "arith/form19.h"
#include "arith/form6.h"
#include "arith/form7.h"
#include "bignum/form17.h"
#include "calc/form16.h"
#include "toolkit/windowopener.h"
#include "plane/form8.h"
#include "shapes/form2.h"
#include "triangles/form10.h"
#include "triangles/form12.h"
#include "triangles/form13.h"
#include "triangles/form4.h"
#include "triangles/form5.h"
#include "triangles/form9.h"

#include <functional>
#include <map>

namespace {
using Factory = std::function<QWidget*(QWidget*)>;

// A window is listed under its own class name.
template <class Window> std::pair<const QString, Factory> entry() {
    return {QString::fromLatin1(Window::staticMetaObject.className()),
            [](QWidget* parent) { return new Window(parent); }};
}

const std::map<QString, Factory>& toolWindows() {
    static const std::map<QString, Factory> windows = {
        entry<Form2>(),  entry<Form3>(),  entry<Form4>(),  entry<Form5>(),  entry<Form6>(),
        entry<Form7>(),  entry<Form8>(),  entry<Form9>(),  entry<Form10>(), entry<Form11>(),
        entry<Form12>(), entry<Form13>(), entry<Form14>(), entry<Form15>(), entry<Form16>(),
        entry<Form17>(), entry<Form18>(), entry<Form19>(),
    };
    return windows;
}
} // namespace

bool isToolWindow(const QString& className) {
    return toolWindows().count(className) > 0;
}

QWidget* createWindow(const QString& className, QWidget* parent) {
    if (className == QLatin1String(Form1::staticMetaObject.className()))
        return new Form1(parent);
    const auto it = toolWindows().find(className);
    return it == toolWindows().end() ? nullptr : it->second(parent);
}

QStringList windowNames() {
    QStringList names{QString::fromLatin1(Form1::staticMetaObject.className())};
    for (const auto& [name, factory] : toolWindows())
        names << name;
    return names;
}

void installWindowCatalogue() {
    setWindowCatalogue({isToolWindow, [](const QString& name, QWidget* parent) {
                            return createWindow(name, parent);
                        }});
}
