#pragma once
// The log of a nonlinear run, OUTPUTNONLINEAR.txt in the position directory:
// a header with the run's settings and the meaning of the columns, one table
// per load step with one row per Newton-Raphson iteration, and a closing line
// or an error block. The user reads it to judge the convergence; no program
// reads it back.
//
// A row holds the iteration number i, the residual norm r = ||R - P|| of the
// state after the iteration, the percentage e = 100 r / r0 and the norm of
// the increment ||du||. r0 is the residual of the table's row 0; where r0 is
// 0 (a load case of prescribed displacements alone starts from an unloaded
// state in equilibrium) the table says so and e refers to 1 kN instead:
// e = 100 r / (1 kN).
//
// The text is collected during the run and written when the log is closed,
// as one whole file in Windows code page 1252 with LF line ends, replacing the
// log of an earlier run. A log that cannot be written is left out without a
// message: the computation does not depend on it.

#include <string>

class CNlProtokoll {
public:
    // The log of a run in the position directory (ending in "/").
    explicit CNlProtokoll(const std::string& verzeichnis);
    // Closes the log when that has not been done.
    ~CNlProtokoll();
    CNlProtokoll(const CNlProtokoll&) = delete;
    CNlProtokoll& operator=(const CNlProtokoll&) = delete;

    const std::string& Verzeichnis() const { return m_Verzeichnis; }

    // Appends text (UTF-8 inside the program).
    void Text(const std::string& text);

    // Column heading of a load step's table.
    void Tabellenkopf();
    // One row: iteration i, residual r, the table's reference r0, increment
    // norm d.
    void Zeile(int i, double r, double r0, double d);
    // The success line and the error block of a run.
    void Erfolg();
    // Why a run stopped: a step did not converge, a tangent system could not
    // be solved, or something else (a model that could not be read, results
    // that could not be written).
    enum class Abbruch { NichtKonvergiert, NichtGeloest, Sonstiges };
    // "*** ERROR ***" and the step at which the run stopped, with the
    // reason. The remark that the results of the last load step are kept is
    // written only when ergebnisseGespeichert: the result files hold a state
    // of this run.
    void Fehlerblock(int lastschritt, Abbruch grund, bool ergebnisseGespeichert);

    // Writes the file; false when it could not be written (no message).
    // Later calls do nothing.
    bool Schliesse();

    // The text collected so far.
    const std::string& Inhalt() const { return m_Text; }
    // False once a row held a number that is not finite (NaN or infinity):
    // a run with such a log must not end as a success.
    bool Endlich() const { return m_Endlich; }

private:
    std::string m_Verzeichnis;
    std::string m_Text;
    bool m_Geschlossen = false;
    bool m_Endlich = true;
};

// Writes the header: project, directory, date and time (from the clock of
// Uhr.h), the four settings and the explanation of the columns.
void SchreibeNichtlinearKopf(CNlProtokoll& protokoll);
