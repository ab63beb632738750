#pragma once
// The load editor's dialogs on Qt: each shows the texts of its record
// (Lastdialoge.h of the input layer), and on OK checks them and writes them
// back. Controls are named by their numbers. The shared behaviours: the
// character filter (digits, sign, point, comma, blank), the Enter chain
// from field to field and from the last one to OK, the fixed position at
// (10, 70), and the start field with its text selected.

#include "Lastdialoge.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lastfenster {

// What the dialogs share.
class CLastdialog : public QDialog {
public:
    CLastdialog(const char* titel, QWidget* eltern);

protected:
    QLineEdit* Feld(int id, const QString& text);
    QPushButton* Knopf(int id, const char* text, bool vorgabe = false);
    // The default button that accepts, the button (id 2) that rejects.
    QPushButton* OkKnopf(int id, const char* text);
    QPushButton* AbbruchKnopf(const char* text);
    // "&Löschen" (1006): sets angefordert to 1, takes the fields over and
    // ends the dialog as OK does.
    QPushButton* LoeschKnopf(int& angefordert, std::function<void()> uebernimm);
    QCheckBox* Kasten(int id, const char* text, bool an);
    // While konstant is 1, what is typed into field von shows in field nach.
    void Spiegle(int von, int nach, const int& konstant);
    QLineEdit* Kind(int id) const;
    void Zeichenfilter(std::initializer_list<int> ids);
    void Enterkette(std::initializer_list<int> ids, int okKnopf = 1);
    void Startfeld(int id);
    void FestePosition();
    // A refused input: the message, the dialog stays open.
    bool Abgewiesen(const std::optional<last::SEingabefehler>& fehler);
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    static QString Q(const std::string& s) { return QString::fromStdString(s); }
    static std::string S(const QLineEdit* feld);

private:
    std::vector<int> m_Kette;
    int m_OkKnopf = 1;
};

class CFlaechenlastDlg final : public CLastdialog {
public:
    CFlaechenlastDlg(last::SFlaechenlastDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    last::SFlaechenlastDlg& m_Daten;
};

class CElementlastDlg final : public CLastdialog {
public:
    CElementlastDlg(last::SElementlastDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    last::SElementlastDlg& m_Daten;
};

class CKnotenlastDlg final : public CLastdialog {
public:
    CKnotenlastDlg(last::SKnotenlastDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    last::SKnotenlastDlg& m_Daten;
};

class CPunktlastenDlg final : public CLastdialog {
public:
    CPunktlastenDlg(last::SPunktlastDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    void Uebernimm();
    last::SPunktlastDlg& m_Daten;
};

class CLinienlastDlg final : public CLastdialog {
public:
    CLinienlastDlg(last::SLinienlastDlg& daten, QWidget* eltern = nullptr);
    void accept() override;
    void reject() override;

private:
    void Uebernimm();
    last::SLinienlastDlg& m_Daten;
    QCheckBox* m_Konstant;
};

// One free line load. The program has no window for it: the view's call
// returns DialogFehlt without showing one; the class is complete.
class CFreieLinienlastDlg final : public CLastdialog {
public:
    CFreieLinienlastDlg(last::SFreieLinienlastDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    void Uebernimm();
    last::SFreieLinienlastDlg& m_Daten;
    QCheckBox* m_Konstant;
};

class CLFNummerDlg final : public CLastdialog {
public:
    CLFNummerDlg(last::SLFNummerDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    last::SLFNummerDlg& m_Daten;
    QComboBox* m_Liste;
};

class CLastfallUebernahmeDlg final : public CLastdialog {
public:
    CLastfallUebernahmeDlg(last::SUebernahmeDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    last::SUebernahmeDlg& m_Daten;
    QCheckBox* m_Addieren;
};

class CLastfaelleDlg final : public CLastdialog {
public:
    CLastfaelleDlg(last::SLastfaelleDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    last::SLastfaelleDlg& m_Daten;
    QListWidget* m_Liste;
};

class CTitelDlg final : public CLastdialog {
public:
    CTitelDlg(last::STitelDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    last::STitelDlg& m_Daten;
};

class CSkalierungDlg final : public CLastdialog {
public:
    CSkalierungDlg(last::SSkalierungDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    last::SSkalierungDlg& m_Daten;
};

// "LF Speichern": no command opens it.
class CLFSpeichernDlg final : public CLastdialog {
public:
    CLFSpeichernDlg(last::SLFSpeichernDlg& daten, QWidget* eltern = nullptr);
    void accept() override;

private:
    bool Uebernimm();
    last::SLFSpeichernDlg& m_Daten;
};

} // namespace lastfenster
