#pragma once
// Printing the text files of a position on a printer chosen in the print
// dialog, and the dialogs of the result listings' printing: page numbering
// (115), the name of an output file (109) and the form data of the suite's
// text printer program (108).

#include <QDialog>

#include <string>
#include <vector>

namespace zelfenster {

// One text file (OEM 850) in the face of DRUCKER1.INI at 10 points. A
// missing file starts no job (no print dialog).
void DruckeTextdatei(QWidget* eltern, const std::string& pfad);
// The listings with header lines, title and numbering in Courier New at the
// size of DRUCKER1.INI; a missing listing ends the job with the pages made
// and leaves PAGENR.
void DruckeErgebnisdateien(QWidget* eltern, const std::vector<int>& nummern);

class CSeitennumerierungDlg : public QDialog {
public:
    explicit CSeitennumerierungDlg(QWidget* eltern);
    void accept() override;
};

class CInDateiDruckenDlg : public QDialog {
public:
    explicit CInDateiDruckenDlg(QWidget* eltern);
    std::string Name() const;
};

// FKOPF (position directory) holds the eleven fields as length-prefixed
// strings; AUFSTELLER1 the author; FKPFAD the position directory; FSEITE the
// first page number. A short or damaged FKOPF gives the fields read whole,
// the rest empty.
class CFormulardruckDlg : public QDialog {
public:
    explicit CFormulardruckDlg(QWidget* eltern);
    // The standard OK command (Enter) does nothing; button 1010 confirms.
    void accept() override {}

private:
    void Ok();
};

// The strings of the class library's archive form: a length byte below 255,
// else 255 and a 16-bit length below 65534, else 255, 65535 and a 32-bit
// length; then the characters.
std::string ArchivString(const std::string& text);
// Reads strings from the bytes until they end or one is cut short.
std::vector<std::string> LeseArchivStrings(const std::string& bytes);

} // namespace zelfenster
