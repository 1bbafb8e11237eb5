#pragma once

#include <QString>

// The caption of the compute button of the GCD and LCM windows, which follows their two boxes:
// "Calculer le PGCD de 12 et de 18" once both are filled, "Remplissez les deux cases" until then.
QString twoNumberCaption(const QString& quantity, const QString& first, const QString& second);
