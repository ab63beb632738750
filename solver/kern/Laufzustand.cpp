#include "Laufzustand.h"

Kommandozeilenfelder g_Kommandozeilenfelder;
std::string g_Position;
std::string g_Datenpfad;
std::string g_Positionsverzeichnis = "H:/";
int AktuelleStufe = 0;
int g_NetzVerfeinert = 0;
unsigned char GeometrischNichtlinear = 0;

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
}

void LaufzustandZuruecksetzen()
{
    g_Kommandozeilenfelder = {};
    g_Position.clear();
    g_Datenpfad.clear();
    g_Positionsverzeichnis = "H:/";
    AktuelleStufe = 0;
    g_NetzVerfeinert = 0;
    GeometrischNichtlinear = 0;
    RechenlaufzustandZuruecksetzen();
}
