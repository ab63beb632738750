#include "Laufzustand.h"

Kommandozeilenfelder g_Kommandozeilenfelder;
std::string g_Position;
std::string g_Datenpfad;
std::string g_Positionsverzeichnis = "H:/";
int AktuelleStufe = 0;
int g_NetzVerfeinert = 0;
unsigned char GeometrischNichtlinear = 0;

void LaufzustandZuruecksetzen()
{
    g_Kommandozeilenfelder = {};
    g_Position.clear();
    g_Datenpfad.clear();
    g_Positionsverzeichnis = "H:/";
    AktuelleStufe = 0;
    g_NetzVerfeinert = 0;
    GeometrischNichtlinear = 0;
}
