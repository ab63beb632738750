/*
 * Sets up and drives the editor for the window tests. The constructor clears the shared tables and
 * prepares the folders; Starte then builds the window in rahmen, which commands, clicks and the
 * mesh input work on, so it must be called before them. Netz runs the mesh command and fills its
 * dialog from a script.
 */
#include "Fenstertest.h"

#include "Editorprogramm.h"
#include "Fenstertesthilfen.h"
#include "Editorzustand.h"
#include "GeometrieDlg.h"
#include "Geometrietabellen.h"
#include "Weltzustand.h"

#include <QLineEdit>
#include <QTest>

using namespace geofenster;

// No window is made here, so a test can put files into the folders before Starte loads them.
FensterTest::FensterTest() : uhr(Dienstag3Juli2007())
{
    EditorUndZeichnungZuruecksetzen();
    LegeTestordnerAn(temp, arbeit, daten);
}

FensterTest::~FensterTest()
{
    // The members go only after this body, so without this the window would outlive the tables
    // cleared below.
    rahmen.reset();
    Leere();
    EditorUndZeichnungZuruecksetzen();
}

CMainFrame& FensterTest::Starte(const std::string& name)
{
    int ende = -1;
    return UebernimmHauptfenster(rahmen, ErzeugeEditor("." + name + " @" + daten, ende), beendet);
}

CMainFrame& FensterTest::Neustart(const std::string& name)
{
    rahmen.reset();
    Leere();
    EditorUndZeichnungZuruecksetzen();
    // Set after the reset, which would otherwise undo it. The folders keep their files, so the new
    // run finds what the last one saved.
    geo::Programmverzeichnis = arbeit;
    return Starte(name);
}

void FensterTest::Leere()
{
    LeereEreignisse();
}

void FensterTest::Befehl(int id)
{
    LoeseBefehlAus(*rahmen, id);
}

QPoint FensterTest::Geraet(float x, float y)
{
    const SPunkt p = Ansicht().Ansicht().WeltZuGeraet(x, y);
    return {p.x, p.y};
}

void FensterTest::Klick(float x, float y)
{
    KlickeLinks(Ansicht(), Geraet(x, y));
}

void FensterTest::Netz(const SNetzwerte& w)
{
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& dialog = dynamic_cast<CGeometrieDlg&>(d);
        dialog.show();
        dialog.activateWindow();
        // In the order Return walks through the fields; each must have the focus when its turn
        // comes.
        const std::pair<int, const std::string*> felder[] = {
            {1000, &w.laenge}, {1005, &w.hoehe}, {1006, &w.nx}, {1007, &w.ny},
            {1019, &w.emodul}, {1020, &w.querdehnzahl}, {1023, &w.dicke}};
        for (const auto& [id, text] : felder) {
            QLineEdit* feld = dialog.Feld(id);
            EXPECT_EQ(dialog.focusWidget(), feld) << id;
            if (!text->empty()) {
                feld->selectAll();
                QTest::keyClicks(feld, QString::fromStdString(*text));
            }
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        }
        return dialog.result();
    });
    Befehl(geo::ID_GEOMETRIE);
    EXPECT_EQ(skript.Anzahl(), 1);
}
