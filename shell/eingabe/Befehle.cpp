/*
 * Runs the shell's commands as step sequences over shared globals: the current name and data path,
 * the position directory, the recent list and GrundrissAn. Typed or chosen input is checked first,
 * then the globals are set and the state files written, and where an editor is launched the
 * position files are read again afterwards. Functions that rebuild the position directory first
 * set the data path and name it is built from. Redraws and bar updates go out through g_Dienste.
 */
#include "Befehle.h"

#include "Archiv.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Namenspruefung.h"
#include "Ordnerkette.h"
#include "Plattform.h"
#include "Shellzustand.h"
#include "Starts.h"
#include "Zustandsdateien.h"


namespace zel {

int GrafikLaeuft = 0;
int SichernLaeuft = 0;
int LadenLaeuft = 0;
int SaetzeLaeuft = 0;
int LastfaelleLaeuft = 0;

namespace {

CRahmendienste* g_Dienste = nullptr;

void ZeichneNeu()
{
    // The services are optional: while none are registered a command still does its work and just
    // the redraw drops out.
    if (g_Dienste)
        g_Dienste->ZeichneNeu();
}

void LeisteSetzen()
{
    if (g_Dienste)
        g_Dienste->LeisteSetzen();
}

// An empty string from a check means accepted. True means refused and already reported, so callers
// can chain checks with || and the user sees the first refusal alone.
bool MeldeWennFehler(const std::string& fehler)
{
    if (fehler.empty())
        return false;
    Meldung(fehler, k_Namensfehler);
    return true;
}

void SetzeGrundrissNachLesen()
{
    LesePosition();
    // Results other than 1 switch the plan off, so a failed reading does not leave the plan of the
    // earlier position switched on.
    GrundrissAn = LesePositionsdaten() == 1 ? 1 : 0;
    // The window was painted while the editor ran (with the old model): the
    // position read again is drawn now.
    ZeichneNeu();
}

bool MeshVorhandenSonstMeldung()
{
    if (Knoten1Vorhanden())
        return true;
    Meldung("Erst die Abmessungen der Scheibe eingeben.", "Achtung");
    return false;
}

// Puts the current position at the head of the list without looking for an
// equal entry and writes every entry.
void ListeVorneGanz()
{
    SetzePositionVorne();
    SchreibeListeGanz();
}

} // namespace

void SetzeRahmendienste(CRahmendienste* dienste)
{
    // Keeps the bare pointer without owning it: the object must outlive the commands that follow,
    // or be replaced by nullptr first.
    g_Dienste = dienste;
}

void OnAbmessungen()
{
    StarteProgrammUndWarte(BefehlGeometrie());
    LesePosition();
    // A successful reading redraws but leaves GrundrissAn as it was; a failed one clears the flag
    // and asks for no redraw.
    if (LesePositionsdaten() == 1)
        ZeichneNeu();
    else
        GrundrissAn = 0;
}

void OnBelastung()
{
    if (!MeshVorhandenSonstMeldung())
        return;
    StarteProgramm(BefehlLasteditor());
    LesePosition();
    // The result is not looked at, unlike in OnAbmessungen: this command does not decide about
    // GrundrissAn itself.
    LesePositionsdaten();
    ZeichneNeu();
}

void OnRechnen()
{
    StarteProgrammUndWarte(BefehlRechner());
    LesePosition();
    LesePositionsdaten();
    ZeichneNeu();
}

void StarteGrafik()
{
    // Set before the mesh check and cleared after it, so the flag returns to 0 also when the
    // missing mesh is reported and nothing is launched.
    GrafikLaeuft = 1;
    if (MeshVorhandenSonstMeldung())
        StarteProgramm(BefehlGrafik());
    GrafikLaeuft = 0;
}

void OnSpannungspunkteEingabe()
{
    if (MeshVorhandenSonstMeldung())
        StarteProgramm(BefehlSpannungspunkte());
}

void OnExplorer()
{
    if (!Datenpfad.empty())
        Programmstarter().OeffneOrdner(Datenpfad);
}

void OnGrundrissEinblenden()
{
    // The redraw below follows in both directions, since switching off has to remove the plan from
    // the window as well.
    GrundrissAn = GrundrissAn ? 0 : 1;
    LesePosition();
    LesePositionsdaten();
    ZeichneNeu();
}

void OnListeLeeren()
{
    // The list counts from 1. Clearing it keeps the current position as its one entry, with the
    // path stored without the closing "/" that BalkenEintragGewaehlt adds again.
    ListeAnzahl = 1;
    ListePosition[1] = PositionName;
    ListePfad[1] = DatenpfadOhne;
    SchreibeListeGanz();
    ListeGeaendert = 1;
    LeisteSetzen();
}

void UebernimmGewaehltenPfad(const std::string& pfad, bool markiert)
{
    const SPositionsordner ordner = PositionImOrdner(pfad);
    if (!ordner.gefunden)
        return;
    // With markiert, choosing the position that is already current ends here, before any file is
    // written or read again.
    if (markiert && ordner.name == PositionName && ordner.datenpfad == Datenpfad)
        return;
    if (MeldeWennFehler(PruefePosition(ordner.name, ordner.datenpfad)))
        return;
    PositionName = ordner.name;
    SetzeDatenpfad(ordner.datenpfad);
    SchreibeDpfadDatei();
    SchreibeExtDatei();
    LeisteSetzen();
    if (markiert)
        SchreibeListep();
    const int r = LesePositionsdaten();
    // With markiert the flag follows the reading and the view is redrawn either way; without it, a
    // success redraws and leaves the flag alone, a failure just clears it.
    if (markiert) {
        GrundrissAn = r == 1 ? 1 : 0;
        ZeichneNeu();
    } else if (r == 1) {
        ZeichneNeu();
    } else {
        GrundrissAn = 0;
    }
}

bool UebernimmDatenpfad(const std::string& pfad)
{
    if (MeldeWennFehler(PruefeDatenpfad(pfad + "/")))
        return false;
    SetzeDatenpfad(pfad + "/");
    SchreibeDpfadDatei();
    // The new path has no position chosen yet. The name is emptied before the directory is built,
    // so the old name is not combined with the new path.
    PositionName.clear();
    BildePositionsverzeichnis();
    SchreibeExt(Programmverzeichnis, "");
    LeisteSetzen();
    // The plan is switched on although no position is current: ZeichneGrundriss draws nothing
    // while PositionName is empty.
    GrundrissAn = 1;
    ZeichneNeu();
    return true;
}

std::string NameOhneLeerzeichen(std::string name)
{
    // Replaces blanks one for one, so "WAND 1 A" becomes "WAND_1_A"; tabs and other characters
    // stay for the name check to judge.
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

// name is input and output: on success it receives the form with underscores, on refusal it keeps
// what was typed. The globals and state files change only after the checks have passed and the
// folder chain exists.
bool NeuePositionOk(std::string& name, const std::string& pfad)
{
    const std::string neu = NameOhneLeerzeichen(name);
    if (MeldeWennFehler(PruefePositionsname(neu)) || MeldeWennFehler(PruefeDatenpfad(pfad + "/")) ||
        MeldeWennFehler(PruefePosition(neu, pfad + "/")))
        return false;
    if (pfad.empty() || !LegeOrdnerketteAn(pfad).erfolg)
        return false;
    SetzeDatenpfad(pfad + "/");
    SchreibeDpfadDatei();
    PositionName = neu;
    name = neu;
    BildePositionsverzeichnis();
    ListeVorneGanz();
    return true;
}

bool DatenpfadGewaehlt(const std::string& pfad)
{
    std::string ohne = pfad;
    // Strips closing slashes before one is appended, so "/daten//" and "/daten" both give
    // "/daten/".
    while (ohne.size() > 1 && ohne.back() == '/')
        ohne.pop_back();
    if (MeldeWennFehler(PruefeDatenpfad(ohne + "/")))
        return false;
    SetzeDatenpfad(ohne + "/");
    SchreibeDpfadDatei();
    return true;
}

void NeuePositionStarten(const std::string& name)
{
    // Takes the data path as it stands; it must have been set before, as NeuePositionOk does.
    PositionName = name;
    BildePositionsverzeichnis();
    SchreibeExtDatei();
    StarteProgrammUndWarte(BefehlGeometrie());
    SetzeGrundrissNachLesen();
}

bool BalkenPfadEingabe(const std::string& text)
{
    // Refused or empty input also returns true: the key counts as consumed on all paths of this
    // function.
    if (text.empty() || MeldeWennFehler(PruefeDatenpfad(text + "/")))
        return true;
    const SOrdnerkette kette = LegeOrdnerketteAn(text);
    if (!kette.erfolg)
        return true;
    SetzeDatenpfad(text + "/");
    SchreibeDpfadDatei();
    // A folder that was just made cannot hold the current position, so its name is dropped; in an
    // existing folder the name is kept.
    if (kette.angelegt)
        PositionName.clear();
    BildePositionsverzeichnis();
    LeisteSetzen();
    return true;
}

bool BalkenNameEingabe(const std::string& name)
{
    if (MeldeWennFehler(PruefePosition(name, Datenpfad)))
        return false;
    PositionName = name;
    BildePositionsverzeichnis();
    SchreibeExtDatei();
    SchreibeListep();
    StarteProgrammUndWarte(BefehlGeometrie());
    SetzeGrundrissNachLesen();
    return true;
}

void BalkenEintragLoeschen(int item)
{
    // item counts from 0, the list from 1: with ListeAnzahl 3 the items 0 to 2 pass, while -1 and
    // 3 are ignored.
    if (item < 0 || item + 1 > ListeAnzahl)
        return;
    EntferneListeneintrag(item + 1);
    SchreibeListeGanz();
}

void BalkenEintragGewaehlt(int item)
{
    const int k = item + 1;
    if (item < 0 || k > ListeAnzahl)
        return;
    // the entries passed the check when LISTEP was read
    PositionName = ListePosition[k];
    SetzeDatenpfad(ListePfad[k] + "/");
    SchreibeExtDatei();
    SchreibeDpfadDatei();
    LesePosition();
    LeisteSetzen();
    GrundrissAn = LesePositionsdaten() == 1 ? 1 : 0;
    ZeichneNeu();
}

std::string FreierPlatzText(std::optional<std::uint64_t> bytes)
{
    if (!bytes)
        return {};
    // One unit is 1024 * 1000 bytes, and the cast cuts off the fraction: 2,047,999 bytes give 1,
    // 2,048,000 give 2.
    const auto mb = static_cast<long long>(static_cast<double>(*bytes) / 1024.0 / 1000.0);
    return FormatiereC("%lld MB FREI", mb);
}

bool DuplizierenVerweigert()
{
    // Without a position directory there is no file to look for, so nothing is refused.
    if (Positionsverzeichnis.empty() || !DateiVorhanden(Dateipfad(Positionsverzeichnis, Datei::Astufen)))
        return false;
    Meldung("Ein adaptiv verfeinertes Netz\nkann nicht dupliziert werden!");
    return true;
}

bool PruefeNeuenNamen(const std::string& name)
{
    return !MeldeWennFehler(PruefePosition(name, Datenpfad));
}

bool Dupliziere(std::string quellverzeichnis, const std::string& quellname, const std::string& neuerName)
{
    if (Datenpfad.empty() || MeldeWennFehler(PruefePosition(neuerName, Datenpfad)) ||
        MeldeWennFehler(PruefePositionsname(quellname)))
        return false;
    // The empty case is tested first because back() on an empty string is undefined.
    if (quellverzeichnis.empty() || quellverzeichnis.back() != '/')
        quellverzeichnis += "/";
    // the source read whole before the new position's folder is made
    std::optional<CDateigruppe> dateien = SammleDuplikat(quellverzeichnis, quellname, neuerName);
    // The order of the || terms matters: no folder is prepared for an unreadable source, and
    // nothing is written without a prepared folder.
    if (!dateien || !BereiteNeuePositionVor(neuerName) || !SchreibeDuplikat(*dateien, quellname, neuerName))
        return false;
    PositionName = neuerName;
    BildePositionsverzeichnis();
    SchreibeExtDatei();
    SchreibeListep();
    LeisteSetzen();
    ZeichneNeu();
    OnAbmessungen();
    return true;
}

std::optional<SArchivwahl> ArchivAusPfad(const std::string& pfad)
{
    // Searches from the end, so a folder of the same name further up does no harm. In
    // "/pos/ACADGEO.WAND1" the match is at 4: the folder is "/pos/" and the name starts 9
    // characters on, at "WAND1".
    const std::size_t stelle = pfad.rfind("/ACADGEO.");
    if (stelle == std::string::npos)
        return std::nullopt;
    SArchivwahl a;
    a.ordner = pfad.substr(0, stelle + 1);
    a.name = pfad.substr(stelle + 9);
    if (!PruefePositionsname(a.name).empty())
        return std::nullopt;
    return a;
}

std::optional<std::vector<std::string>> LadeArchiv(const SArchivwahl& archiv, const std::string& neuerName)
{
    if (Datenpfad.empty() || MeldeWennFehler(PruefePosition(neuerName, Datenpfad)))
        return std::nullopt;
    if (!BereiteNeuePositionVor(neuerName))
        return std::nullopt;
    // Written before the load, so the folder is remembered even if LoadInputSet fails. The new
    // position becomes current later, in GeladenePositionStarten.
    SchreibeDateiAtomar(Programmverzeichnis + "LADEPFAD", archiv.ordner);
    return LoadInputSet(archiv.ordner, Datenpfad + "ZOZEVAV" + neuerName + "/", neuerName, archiv.name);
}

void GeladenePositionStarten(const std::string& neuerName)
{
    PositionName = neuerName;
    BildePositionsverzeichnis();
    SchreibeExtDatei();
    LeisteSetzen();
    SchreibeListep();
    OnAbmessungen();
}

std::string LeseLadepfad()
{
    Bytes b;
    if (!LeseDatei(Programmverzeichnis + "LADEPFAD", b))
        return {};
    std::string text(b.begin(), b.end());
    // Cuts at the first blank or line end: "/daten/\r\n" gives "/daten/". If there is none, ende
    // is npos and substr keeps the whole text. A missing file or refused path gives an empty
    // string without a message.
    const std::size_t ende = text.find_first_of(" \t\r\n");
    text = text.substr(0, ende);
    if (!PruefeDatenpfad(text).empty())
        return {};
    return text;
}

} // namespace zel
