#pragma once
// The goal value of the current solution for a goal-oriented estimate.

// Brings Zielwert (Laufzustand.h) up to date from the current results. The
// goal quantity is not part of this library yet: the value is left as it is.
void BestimmeZielwert();
