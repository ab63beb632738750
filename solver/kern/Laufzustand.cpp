/*
 * Defines the solver's global run state with its start values, and the resets that restore them.
 * The resets are nested: LaufzustandZuruecksetzen covers settings and paths and calls
 * RechenlaufzustandZuruecksetzen, which in turn calls NichtlinearenLaufzustandZuruecksetzen.
 * SolverkernZuruecksetzen enters this chain at the outer or the middle level, depending on its
 * argument, and then resets the tables and the other parts of the solver in both cases.
 */
#include "Laufzustand.h"

#include "Auswertung.h"
#include "IrrKnoten.h"
#include "Linear.h"
#include "NichtlineareFormeln.h"
#include "Profilloeser.h"
#include "Tabellen.h"

Kommandozeilenfelder g_Kommandozeilenfelder;
std::string g_Position;
std::string g_Datenpfad;
std::string g_Positionsverzeichnis = "H:/";
int AktuelleStufe = 0;
int g_NetzVerfeinert = 0;
std::string g_VerfeinertesVerzeichnis;
unsigned char GeometrischNichtlinear = 0;

int AnzLastschritte = 1;
int MaxIterationen = 15;
double Konvergenztoleranz = 1e-4;
int Materialgesetz = 0;
unsigned char DualesProblem = 0;
unsigned char NeuesNetz = 0;
unsigned char NichtKonvergiert = 0;
std::vector<double> PrimaleVerschiebungen;
std::vector<double> du;
std::vector<double> InnereKraefte;
std::vector<double> AeussereLasten;

void NichtlinearenLaufzustandZuruecksetzen()
{
    DualesProblem = 0;
    NeuesNetz = 0;
    NichtKonvergiert = 0;
    // Swapping with an empty temporary releases the memory at the end of the statement; clear()
    // would keep the capacity of the largest run.
    std::vector<double>().swap(PrimaleVerschiebungen);
    std::vector<double>().swap(du);
    std::vector<double>().swap(InnereKraefte);
    std::vector<double>().swap(AeussereLasten);
}

unsigned char Zielorientiert = 0;
unsigned char DualerLauf = 0;
int MitRecovery = 0;
int RandkraefteGelesen = 0;
double Lastfaktor = 1.0;
int AktuellesElement = 0;
std::vector<double> DualeIndikatoren;
double Zielwert = 0.0;

void RechenlaufzustandZuruecksetzen()
{
    Zielorientiert = 0;
    DualerLauf = 0;
    MitRecovery = 0;
    RandkraefteGelesen = 0;
    Lastfaktor = 1.0;
    AktuellesElement = 0;
    DualeIndikatoren.clear();
    Zielwert = 0.0;
    NichtlinearenLaufzustandZuruecksetzen();
}

void LaufzustandZuruecksetzen()
{
    g_Kommandozeilenfelder = {};
    g_Position.clear();
    g_Datenpfad.clear();
    g_Positionsverzeichnis = "H:/";
    AktuelleStufe = 0;
    g_NetzVerfeinert = 0;
    g_VerfeinertesVerzeichnis.clear();
    GeometrischNichtlinear = 0;
    // These values repeat the initialisers at the definitions above, so a changed default has to
    // be changed in both places.
    AnzLastschritte = 1;
    MaxIterationen = 15;
    Konvergenztoleranz = 1e-4;
    Materialgesetz = 0;
    RechenlaufzustandZuruecksetzen();
}

void SolverkernZuruecksetzen(Ruecksetzung art)
{
    if (art == Ruecksetzung::Alles) {
        LaufzustandZuruecksetzen();
        g_NichtlineareFormeln = {};
    } else {
        RechenlaufzustandZuruecksetzen();
    }
    TabellenZuruecksetzen();
    g_IrrKno.Leere();
    RecoveryZuruecksetzen();
    Punktknoten = 0;
    Punktelement = 0;
    PunktUx = PunktUy = PunktSxx = PunktSyy = PunktSxy = 0.0;
    // Needed for a reset of kind Lauf, because RechenlaufzustandZuruecksetzen leaves the level
    // number alone.
    AktuelleStufe = 0;
    ProfilloeserZuruecksetzen();
}
