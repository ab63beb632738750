#pragma once
// Building blocks of the shell's dialogs laid out as a two-column grid:
// labelled edits row by row, and the OK / Abbrechen row at the bottom.
// Every control is named by its number so that tests find it.

class QDialog;
class QGridLayout;
class QLineEdit;
class QPushButton;

// A labelled edit (label text in UTF-8) in the next row of the grid.
QLineEdit* RasterFeld(QDialog* d, QGridLayout* g, int id, const char* beschriftung);

// OK (1, default; accepts) and Abbrechen (2; rejects) right-aligned in the
// next row of the grid; returns OK.
QPushButton* RasterOkAbbrechen(QDialog* d, QGridLayout* g);
