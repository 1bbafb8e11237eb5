#pragma once

// Axes graduated in round steps (1, 2 or 5 times a power of ten), so that a pupil reads
// 0,02 — 0,04 — 0,06 rather than 0,034 — 0,068: the dice chart's, the statistics charts'.

// The smallest round step that is at least the rough step (a positive number).
double roundStep(double rough);
