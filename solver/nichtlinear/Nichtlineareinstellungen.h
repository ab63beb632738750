#pragma once
// The four settings of a nonlinear run (number of load steps, iteration
// limit, convergence tolerance, material law; Laufzustand.h) and the checks
// a value must pass before it is stored or a run starts with it.
//
// A count is stored as the typed number truncated toward zero, and judged as
// stored: it must lie in 1..INT_MAX. The tolerance must be a number >= 0 (an
// empty field reads as 0, so only an exactly zero residual converges).

// Messages of a refused setting.
extern const char* const MeldungAnzLastschritte;   // "Anzahl Lastschritte muss > NULL sein!"
extern const char* const MeldungMaxIterationen;    // "Max. Anzahl Iterationen muss > NULL sein!"
extern const char* const MeldungKonvergenztoleranz;  // "Konvergenztoleranz muss >= NULL sein!"

// The count a typed value is stored as; false (anzahl untouched) when that
// is below 1, beyond int or not a number.
bool AnzahlAlsEinstellung(double wert, int& anzahl);
// True for a tolerance >= 0 (NaN is none).
bool ToleranzZulaessig(double wert);

// The settings as a run needs them: false after the message of the first
// setting that is not (a count below 1, a negative tolerance).
bool PruefeNichtlineareEinstellungen();
// The settings and the material law of the model in the tables (plane
// strain needs nu < 0.5 in every element): false after one message. Every
// nonlinear run calls it before its first solve.
bool PruefeNichtlinearenLauf();
