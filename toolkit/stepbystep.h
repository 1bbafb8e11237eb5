#pragma once

#include <QString>

class QAction;
class QWidget;

// "Pas à pas": a computation shows its first step only, and each "Étape suivante" (F6) the
// next one, so that its result comes last; "Tout afficher" shows the rest. The steps are the
// entries of the window's solution record (toolkit/solution.h) in reading order: a part of a
// line read together (a fraction, a division) is one step, a value found in a box or a
// highlight comes with the line that finds it, the results come last, a value given and a
// message show at once. An edit of a box ends the steps (what was held back is dropped); a new
// computation starts from the whole of the last one.
namespace StepByStep {

inline const QString kSettingKey = QStringLiteral("StepByStep");
inline const QString kPromptName = QStringLiteral("StepPrompt");

// Gives a window that writes worked lines its three actions: "Pas à pas" (checkable, off until
// the pupil turns it on, remembered in the user's settings), "Étape suivante", "Tout afficher".
void enable(QWidget* window);

// "Pas à pas" for a menu outside the tool windows (the main window's "Affichage"): checkable,
// the user's choice, which every tool window opened afterwards takes.
QAction* createChoiceAction(QWidget* owner);

} // namespace StepByStep
