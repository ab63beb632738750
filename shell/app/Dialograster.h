#pragma once
// Building blocks of the shell's dialogs: labelled edits row by row in a
// two-column grid, and OK / Abbrechen as a row at the bottom or a column on
// the right. Every control is
// named by its number so that tests find it.

class QDialog;
class QGridLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace zelfenster {

// A labelled edit (label text in UTF-8) in the next row of the grid.
QLineEdit* RasterFeld(QDialog* d, QGridLayout* g, int id, const char* beschriftung);

// The edit of the dialog named by its number.
QLineEdit* Text(QWidget* d, int id);

// OK (named okNummer) and Abbrechen (2; rejects) right-aligned in a row of
// their own at the end of the layout (of a grid: the next row, across all its
// columns), captions in UTF-8. Returns OK, not yet connected.
QPushButton* Knopfzeile(QDialog* d, QLayout* lay, int okNummer, const char* ok = "OK",
                        const char* abbrechen = "Abbrechen");

// The row above with OK as 1, the default button, that accepts.
void OkAbbrechen(QDialog* d, QLayout* lay, const char* ok = "OK", const char* abbrechen = "Abbrechen");

// OK (1, default; accepts) above Abbrechen (2; rejects) in a new column, for
// the right-hand side of a dialog; further buttons may follow below.
QVBoxLayout* OkAbbrechenSpalte(QDialog* d, const char* ok = "OK", const char* abbrechen = "Abbrechen");

// The numbers of the edits that show the text-printing settings (DRUCKER1.INI).
struct SDruckfelder {
    int schrift;
    int groesse;
    int linkerRand;
    int obererRand;
};

// Fills those edits from DRUCKER1.INI.
void ZeigeDruckeinstellung(QWidget* d, SDruckfelder f);

// Writes the edits' texts to DRUCKER1.INI.
void SchreibeDruckeinstellung(QWidget* d, SDruckfelder f);

} // namespace zelfenster
