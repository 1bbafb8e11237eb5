#pragma once

#include <QString>

class QLabel;
class QWidget;

// "Pas à pas": a computation shows its first worked line only, and each "Étape suivante" (F6)
// the next one, in the order the computation wrote them, so that its result comes last; "Tout
// afficher" shows the rest. A line is held by taking its text away and revealed by giving it
// back, so a screen reader hears each line as it comes. The parts a window reads together (a
// fraction, a division) come as one step (toolkit/solutiontext.h). Messages are not held.
namespace StepByStep {

inline const QString kSettingKey = QStringLiteral("StepByStep");
inline const QString kPromptName = QStringLiteral("StepPrompt");

// Gives a window that writes worked lines its three actions: "Pas à pas" (checkable, off until
// the pupil turns it on, remembered in the user's settings), "Étape suivante", "Tout afficher".
void enable(QWidget* window);

// A worked line was written into this label by a computation.
void noteWritten(QLabel* label);

// The lines written so far by the computation under way are held now: a message box is about
// to show over the window.
void holdWrittenLines();

} // namespace StepByStep

// Writes a computation's worked line into its label.
void writeWorkedLine(QLabel* label, const QString& text);
