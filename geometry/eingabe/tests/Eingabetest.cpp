/*
 * Starts the editor on temporary folders and builds its mesh through the view's own command, as a
 * scripted dialog would. The global editor state is reset before and after each test, so tables
 * don't leak between tests.
 */
#include "Eingabetest.h"

#include "Editorstart.h"
#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "Weltzustand.h"

#include <algorithm>

std::vector<SFigur> CAufzeichnendesFenster::Sichtbar() const
{
    std::vector<SFigur> sichtbar;
    for (const SFigur& f : figuren) {
        // Drawing an inverting figure again erases it: three equal entries leave one, two leave
        // none.
        const auto da = std::find(sichtbar.begin(), sichtbar.end(), f);
        if (da != sichtbar.end())
            sichtbar.erase(da);
        else
            sichtbar.push_back(f);
    }
    return sichtbar;
}

EingabeTest::EingabeTest() : uhr(Dienstag3Juli2007())
{
    EditorUndZeichnungZuruecksetzen();
    LegeTestordnerAn(temp, arbeit, daten);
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

void EingabeTest::Netz(int nx, int ny, double dx, double dy, double e, double nu, double t)
{
    fenster.netz = [=] {
        geo::MASTERELEMENT = {dx, dy, nx, ny, e, nu, t};
        // A tenth of the shorter side, at most 0.01: 1.0 gives 0.01, 0.05 gives 0.005.
        geo::Punkttoleranz = static_cast<float>(std::min(0.1 * std::min(dx, dy), 0.01));
        return true;
    };
    ansicht.OnNetz();
    fenster.netz = nullptr;
}
