#include "app/windowcatalogue.h"

#include "app/form1.h"
#include "app/form15.h"
#include "app/form3.h"
#include "arith/form14.h"
#include "arith/form18.h"
#include "arith/form19.h"
#include "arith/form11.h"
#include "arith/form6.h"
#include "arith/form7.h"
#include "bignum/form17.h"
#include "calc/form16.h"
#include "common/windowopener.h"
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

const std::map<QString, Factory>& toolWindows() {
    static const std::map<QString, Factory> windows = {
        {QStringLiteral("Form3"), [](QWidget* p) { return new Form3(p); }},
        {QStringLiteral("Form2"), [](QWidget* p) { return new Form2(p); }},
        {QStringLiteral("Form4"), [](QWidget* p) { return new Form4(p); }},
        {QStringLiteral("Form5"), [](QWidget* p) { return new Form5(p); }},
        {QStringLiteral("Form6"), [](QWidget* p) { return new Form6(p); }},
        {QStringLiteral("Form7"), [](QWidget* p) { return new Form7(p); }},
        {QStringLiteral("Form8"), [](QWidget* p) { return new Form8(p); }},
        {QStringLiteral("Form9"), [](QWidget* p) { return new Form9(p); }},
        {QStringLiteral("Form10"), [](QWidget* p) { return new Form10(p); }},
        {QStringLiteral("Form12"), [](QWidget* p) { return new Form12(p); }},
        {QStringLiteral("Form13"), [](QWidget* p) { return new Form13(p); }},
        {QStringLiteral("Form15"), [](QWidget* p) { return new Form15(p); }},
        {QStringLiteral("Form14"), [](QWidget* p) { return new Form14(p); }},
        {QStringLiteral("Form11"), [](QWidget* p) { return new Form11(p); }},
        {QStringLiteral("Form16"), [](QWidget* p) { return new Form16(p); }},
        {QStringLiteral("Form17"), [](QWidget* p) { return new Form17(p); }},
        {QStringLiteral("Form18"), [](QWidget* p) { return new Form18(p); }},
        {QStringLiteral("Form19"), [](QWidget* p) { return new Form19(p); }},
    };
    return windows;
}
} // namespace

bool isToolWindow(const QString& className) {
    return toolWindows().count(className) > 0;
}

QWidget* createWindow(const QString& className, QWidget* parent) {
    if (className == QStringLiteral("Form1"))
        return new Form1(parent);
    const auto it = toolWindows().find(className);
    return it == toolWindows().end() ? nullptr : it->second(parent);
}

QStringList windowNames() {
    QStringList names{QStringLiteral("Form1")};
    for (const auto& [name, factory] : toolWindows())
        names << name;
    return names;
}

void installWindowCatalogue() {
    setWindowCatalogue({isToolWindow, [](const QString& name, QWidget* parent) {
                            return createWindow(name, parent);
                        }});
}
