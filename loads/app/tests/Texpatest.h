#pragma once
// Common set-up of the load editor's window tests: the position P of the
// store tests in a temporary data path, a recording platform (caption
// "ZELPAR") for the message boxes, and the editor's main window on P shown
// at a fixed size on the offscreen platform. Dialogs are answered through
// the dialog hook.

#include "Lasttesthilfen.h"

#include "Dialoghaken.h"
#include "Lastansicht.h"
#include "Lastfallansicht.h"
#include "Lastrahmen.h"

#include <QDialog>
#include <QLineEdit>
#include <QPoint>

#include <functional>
#include <memory>
#include <string>

class TexpaTest : public LastTest {
protected:
    TexpaTest();
    ~TexpaTest() override;

    // The editor on ".P @<daten>" (and a third field), shown at 1000 x 700.
    lastfenster::CMainFrame& Starte(const std::string& dritterTeil = "");
    lastfenster::CLastansicht& Ansicht() { return *rahmen->Ansicht(); }
    static void Leere();
    void Befehl(int id);
    QPoint Bildpunkt(float x, float y);
    void Klick(float x, float y);
    // Fills the fields of a dialog (by number) and presses the button.
    static void Fuelle(QDialog& d, std::initializer_list<std::pair<int, const char*>> felder);
    static void Druecke(QDialog& d, int knopf);

    std::unique_ptr<lastfenster::CMainFrame> rahmen;
    int beendet = 0;
};
