#pragma once
// Common set-up of the tests of the editor's user interface without windows:
// empty tables and input state, the drawing library in the geometry
// editor's variant, a recording platform (caption "ZELPAR"), clocks the test
// sets, a temporary working folder and data path, and a recording window of
// the view whose dialogs answer from scripts.

#include "AufzeichnendeZeichenflaeche.h"
#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Editortesthilfen.h"
#include "FesteUhr.h"
#include "Geometrieansicht.h"
#include "Testposition.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct SFigur {
    enum Art { XorRechteck, XorKreuz, Kreuz } art;
    SPunkt a, b;
    friend bool operator==(const SFigur&, const SFigur&) = default;
};

class CAufzeichnendesFenster : public geo::CAnsichtsfenster {
public:
    void Invalidiere() override { ++invalidiert; }
    void Auffrischen() override { ++aufgefrischt; }
    void XorRechteck(SPunkt a, SPunkt b) override { figuren.push_back({SFigur::XorRechteck, a, b}); }
    void XorFadenkreuz(SPunkt p) override { figuren.push_back({SFigur::XorKreuz, p, p}); }
    void Fadenkreuz(SPunkt p) override { figuren.push_back({SFigur::Kreuz, p, p}); }
    SPunkt Mausposition() const override { return maus; }
    SRechteck Clientrechteck() const override { return client; }
    void SetzeTitel(const std::string& t) override { titel = t; }
    void MeldeCursorposition() override { ++cursormeldungen; }
    void Beenden() override { ++beendet; }
    void OeffneLagerfenster() override { lagerfenster = true; }
    void SchliesseLagerfenster() override { lagerfenster = false; }
    bool Speichernfenster(std::string& name) override
    {
        ++speichernfenster;
        if (namen.empty())
            return false;
        name = namen.front();
        namen.erase(namen.begin());
        return true;
    }
    int Ordnerwahl(const std::string& start, std::string& ordner) override
    {
        startordner.push_back(start);
        if (ordner_.empty())
            return 2;
        ordner = ordner_.front();
        ordner_.erase(ordner_.begin());
        return 1;
    }
    bool Netzfenster() override { return netz ? netz() : false; }
    void D1fenster() override { ++d1fenster; }
    void OeffneKnotenfenster() override { knotenfenster = true; }
    void SchliesseKnotenfenster() override { knotenfenster = false; }
    bool Elementfenster() override { return elemente ? elemente() : false; }
    bool Fontfenster(const std::string& text, float& groesse) override
    {
        fonttexte.push_back(text);
        return font ? font(groesse) : false;
    }

    // The inverting figures now on the screen: each drawn an odd number of
    // times since the list was last cleared.
    std::vector<SFigur> Sichtbar() const;

    int invalidiert = 0;
    int aufgefrischt = 0;
    std::vector<SFigur> figuren;
    SPunkt maus{-500, -500};
    SRechteck client{0, 0, 1000, 500};
    std::string titel;
    int cursormeldungen = 0;
    int beendet = 0;
    bool lagerfenster = false;
    int speichernfenster = 0;
    std::vector<std::string> namen;    // names typed into "Speichern", one per opening; none: Abbruch
    std::vector<std::string> ordner_;  // folders chosen, one per opening; none: cancel
    std::vector<std::string> startordner;
    std::function<bool()> netz;        // the mesh dialog: its OK
    int d1fenster = 0;
    bool knotenfenster = false;
    std::function<bool()> elemente;           // the element table: its OK
    std::vector<std::string> fonttexte;       // texts the font dialog opened with
    std::function<bool(float&)> font;         // the font dialog: its OK and size
};

class EingabeTest : public ::testing::Test {
protected:
    EingabeTest();
    ~EingabeTest() override;

    // The start of the editor on the command line ".<name> @<daten>".
    void Starte(const std::string& name);
    // Makes name the current position (paths as the start-up builds them).
    void Position(const std::string& name) { WaehlePosition(daten, name); }
    // A mesh as the mesh dialog's OK leaves it, built by the view's command.
    void Netz(int nx, int ny, double dx, double dy, double e = 3.0e7, double nu = 0.2, double t = 0.2);
    // The view drawn afresh onto the recording canvas dc.
    void Male()
    {
        dc.Leeren();
        ansicht.OnDraw(dc);
    }
    // Position P1 with a mesh of nx x ny squares of 1 m, drawn.
    void Mesh(int nx, int ny)
    {
        Starte("P1");
        Netz(nx, ny, 1.0, 1.0);
        Male();
    }

    CPlattformFuerTest plattform{"ZELPAR"};
    CTempVerzeichnis temp;
    CFesteUhr uhr;
    CStelluhr stelluhr;
    std::string arbeit;
    std::string daten;
    CAufzeichnendesFenster fenster;
    geo::CMOLTUView ansicht{fenster};
    CAufzeichnendeZeichenflaeche dc;
};
