#pragma once

#include "exercises/sheet.h"

#include <QString>

// The choices of the exercise-sheet dialog, remembered in the user's settings (section
// [Sheet]) so that the dialog opens again as it was left.
inline const QString kSheetWindowsKey = QStringLiteral("Sheet/Windows");
inline const QString kSheetVersionsKey = QStringLiteral("Sheet/Versions");
inline const QString kSheetTitleKey = QStringLiteral("Sheet/Title");
inline const QString kSheetClassKey = QStringLiteral("Sheet/ClassAndDate");

// The remembered choices, every window with exercises listed (no question where none is
// remembered); what is missing or is no value of its key takes the default.
Exercises::SheetChoices rememberedSheetChoices();
// Remembers them: the windows as "pgcd 3 Moyen, pythagore 2 Facile" (those with questions).
// False when the file could not be written.
bool rememberSheetChoices(const Exercises::SheetChoices& choices);
