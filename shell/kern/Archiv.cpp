/*
 * Copies a position's input files to and from archives, gathers and writes the files of a
 * duplicate, and logs these actions in TTABLE. Saving writes file by file, while loading and
 * duplicating first read all sources into a CDateigruppe and then write it as one. For a new
 * position BereiteNeuePositionVor comes first, since it asks about overwriting and makes the
 * directory; a duplicate then goes through SammleDuplikat and SchreibeDuplikat. These three build
 * the target from the global Datenpfad, which must not change between the calls.
 */
#include "Archiv.h"

#include "BinaerIO.h"
#include "Dateigruppe.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Kodierung.h"
#include "Modellpruefung.h"
#include "Modellsaetze.h"
#include "Plattform.h"
#include "Shellzustand.h"
#include "Textwoerter.h"
#include "Uhr.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <sys/stat.h>

namespace zel {

namespace {

// False for a missing path, for any other failure of stat and for a plain file of that name.
bool OrdnerVorhanden(const std::string& pfad)
{
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct SEchopaar {
    const char* echo;
    const char* archiv;
};
// Every save, load and duplicate runs through this table in this order. SaveInputSet and
// SammleDuplikat pick out "ECHO_G" by its text, so a change of that name must be made there too.
constexpr SEchopaar k_Paare[] = {{"ECHO_G", "ACADGEO"}, {"ECHO_L", "ACADLAST"}, {"ECHO_S", "ACADPKT"}};

} // namespace

std::uint32_t Sekundenzeit()
{
    const SOrtszeit t = Uhr().Ortszeit();
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    tm.tm_year = t.jahr - 1900;
    tm.tm_mon = t.monat - 1;
    tm.tm_mday = t.tag;
    tm.tm_hour = t.stunde;
    tm.tm_min = t.minute;
    tm.tm_sec = t.sekunde;
    // -1 lets mktime work out itself whether summer time applies; a fixed 0 would shift summer
    // records by an hour.
    tm.tm_isdst = -1;
    const std::time_t s = std::mktime(&tm);
    // mktime returns -1 for a time it cannot represent. That is stored as 0 and not as the largest
    // unsigned value.
    return s < 0 ? 0U : static_cast<std::uint32_t>(s);
}

bool KopiereTextdatei(const std::string& quelle, const std::string& ziel)
{
    Bytes b;
    if (!LeseDatei(quelle, b))
        return false;
    return SchreibeDateiAtomar(ziel, b);
}

std::string Protokollbytes(const Protokollsatz& satz)
{
    Bytes b;
    CBinaerSchreiber s(b);
    s.U32(satz.zeit);
    s.I32(satz.zweitesWort);
    // The text is converted before it is cut, so the 83 count single-byte characters. Cutting the
    // UTF-8 text could split an umlaut.
    std::string text = Utf8ZuCp1252(satz.text).substr(0, Protokollsatz::Textlaenge);
    // 92 less the 8 bytes of the two numbers leaves 84, so at least one NUL follows even the
    // longest text.
    text.resize(Protokollsatz::Groesse - 8, '\0');
    return std::string(b.begin(), b.end()) + text;
}

bool SchreibeProtokollsatz(const std::string& verzeichnis, const std::string& text)
{
    Protokollsatz satz;
    satz.zeit = Sekundenzeit();
    satz.text = text;
    const std::string bytes = Protokollbytes(satz);
    // Append mode creates TTABLE when it is missing and leaves earlier records alone.
    std::FILE* f = std::fopen((verzeichnis + "TTABLE").c_str(), "ab");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a failed write.
    // Its result counts as well, since buffered bytes may fail only there.
    return std::fclose(f) == 0 && ok;
}

std::vector<Protokollsatz> LeseProtokoll(const std::string& verzeichnis)
{
    std::vector<Protokollsatz> saetze;
    Bytes b;
    if (!LeseDatei(verzeichnis + "TTABLE", b))
        return saetze;
    // Only whole records are read: of 200 bytes the first 184 give two records and the remaining
    // 16 are ignored.
    for (std::size_t o = 0; o + Protokollsatz::Groesse <= b.size(); o += Protokollsatz::Groesse) {
        CBinaerLeser l(b.data() + o, Protokollsatz::Groesse);
        Protokollsatz s;
        s.zeit = l.U32();
        s.zweitesWort = l.I32();
        std::string text;
        // The text ends at the first NUL or, if there is none, at the end of the record, so it
        // never runs into the next one.
        for (std::size_t i = 8; i < Protokollsatz::Groesse && b[o + i] != 0; ++i)
            text.push_back(static_cast<char>(b[o + i]));
        s.text = Cp1252ZuUtf8(text);
        saetze.push_back(s);
    }
    return saetze;
}

std::string Kopierzeile(const std::string& quelle, const std::string& ziel)
{
    return quelle + "  --->  " + ziel;
}

std::vector<std::string> SaveInputSet(std::string zielordner)
{
    if (zielordner.empty() || zielordner.back() != '/')
        zielordner += "/";
    std::vector<std::string> zeilen;
    std::string protokoll;
    const std::string endung = Positionsendung();
    for (const SEchopaar& paar : k_Paare) {
        const std::string quelle = Positionsverzeichnis + paar.echo + endung;
        const std::string ziel = zielordner + paar.archiv + endung;
        Bytes b;
        // A position need not have all three echo files; a missing one is passed over without a
        // message.
        if (!LeseDatei(quelle, b))
            continue;
        if (!SchreibeDateiAtomar(ziel, b)) {
            MeldeAnlegefehler(ziel);
            // Copies already made stay in the folder, and the returned lines name just those.
            return zeilen;
        }
        zeilen.push_back(Kopierzeile(quelle, ziel));
        // Only the geometry supplies the protocol text. Without ECHO_G the record is still
        // appended, with empty text.
        if (std::string(paar.echo) == "ECHO_G")
            protokoll = "Platte in Datei " + ziel + " gespeichert.";
    }
    SchreibeProtokollsatz(Positionsverzeichnis, protokoll);
    return zeilen;
}

std::optional<std::vector<std::string>> LoadInputSet(const std::string& archivordner,
                                                      const std::string& neuesVerzeichnis,
                                                      const std::string& neuerName,
                                                      const std::string& archivname)
{
    std::vector<std::string> zeilen;
    const std::string protokoll = "Platte aus Datei " + archivordner + "ACADGEO." + archivname + " eingelesen.";
    CDateigruppe gruppe;
    for (const SEchopaar& paar : k_Paare) {
        const std::string quelle = archivordner + paar.archiv + "." + archivname;
        const std::string ziel = neuesVerzeichnis + paar.archiv + "." + neuerName;
        Bytes b;
        if (!LeseDatei(quelle, b))
            continue;
        // Nothing is written yet. A target that fails later must not leave a new position with
        // half of its input.
        gruppe.Hinzufuegen(ziel, std::move(b));
        zeilen.push_back(Kopierzeile(quelle, ziel));
    }
    std::string fehlpfad;
    if (!gruppe.Schreibe(&fehlpfad)) {
        MeldeAnlegefehler(fehlpfad);
        return std::nullopt;
    }
    zeilen.push_back(" ");
    zeilen.push_back("Anschließend müssen Sie die Platte (nach eventuellen Änderungen) diskretisieren!");
    zeilen.push_back("Klicken Sie dann auf LF (Lastfälle), um die Lastfälle zu generieren!");
    zeilen.push_back("und dann auf PUNKTE, um die Spannungspunkte zu generieren!");
    SchreibeProtokollsatz(neuesVerzeichnis, protokoll);
    return zeilen;
}

bool BereiteNeuePositionVor(const std::string& neuerName)
{
    const std::string verzeichnis = Datenpfad + "ZOZEVAV" + neuerName;
    if (OrdnerVorhanden(verzeichnis)) {
        // Nein is the default, so a hasty key press does not overwrite. Ja only allows it: nothing
        // in the directory is deleted here.
        const Antwort a = Meldung("Die Position " + neuerName + " gibt es schon. Soll sie überschrieben werden?",
                                  "Achtung", Knoepfe::JaNein, Symbol::Frage, Antwort::Nein);
        return a == Antwort::Ja;
    }
    // mkdir makes a single level, so the data path itself must exist. A plain file of the same
    // name also ends here, because mkdir fails on it.
    if (::mkdir(verzeichnis.c_str(), 0777) != 0 || !OrdnerVorhanden(verzeichnis)) {
        MeldeAnlegefehler(verzeichnis);
        return false;
    }
    return true;
}

// Only reads and collects, so a refusal leaves the new position untouched. Without ECHO_G the mesh
// is not looked at; with ECHO_G but no PARAMETER, ACADGEO is taken without a mesh.
std::optional<CDateigruppe> SammleDuplikat(const std::string& quellverzeichnis, const std::string& quellname,
                                           const std::string& neuerName)
{
    const std::string neuesVerzeichnis = Datenpfad + "ZOZEVAV" + neuerName + "/";
    const std::string quellendung = "." + quellname;
    const std::string neueEndung = "." + neuerName;
    CDateigruppe gruppe;
    Bytes echo;
    if (LeseDatei(quellverzeichnis + "ECHO_G" + quellendung, echo)) {
        // The mesh as the source's own files give it: the records its
        // PARAMETER counts, each whole. A mesh whose files hold fewer is not
        // copied in part.
        Bytes parameter;
        if (LeseDatei(Dateipfad(quellverzeichnis, Datei::Parameter), parameter)) {
            std::string fehler;
            Parametersatz p;
            Bytes knoten, elemente;
            // The size is checked before the record is read, so the reader cannot run past the end
            // of a short file.
            if (parameter.size() < Parametersatz::Groesse) {
                fehler = "PARAMETER ist unvollständig.";
            } else {
                CBinaerLeser l(parameter);
                LeseSatz(l, p);
                fehler = PruefeModellzahlen(p.AnzKnoten, p.AnzElemente);
            }
            // A negative count would turn into a huge size when cast to size_t, so it is raised to
            // 0 first.
            const std::size_t nk = static_cast<std::size_t>(std::max(p.AnzKnoten, 0)) * Knotensatz::Groesse;
            const std::size_t ne = static_cast<std::size_t>(std::max(p.AnzElemente, 0)) * Elementsatz::Groesse;
            // Each check runs only while no error is set, so the message names the first problem
            // found and the files are not read for counts already refused.
            if (fehler.empty() &&
                (!LeseDatei(Dateipfad(quellverzeichnis, Datei::Knoten1), knoten) || knoten.size() < nk))
                fehler = FormatiereC("KNOTEN1 enthält nicht die %d Knoten, die PARAMETER angibt.", p.AnzKnoten);
            if (fehler.empty() &&
                (!LeseDatei(Dateipfad(quellverzeichnis, Datei::Elemente1), elemente) || elemente.size() < ne))
                fehler = FormatiereC("ELEMENTE1 enthält nicht die %d Elemente, die PARAMETER angibt.",
                                     p.AnzElemente);
            if (!fehler.empty()) {
                Meldung("Das Netz der Position " + quellname + " ist unvollständig:\n" + fehler +
                        "\nDie Position kann nicht dupliziert werden!");
                return std::nullopt;
            }
            // Both files hold at least the counted records here, so resize only cuts: with 100
            // nodes counted and 120 in the file, the last 20 are dropped.
            knoten.resize(nk);
            elemente.resize(ne);
            gruppe.Hinzufuegen(Dateipfad(neuesVerzeichnis, Datei::Knoten1), std::move(knoten));
            gruppe.Hinzufuegen(Dateipfad(neuesVerzeichnis, Datei::Elemente1), std::move(elemente));
        }
        gruppe.Hinzufuegen(neuesVerzeichnis + "ACADGEO" + neueEndung, std::move(echo));
    }
    for (const SEchopaar& paar : k_Paare) {
        // The geometry was already added above together with its mesh.
        if (std::string(paar.echo) == "ECHO_G")
            continue;
        Bytes b;
        if (LeseDatei(quellverzeichnis + paar.echo + quellendung, b))
            gruppe.Hinzufuegen(neuesVerzeichnis + paar.archiv + neueEndung, std::move(b));
    }
    return gruppe;
}

bool SchreibeDuplikat(CDateigruppe& dateien, const std::string& quellname, const std::string& neuerName)
{
    std::string fehlpfad;
    if (!dateien.Schreibe(&fehlpfad)) {
        MeldeAnlegefehler(fehlpfad);
        return false;
    }
    // The record goes into the new position's TTABLE, not the source's. Its result is not used:
    // the duplicate counts as made even if the record could not be appended.
    SchreibeProtokollsatz(Datenpfad + "ZOZEVAV" + neuerName + "/",
                          "Platte dupliziert (Original Pos. " + quellname + ")");
    return true;
}

} // namespace zel
