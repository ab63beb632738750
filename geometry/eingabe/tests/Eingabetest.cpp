#include "Eingabetest.h"

#include "Editorstart.h"
#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "Weltzustand.h"

#include <algorithm>

void EditorUndZeichnungZuruecksetzen()
{
    geo::GeometrieZuruecksetzen();
    geo::EditorZuruecksetzen();
    geo::ScheibeFarbig = 0;
    ZeichnungZuruecksetzen();
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
}

std::vector<SFigur> CAufzeichnendesFenster::Sichtbar() const
{
    std::vector<SFigur> sichtbar;
    for (const SFigur& f : figuren) {
        const auto da = std::find(sichtbar.begin(), sichtbar.end(), f);
        if (da != sichtbar.end())
            sichtbar.erase(da);
        else
            sichtbar.push_back(f);
    }
    return sichtbar;
}

namespace {

SOrtszeit Dienstag3Juli2007()
{
    SOrtszeit z;
    z.jahr = 2007;
    z.monat = 7;
    z.tag = 3;
    z.stunde = 10;
    z.wochentag = 2;
    return z;
}

} // namespace

EingabeTest::EingabeTest() : uhr(Dienstag3Juli2007())
{
    EditorUndZeichnungZuruecksetzen();
    arbeit = temp.Pfad() + "arbeit/";
    daten = temp.Pfad() + "daten/";
    ErzeugeVerzeichnis(arbeit);
    ErzeugeVerzeichnis(daten);
    geo::Programmverzeichnis = arbeit;
}

EingabeTest::~EingabeTest()
{
    EditorUndZeichnungZuruecksetzen();
}

void EingabeTest::Starte(const std::string& name)
{
    ASSERT_EQ(geo::InitApplication("." + name + " @" + daten), std::nullopt);
    ansicht.PreCreateWindow();
    ansicht.OnCreate();
}

void EingabeTest::Position(const std::string& name)
{
    geo::Datenpfad = daten;
    geo::Positionsname = name;
    geo::Positionsendung = "." + name;
    geo::Positionsverzeichnis = daten + "ZOZEVAV" + name + "/";
}

std::string EingabeTest::Text(const std::string& pfad)
{
    Bytes b;
    LeseDatei(pfad, b);
    return std::string(b.begin(), b.end());
}

void EingabeTest::Netz(int nx, int ny, double dx, double dy, double e, double nu, double t)
{
    fenster.netz = [=] {
        geo::MASTERELEMENT = {dx, dy, nx, ny, e, nu, t};
        geo::Punkttoleranz = static_cast<float>(std::min(0.1 * std::min(dx, dy), 0.01));
        return true;
    };
    ansicht.OnNetz();
    fenster.netz = nullptr;
}
