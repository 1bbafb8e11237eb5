#pragma once

#include <QString>

// Shown by both Thales windows when boxes of the two figures are filled at once.
inline const QString kChooseOneFigure =
    QStringLiteral("Il faut choisir entre le 1er cas ou le 2e d'une situation de Thalès");
