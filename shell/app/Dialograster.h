#pragma once
// Building blocks of the shell's dialogs: labelled edits row by row in a
// two-column grid, and the OK / Abbrechen row at the bottom. Every control is
// named by its number so that tests find it.

class QDialog;
class QGridLayout;
class QLayout;
class QLineEdit;
class QPushButton;

// A labelled edit (label text in UTF-8) in the next row of the grid.
QLineEdit* RasterFeld(QDialog* d, QGridLayout* g, int id, const char* beschriftung);

// OK (named okNummer) and Abbrechen (2; rejects) right-aligned in a row of
// their own at the end of the layout (of a grid: the next row, across all its
// columns), captions in UTF-8. Returns OK, not yet connected.
QPushButton* Knopfzeile(QDialog* d, QLayout* lay, int okNummer, const char* ok = "OK",
                        const char* abbrechen = "Abbrechen");

// The row above with OK as 1, the default button, that accepts.
void OkAbbrechen(QDialog* d, QLayout* lay, const char* ok = "OK", const char* abbrechen = "Abbrechen");
