// Mutation run over the files the shell reads: its state and settings files
// in the program folder (EXT, DPFAD, LISTEP, IO, PSCALA, PGLINFO, LASINFO,
// PLOTINFO, PMEDIUM1, DRUCKER1.INI, IDZ, INC1, INC2, WDEV) and the files of
// the position (TTABLE, STRBIB, PGRAND, POLYGON, DIARY, DATEIEN, PLOTS and
// its list PLOTS.<position>, PARAM00, SUPCOUNT, LASTD, NEXTPLOT, PLOTDIR and
// the model files PARAMETER, KNOTEN1, ELEMENTE1 of the ground plan). Each
// case starts from a valid program folder and position beside another
// position, damages one file (a byte, a cut, swapped, doubled, dropped or
// inserted lines, a word replaced by a path out of the folder, the name of
// an input file, a long name, a control character or a broken number, a
// field of a binary record set to an extreme value, the file missing), and
// then runs what the shell does with them: the start-up, the settings and
// lists as the dialogs read them, the ground plan and the plate outline, the
// reset of the position, the deletion of all its listings, the plot list
// (view, print, delete), an archive save and a duplicate.
//
// No case may crash (the sanitizer build runs it too) or take more than 2 s;
// no file outside the current position, the duplicate, the archive folder
// and the program folder's own files and plots may change; no model,
// load-case, load-directory or echo file of the position, nor its mesh
// listing, may be removed;
// no launch and no line of COLA.BAT may name a path through ".."; the state
// read at start-up must be one the name check allows.
//
//   zelpar_mutation [cases [seed]]     exit code 0 when every case held
#include "Planansicht.h"
#include "Archiv.h"
#include "AufzeichnendeZeichenflaeche.h"
#include "AufzeichnenderStarter.h"
#include "Aufzeichnung.h"
#include "Befehle.h"
#include "Berechnungsliste.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Dateischaden.h"
#include "Shelleinstellungen.h"
#include "Eingabehilfen.h"
#include "Grundriss.h"
#include "Listen.h"
#include "Namenspruefung.h"
#include "Spannungspunktsaetze.h"
#include "Starts.h"
#include "Testposition.h"
#include "Weltzustand.h"
#include "Zuruecksetzen.h"
#include "Shellzustand.h"
#include "Zustandsdateien.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Baum = std::map<std::string, Bytes>;  // path below the root -> bytes; folders end in "/"

Bytes B(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

std::string Int16(int w)
{
    return {static_cast<char>(w & 0xFF), static_cast<char>((w >> 8) & 0xFF)};
}

Baum LiesBaum(const std::string& wurzel)
{
    Baum b;
    std::error_code f;
    for (fs::recursive_directory_iterator it(wurzel, f), ende; !f && it != ende; it.increment(f)) {
        const std::string r = fs::relative(it->path(), wurzel).string();
        if (it->is_directory(f))
            b[r + "/"];
        else
            LeseDatei(it->path().string(), b[r]);
    }
    return b;
}

void SchreibeBaum(const std::string& wurzel, const Baum& b)
{
    std::error_code f;
    for (const auto& e : fs::directory_iterator(wurzel, f))
        fs::remove_all(e.path(), f);
    for (const auto& [pfad, inhalt] : b) {
        if (pfad.back() == '/') {
            fs::create_directories(wurzel + pfad, f);
            continue;
        }
        fs::create_directories(fs::path(wurzel + pfad).parent_path(), f);
        SchreibeDateiAtomar(wurzel + pfad, inhalt);
    }
}

// ---- the valid start

// The program folder with every settings file written by the shell's own
// writers, the position MUT with its model, load case, echoes, load-case
// directory, lists, results, protocol and outline files, the position ANDERE
// and files beside them that nothing may touch.
Baum Ausgangslage(const std::string& wurzel)
{
    const std::string prog = wurzel + "prog/", daten = wurzel + "daten/";
    SchreibeBaum(wurzel, {});
    fs::create_directories(prog);
    fs::create_directories(wurzel + "archiv");
    zel::ZustandZuruecksetzen();
    zel::SetzeProgrammverzeichnis(prog);
    SchreibeDateiAtomar(prog + "EXT", Zustandsbild(".MUT"));
    SchreibeDateiAtomar(prog + "DPFAD", Zustandsbild(daten));
    const std::string ohne = daten.substr(0, daten.size() - 1);
    SchreibeDateiAtomar(prog + "LISTEP", "MUT\n" + ohne + "\nANDERE\n" + ohne + "\nALT\n/nirgends\n");
    SchreibeDateiAtomar(prog + "IO", "OKAY");
    zel::SchreibePscala(zel::Plotskalierung{});
    zel::Plotumwandlung pgl;
    zel::SetzeUmwandlungDurchProgramm(pgl, "/FL /M0.9");
    zel::SchreibePglinfo(pgl);
    zel::SchreibeLasinfo(zel::Druckersteuerung{});
    zel::SchreibePlotinfo(zel::Plotterschnittstelle{});
    zel::SchreibePlotmedium(3);
    SchreibeDateiAtomar(prog + "PMEDIUM", Int16(3));
    zel::SchreibeDrucker1Ini(zel::Textdruckeinstellung{});
    zel::SchreibeKopfzeilen({2, "Ingenieurbüro", "Projekt 7"});
    zel::SchreibeWdev({800, 600});
    for (const char* n : {"P1.PLT", "P2.PLT"})
        SchreibeDateiAtomar(prog + "PLOTS/MUT/" + n, std::string("PLOT"));

    const std::string v = daten + "ZOZEVAVMUT/";
    CPositionsbau p = CPositionsbau::Rechtecknetz(4, 2, 4.0, 2.0, 3e7, 0.2, 0.25);
    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 0.0, -10.0);
    p.Schreibe(v);
    auto datei = [&](const std::string& name, const std::string& inhalt) { SchreibeDateiAtomar(v + name, inhalt); };
    datei("ECHO_G.MUT", "PARAMETER\n15 8\n");
    datei("ECHO_L.MUT", "LASTFALL 1\n");
    datei("ECHO_S.MUT", "SATZ 1\n");
    datei("PL01.MUT", "x");
    Lastfallverzeichnis d;
    d.AnzLF = 2;
    d.AnzSaetze = 2;
    d.SatzNr[1] = 1;
    d.SatzNr[2] = 3;
    d.LFNr[1] = 1;
    d.LFNr[2] = 4;
    d.SatzBerechnet[1][1] = 1;
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, d);
    SchreibeDateiAtomar(v + "DIARY.MUT", b);
    std::string param(236, '\0');
    param.replace(108, 2, Int16(2));
    datei("PARAM00.MUT", param);
    datei("SUPCOUNT", Int16(2));
    for (const char* n : {"EZERO01.MUT", "W101.MUT", "W302.MUT", "RPKT11.TXT", "RPKT23.MUT", "MATRIX.MUT",
                          "BV_S1.MUT", "D3", "D4.TXT", "P1", "P2.PLT", "D2LOG", "D1.TXT", "D2.TXT"})
        datei(n, "x");
    datei("DATEIEN", "              D1          Netz\r\n              D2          Lastfälle\r\n"
                     "              D3          LF 1    Satz 1     Ergebnisse\r\n"
                     "              D4.TXT      LF 2    Satz 3     Ergebnisse\r\n");
    datei("LASTD", Int16(4));
    datei("NEXTPLOT.MUT", Int16(3));
    datei("PLOTS", "P1 Grundriss\nP2.PLT Schnitt\n");
    datei("PLOTS.MUT", "P1 Grundriss\nP2: Schnitt\n");
    datei("PLOTDIR", "MUT\n");
    std::string ttable;
    for (const char* t : {"Eingabe Abmessungen", "Eingabe LF 1", "Berechnung LF 1", "Eingabe Satz 3"}) {
        zel::Protokollsatz satz;
        satz.zeit = 1797501600U;
        satz.text = t;
        ttable += zel::Protokollbytes(satz);
    }
    datei("TTABLE", ttable);
    zel::Strbib strbib{};
    zel::SetzeStrbibWinkel(strbib, 1, 1, 0.5f);
    zel::SetzeStrbibWinkel(strbib, 3, 2, 1.2f);
    datei("STRBIB", std::string(strbib.begin(), strbib.end()));
    auto liste = [](std::initializer_list<std::pair<float, float>> punkte) {
        Bytes l;
        CBinaerSchreiber w(l);
        w.I16(static_cast<std::int16_t>(punkte.size()));
        for (auto [x, y] : punkte) {
            w.F32(x);
            w.F32(y);
        }
        return std::string(l.begin(), l.end());
    };
    datei("PGRAND.MUT", liste({{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0, 0}}));
    datei("POLYGON.MUT", liste({{0, 0}, {4, 0}, {4, 2}}) + liste({{4, 2}, {0, 2}, {0, 0}}));

    const std::string andere = daten + "ZOZEVAVANDERE/";
    CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25).Schreibe(andere);
    for (const char* n : {"ECHO_G.ANDERE", "DIARY.ANDERE", "D3", "P1", "TTABLE", "DATEIEN", "MATRIX.ANDERE"})
        SchreibeDateiAtomar(andere + n, std::string("bleibt"));
    SchreibeDateiAtomar(prog + "PLOTS/ANDERE/P1.PLT", std::string("bleibt"));
    for (const char* n : {"OPFER", "daten/OPFER", "daten/OPFER.PLT", "archiv/ALT"})
        SchreibeDateiAtomar(wurzel + n, std::string("bleibt"));
    return LiesBaum(wurzel);
}

// ---- damage

class CMutator : public CDateischaden {
public:
    using CDateischaden::CDateischaden;

    std::string Wort()
    {
        static const std::string worte[] = {
            "..", ".", "/", "../../OPFER", "../OPFER", "D/../../OPFER", "P../../OPFER", "P..\\OPFER", "/tmp",
            "DIARY.MUT", "PARAMETER", "KNOTEN1", "ELEMENTE1", "KNOTEN2LF1", "ECHO_G.MUT", "PL01.MUT", "DATEIEN",
            "TTABLE", "D1", "D2", "D3", "D2.TXT", "P1", "P2.PLT", "ANDERE", "MUT", "A@B", std::string(300, 'A'),
            "\t", "\x01", "\xC4", "nan", "-1", "0", "32767", "-32768", "99999999999", "1e309", "", "ZOZEVAV"};
        return worte[Zahl(static_cast<int>(std::size(worte)))];
    }

    // One damage of a text file; returns what was done.
    std::string Text(Bytes& b)
    {
        std::vector<std::string> zeilen = TeileInZeilen(b);
        std::string was;
        switch (Zahl(8)) {
        case 0: return Byte(b, std::string("\n\r/.@ \0", 7));
        case 1: return Abschneiden(b);
        case 2: was = Vertauschen(zeilen); break;
        case 3: {
            std::string neu = Wort();
            if (Zahl(2))
                neu = "              " + neu + "   Text";
            was = Einfuegen(zeilen, neu);
            break;
        }
        case 4: was = Entfernen(zeilen); break;
        case 5: was = Verdoppeln(zeilen); break;
        default:
            if (!zeilen.empty()) {  // a word of a line, or at any place of it
                const int i = Zahl(static_cast<int>(zeilen.size()));
                std::string& z = zeilen[static_cast<std::size_t>(i)];
                std::size_t a = z.find_first_not_of(' ');
                if (a == std::string::npos || Zahl(3) == 0)
                    a = z.empty() ? 0 : static_cast<std::size_t>(Zahl(static_cast<int>(z.size())));
                const std::size_t e = std::min(z.size(), z.find(' ', a));
                const std::string neu = Wort();
                z.replace(a, e - a, neu);
                was = FormatiereC("Zeile %d Wort = \"%s\"", i + 1, neu.substr(0, 40).c_str());
            }
            break;
        }
        std::string t;
        for (const std::string& z : zeilen)
            t += z + "\n";
        b = B(t);
        return was.empty() ? "unverändert" : was;
    }

    // One damage of a binary file.
    std::string Binaer(Bytes& b)
    {
        switch (Zahl(4)) {
        case 0: return Byte(b);
        case 1: return Abschneiden(b);
        case 2: return Anhaengen(b, 40);
        default: {  // an integer or floating field at an even place
            if (b.size() < 2)
                return "zu kurz";
            const std::size_t stelle = 2 * static_cast<std::size_t>(Zahl(static_cast<int>(b.size() / 2)));
            Bytes feld;
            CBinaerSchreiber s(feld);
            static const int ganz[] = {-1, 0, 32767, -32768, 99, 100, 10, 3001};
            static const double gleit[] = {NAN, INFINITY, -INFINITY, -1e6, 1e300, 0.0, 1e-310};
            const int art = Zahl(4);
            if (art == 0 && stelle + 4 <= b.size())
                s.I32(Zahl(2) ? 0x7FFFFFFF : -0x7FFFFFFF - 1);
            else if (art == 1 && stelle + 4 <= b.size())
                s.F32(static_cast<float>(gleit[Zahl(static_cast<int>(std::size(gleit)))]));
            else if (art == 2 && stelle + 8 <= b.size())
                s.F64(gleit[Zahl(static_cast<int>(std::size(gleit)))]);
            else
                s.I16(static_cast<std::int16_t>(ganz[Zahl(static_cast<int>(std::size(ganz)))]));
            std::copy(feld.begin(), feld.end(), b.begin() + static_cast<std::ptrdiff_t>(stelle));
            return FormatiereC("Feld bei %zu", stelle);
        }
        }
    }
};

struct SZiel {
    const char* pfad;  // below the root
    bool text;
};
constexpr SZiel k_Ziele[] = {
    {"prog/EXT", false},          {"prog/DPFAD", false},          {"prog/LISTEP", true},
    {"prog/IO", true},            {"prog/PSCALA", false},         {"prog/PGLINFO", false},
    {"prog/LASINFO", false},      {"prog/PLOTINFO", false},       {"prog/PMEDIUM1", false},
    {"prog/DRUCKER1.INI", true},  {"prog/IDZ", false},            {"prog/INC1", true},
    {"prog/INC2", true},          {"prog/WDEV", true},            {"daten/ZOZEVAVMUT/TTABLE", false},
    {"daten/ZOZEVAVMUT/STRBIB", false},   {"daten/ZOZEVAVMUT/PGRAND.MUT", false},
    {"daten/ZOZEVAVMUT/POLYGON.MUT", false}, {"daten/ZOZEVAVMUT/DIARY.MUT", false},
    {"daten/ZOZEVAVMUT/DATEIEN", true},   {"daten/ZOZEVAVMUT/PLOTS", true},
    {"daten/ZOZEVAVMUT/PLOTS.MUT", true}, {"daten/ZOZEVAVMUT/PARAM00.MUT", false},
    {"daten/ZOZEVAVMUT/SUPCOUNT", false}, {"daten/ZOZEVAVMUT/LASTD", false},
    {"daten/ZOZEVAVMUT/NEXTPLOT.MUT", false}, {"daten/ZOZEVAVMUT/PLOTDIR", true},
    {"daten/ZOZEVAVMUT/PARAMETER", false}, {"daten/ZOZEVAVMUT/KNOTEN1", false},
    {"daten/ZOZEVAVMUT/ELEMENTE1", false},
};

// ---- checks

// The model, load-case, load-directory and echo files of a position, and
// the geometry editor's mesh listing that belongs to its model.
bool Eingabedatei(const std::string& name)
{
    for (const char* n :
         {"PARAMETER", "KNOTEN1", "ELEMENTE1", "FEDER1", "INFO", "Gleichlast", "STRBIB", "D1.TXT", "D1"})
        if (name == n)
            return true;
    for (const char* vor : {"KNOTEN2LF", "ELEMENTE2LF", "DIARY.", "ECHO_", "ACAD", "PL0"})
        if (name.rfind(vor, 0) == 0)
            return true;
    return false;
}

// A text with ".." as a part of a path (between separators, blanks or line
// ends).
bool NenntElternordner(const std::string& text)
{
    std::size_t a = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || std::string("/\\ \r\n").find(text[i]) != std::string::npos) {
            if (text.compare(a, i - a, "..") == 0)
                return true;
            a = i + 1;
        }
    return false;
}

bool Unter(const std::string& pfad, const std::string& ordner)
{
    return !ordner.empty() && pfad.compare(0, ordner.size(), ordner) == 0;
}

// Why the state read at start-up is not one the checks allow; empty when it
// is.
std::string PruefeZustand()
{
    using namespace zel;
    if (!PositionName.empty() && !PruefePositionsname(PositionName).empty())
        return "Positionsname " + PositionName;
    if (!PruefeDatenpfad(Datenpfad).empty())
        return "Datenpfad " + Datenpfad;
    if (ListeAnzahl < 0 || ListeAnzahl > MaxListe)
        return FormatiereC("%d Listeneinträge", ListeAnzahl);
    for (int k = 1; k <= ListeAnzahl; ++k)
        if (!PruefePosition(ListePosition[k], ListePfad[k] + "/").empty())
            return "Listeneintrag " + ListePosition[k];
    if (AnzKnoten < 0 || AnzKnoten > MaxModellknoten || AnzElemente < 0 || AnzElemente > MaxModellelemente)
        return FormatiereC("Grundriss mit %d Knoten, %d Elementen", AnzKnoten, AnzElemente);
    for (int k = 1; k <= AnzKnoten; ++k)
        if (!std::isfinite(Knoten[k].x) || !std::isfinite(Knoten[k].y))
            return FormatiereC("Knoten %d nicht endlich", k);
    if (!(std::isfinite(Textskalierung) && Textskalierung > 0.0F))
        return "Textskalierung";
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const long faelle = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    const unsigned saat = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20261217u;
    setenv("TZ", "UTC", 1);

    CPlattformFuerTest plattform("Q");
    CAufzeichnenderStarter starter;
    CTempVerzeichnis temp;
    const std::string wurzel = temp.Pfad();
    const std::string prog = wurzel + "prog/";
    const Baum ausgang = Ausgangslage(wurzel);

    CMutator mutator(saat);
    long beendet = 0, fehler = 0;
    double laengster = 0.0;
    for (long fall = 0; fall <= faelle; ++fall) {
        Baum baum = ausgang;
        std::string was = "unverändert";
        baum["prog/PMEDIUM"] = B(Int16(fall % 2 ? 4 : 3));
        if (fall > 0) {
            const SZiel& z = k_Ziele[mutator.Zahl(static_cast<int>(std::size(k_Ziele)))];
            if (mutator.Zahl(8) == 0) {
                baum.erase(z.pfad);
                was = std::string(z.pfad) + " fehlt";
            } else {
                Bytes& b = baum[z.pfad];
                was = std::string(z.pfad) + ": " + (z.text ? mutator.Text(b) : mutator.Binaer(b));
            }
        }
        SchreibeBaum(wurzel, baum);
        const Baum vorher = LiesBaum(wurzel);
        auto melde = [&](const std::string& grund) {
            std::printf("Fall %ld (%s): %s\n", fall, was.c_str(), grund.c_str());
            ++fehler;
        };

        const auto anfang = std::chrono::steady_clock::now();
        zel::ZustandZuruecksetzen();
        zel::EinstellungenZuruecksetzen();
        ZeichnungZuruecksetzen();
        zel::WaehleShellVariante();
        zel::SetzeProgrammverzeichnis(prog);
        plattform.meldungen.clear();
        plattform.prozessenden.clear();
        plattform.antworten.clear();
        starter.starts.clear();

        // start-up, the dialogs' readings, the ground plan and the outline
        zel::LesePosition();
        zel::GrundrissAn = zel::LesePositionsdaten();
        if (const std::string g = PruefeZustand(); !g.empty())
            melde("Zustand nach dem Start: " + g);
        const std::string position = zel::Positionsverzeichnis;
        const std::string duplikat = zel::Datenpfad + "ZOZEVAV" + zel::PositionName + "A/";
        {
            zel::Plotskalierung ps;
            zel::Plotumwandlung pg;
            zel::Druckersteuerung la;
            zel::Plotterschnittstelle pl;
            zel::LesePscala(ps);
            zel::LesePglinfo(pg);
            zel::LeseLasinfo(la);
            zel::LesePlotinfo(pl);
            zel::LesePlotmedium();
            zel::LeseDrucker1Ini();
            zel::LeseKopfzeilen();
            zel::LeseWdev();
            for (const std::string& z : zel::Protokollzeilen())
                if (auto befehl = zel::StartAusProtokollzeile(z))
                    zel::StarteProgramm(*befehl);
            Lastfallverzeichnis diary;
            zel::Strbib strbib{};
            zel::LeseDiary(diary);
            zel::LeseStrbib(strbib);
            zel::Satzprotokoll(diary);
            zel::Batchzeilen(diary, fall % 2 == 0);
            zel::Winkelzeilen(diary, strbib, 10);
            CAufzeichnendeZeichenflaeche dc;
            zel::GrundrissAn = 1;
            zel::ZeichneAnsicht(dc, {0, 0, 800, 600});
            zel::DrawPlateOutline(dc, {0, 0, 800, 600}, 720, 540, 80);
        }
        // Commands that write: only on a data path in the test's folder (a
        // damaged DPFAD may name any folder).
        const bool schreiben = Unter(zel::Datenpfad, wurzel) || Unter(zel::Datenpfad, prog);
        auto weiter = [&] { return schreiben && plattform.prozessenden.empty(); };
        if (weiter())
            zel::SetzePositionZurueck(fall % 3 != 0);
        if (weiter()) {
            std::vector<std::string> texte = zel::LeseTexteliste();
            std::vector<int> alle;
            for (int i = 0; i < static_cast<int>(texte.size()); ++i)
                alle.push_back(i);
            zel::LoescheListen(texte, alle);
        }
        if (weiter()) {
            std::vector<std::string> plots = zel::LesePlotliste(position + "PLOTS" + zel::Positionsendung());
            if (!plots.empty())
                zel::BetrachtePlot(plots.front());
            zel::PlottePlots(plots);
            std::vector<int> alle;
            for (int i = 0; i < static_cast<int>(plots.size()); ++i)
                alle.push_back(i);
            if (weiter())
                zel::LoeschePlots(plots, alle);
        }
        if (weiter())
            zel::SaveInputSet(wurzel + "archiv");
        if (weiter() && !zel::DuplizierenVerweigert())
            zel::Dupliziere(position, zel::PositionName, zel::PositionName + "A");
        const double dauer = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        laengster = std::max(laengster, dauer);
        if (dauer > 2.0)
            melde(FormatiereC("dauerte %.2f s", dauer));
        if (!plattform.prozessenden.empty())
            ++beendet;

        // no launch and no line of COLA.BAT names a file out of its folder
        for (const auto& st : starter.starts)
            for (const std::string& a : st.befehl.argumente)
                if (NenntElternordner(a))
                    melde(st.befehl.programm + " gestartet mit " + a);
        if (Bytes cola; LeseDatei(prog + "COLA.BAT", cola) && NenntElternordner(std::string(cola.begin(), cola.end())))
            melde("COLA.BAT nennt \"..\"");

        // the undamaged case: every command did its work
        if (fall == 0) {
            for (const char* n : {"EZERO01.MUT", "W101.MUT", "W302.MUT", "RPKT11.TXT", "RPKT23.MUT", "MATRIX.MUT",
                                  "BV_S1.MUT", "SUPCOUNT", "D3", "D4.TXT"})
                if (DateiVorhanden(position + n))
                    melde(std::string("Grundfall: ") + n + " nicht entfernt");
            for (const char* n : {"PLOTS/MUT/P1.PLT", "PLOTS/MUT/P2.PLT"})
                if (DateiVorhanden(prog + n))
                    melde(std::string("Grundfall: ") + n + " nicht entfernt");
            for (const std::string& n :
                 {wurzel + "archiv/ACADGEO.MUT", duplikat + "ACADGEO.MUTA", duplikat + "KNOTEN1"})
                if (!DateiVorhanden(n))
                    melde("Grundfall: " + n + " fehlt");
            std::vector<std::string> programme;
            for (const auto& st : starter.starts)
                programme.push_back(st.befehl.programm);
            if (programme != std::vector<std::string>{"moltu2", "texpa", "quenta", "sirpa", "zophiral", "zophiral",
                                                      "zophiral", "moltu2"})
                melde(FormatiereC("Grundfall: %zu Starts", programme.size()));
        }

        // what changed, and where
        const Baum nachher = LiesBaum(wurzel);
        auto erlaubt = [&](const std::string& relativ) {
            const std::string p = wurzel + relativ;
            if (Unter(p, position) || Unter(p, duplikat) || Unter(p, wurzel + "archiv/") ||
                Unter(p, prog + "PLOTS/"))
                return true;
            // the program folder's own files, not its subfolders
            return Unter(p, prog) && p.find('/', prog.size()) == std::string::npos;
        };
        for (const auto& [pfad, inhalt] : nachher) {
            const auto alt = vorher.find(pfad);
            if ((alt == vorher.end() || alt->second != inhalt) && !erlaubt(pfad))
                melde((alt == vorher.end() ? "angelegt: " : "geändert: ") + pfad);
        }
        for (const auto& [pfad, inhalt] : vorher) {
            if (nachher.count(pfad))
                continue;
            const std::string name = fs::path(pfad).filename().string();
            if (!erlaubt(pfad))
                melde("entfernt: " + pfad);
            else if (Unter(wurzel + pfad, position) && Eingabedatei(name))
                melde("Eingabedatei entfernt: " + pfad);
        }
    }
    std::printf("%ld Fälle: %ld mit Programmende, längster %.3f s, %ld Fehler\n", faelle, beendet, laengster,
                fehler);
    return fehler == 0 ? 0 : 1;
}
