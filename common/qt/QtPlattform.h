#pragma once
// The platform interfaces on Qt Widgets: modal message boxes with German
// buttons, the beep, the immediate end of the process, and adapters that show
// the status texts and the progress of the computing code in a window.

#include "Plattform.h"

#include <QFont>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QAbstractButton;
class QLabel;
class QMessageBox;
class QProgressBar;
class QWidget;

class CQtPlattform final : public CPlattform {
public:
    // Shows the box modal to the active window (none before the first window
    // opens) and waits for the answer.
    Antwort Meldung(const std::string& text, const std::string& titel, Knoepfe knoepfe,
                    Symbol symbol) override;
    Antwort MeldungMitVorgabe(const std::string& text, const std::string& titel, Knoepfe knoepfe,
                              Symbol symbol, Antwort vorgabe) override;
    void Signalton() override;
    // paplay, else aplay, started detached (never through a shell) when the
    // file and a player exist.
    void SpieleWav(const std::string& pfad) override;
    // Flushes standard output and standard error and ends without running
    // static destructors or returning to the event loop.
    void ProzessBeenden(int code) override;
    void OeffneHilfe(const std::string& datei) override;
};

// The help file beside the executable whose base name is that of datei,
// case and extension ignored; empty when there is none.
QString FindeHilfedatei(const QString& verzeichnis, const std::string& datei);

// The box Meldung shows, built but not yet shown. Escape and the close box
// choose "Abbrechen" when the box has it, otherwise "&Nein" (Ja/Nein) or "OK".
// Return chooses vorgabe when the box has that button, else the first one.
// A path in the text never breaks right after its first "/": the text shown
// (QMessageBox::text) carries a word joiner (U+2060, no width, no glyph)
// after it, which a copy of the text on the clipboard does not.
std::unique_ptr<QMessageBox> BaueMeldungsfenster(const std::string& text, const std::string& titel,
                                                 Knoepfe knoepfe, Symbol symbol,
                                                 QWidget* eltern = nullptr,
                                                 std::optional<Antwort> vorgabe = std::nullopt);
// The answer a button of such a box stands for; no button counts as Escape.
Antwort AntwortFuer(const QMessageBox& box, QAbstractButton* knopf);

// The main and the right status line of a working window. Each text is
// painted at once, because the computation that sets it runs on the window's
// own thread and no events are processed until it ends.
class CQtStatusanzeige final : public CStatusanzeige {
public:
    CQtStatusanzeige(QLabel* status, QLabel* rechterStatus);
    void SetzeStatus(const std::string& text) override;
    void SetzeRechtenStatus(const std::string& text) override;

private:
    QLabel* m_Status;
    QLabel* m_RechterStatus;
};

// A progress bar. The solver reports every equation; the bar is only moved
// and painted when the shown percentage changes.
class CQtFortschritt final : public CFortschritt {
public:
    explicit CQtFortschritt(QProgressBar* balken);
    void SetzeBereich(int von, int bis) override;
    void SetzePosition(int position) override;

private:
    QProgressBar* m_Balken;
    int m_Von = 0;
    int m_Bis = 100;
    int m_Prozent = -1;  // shown percentage; -1 before the first position
};

// QApplication sets the number format of the C library from the environment;
// the programs read and write numbers with a decimal point, so this puts it
// back. Call it right after creating the application.
void SetzeZahlenformatC();

// The font of a dialog: families of the Windows dialogs are replaced by their
// Linux counterparts ("MS Sans Serif" by "Liberation Sans"); others stay.
QString Schriftfamilie(const QString& familie);
QFont Dialogschrift(const QString& familie, int punkte);
// "Courier New" of that size (Liberation Mono), fixed pitch.
QFont Festbreitschrift(int punkte);

// A field whose font is not the application's: a listing shown in columns
// ("Courier New") or a field with a size of its own. The widget is marked
// (property k_EigeneSchrift), so that the check for one font in every window
// passes it and its parts.
inline constexpr const char* k_EigeneSchrift = "eigeneSchrift";
void SetzeEigeneSchrift(QWidget* feld, const QFont& schrift);
