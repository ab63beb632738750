#pragma once
// Common set-up of the editor's window tests: empty tables and input state,
// a recording platform (caption "ZELPAR") for the message boxes, clocks the
// test sets, a temporary working folder and data path, and the editor's main
// window on a position, shown at a fixed size on the offscreen platform.

#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Dialoghaken.h"
#include "Editortesthilfen.h"
#include "FesteUhr.h"
#include "Geometrierahmen.h"
#include "Testposition.h"
#include "Zeichenansicht.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class QDialog;

// The values typed into the mesh dialog; empty texts stay as shown.
struct SNetzwerte {
    std::string laenge, hoehe, nx, ny, emodul, querdehnzahl, dicke;
};

class FensterTest : public ::testing::Test {
protected:
    FensterTest();
    ~FensterTest() override;

    // The editor on ".<name> @<daten>", its window shown at 1000 x 700.
    geofenster::CMainFrame& Starte(const std::string& name = "P1");
    // The editor ended and started again on the position (a new run).
    geofenster::CMainFrame& Neustart(const std::string& name = "P1");
    geofenster::CZeichenansicht& Ansicht() { return *rahmen->Ansicht(); }
    // Posted messages handled, pending paintings done.
    static void Leere();
    void Befehl(int id);
    // The view's pixel of a world point (the mapping of the last painting).
    QPoint Geraet(float x, float y);
    void Klick(float x, float y);
    // The mesh command with the mesh dialog filled through the hook.
    void Netz(const SNetzwerte& werte);
    std::string Pos(const std::string& name) const { return daten + "ZOZEVAV" + name + "/"; }

    CPlattformFuerTest plattform{"ZELPAR"};
    CTempVerzeichnis temp;
    CFesteUhr uhr;
    CStelluhr stelluhr;
    std::string arbeit;
    std::string daten;
    std::unique_ptr<geofenster::CMainFrame> rahmen;
    int beendet = 0;
};
