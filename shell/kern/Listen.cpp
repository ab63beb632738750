#include "Listen.h"

#include "Archiv.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Kodierung.h"
#include "Plattform.h"
#include "Shelleinstellungen.h"
#include "Shellzustand.h"
#include "Spannungspunktsaetze.h"
#include "Starts.h"
#include "Textwoerter.h"
#include "Zuruecksetzen.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <functional>
#include <set>
#include <sys/stat.h>

namespace zel {

namespace {

std::string OhneAnfangsleerzeichen(const std::string& s)
{
    std::size_t a = 0;
    while (a < s.size() && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    return s.substr(a);
}

Bytes Int16Bytes(std::int16_t w)
{
    Bytes b;
    CBinaerSchreiber s(b);
    s.I16(w);
    return b;
}

// The lines of a list as its file holds them now, without one line of each
// text that went: a line another program added since the dialog read the
// list stays. (Without the file, the dialog's list is written.)
std::vector<std::string> OhneGegangene(std::vector<std::string> zeilen, const std::vector<std::string>& gegangen)
{
    for (const std::string& g : gegangen)
        if (const auto z = std::find(zeilen.begin(), zeilen.end(), g); z != zeilen.end())
            zeilen.erase(z);
    return zeilen;
}

// Takes out of eintraege the entries that name a file the command removed:
// the chosen ones whose removal worked (weg[k] for the entry gueltig[k]),
// and every other one for which nenntEntfernte holds (a second line of the
// same file, chosen or not). Returns the texts that went, in their order;
// geblieben gets the new indices of the chosen entries that stayed.
std::vector<std::string> NimmGegangeneHeraus(std::vector<std::string>& eintraege, const std::vector<int>& gueltig,
                                             const std::vector<bool>& weg,
                                             const std::function<bool(const std::string&)>& nenntEntfernte,
                                             std::vector<int>& geblieben)
{
    std::vector<bool> geht(eintraege.size(), false);
    for (std::size_t k = 0; k < gueltig.size(); ++k)
        if (weg[k])
            geht[static_cast<std::size_t>(gueltig[k])] = true;
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (nenntEntfernte(eintraege[i]))
            geht[i] = true;
    std::vector<std::string> gegangen;
    std::vector<std::string> bleiben;
    std::vector<int> neueStelle(eintraege.size());
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        neueStelle[i] = static_cast<int>(bleiben.size());
        (geht[i] ? gegangen : bleiben).push_back(eintraege[i]);
    }
    geblieben.clear();
    for (int i : gueltig)
        if (!geht[static_cast<std::size_t>(i)])
            geblieben.push_back(neueStelle[static_cast<std::size_t>(i)]);
    eintraege = std::move(bleiben);
    return gegangen;
}

// The lines of a list file as it holds them now (zeilen) without the lines
// that went: one line of each text that went, and every line that names a
// removed file.
std::vector<std::string> OhneEntfernte(std::vector<std::string> zeilen, const std::vector<std::string>& gegangen,
                                       const std::function<bool(const std::string&)>& nenntEntfernte)
{
    zeilen = OhneGegangene(std::move(zeilen), gegangen);
    zeilen.erase(std::remove_if(zeilen.begin(), zeilen.end(), nenntEntfernte), zeilen.end());
    return zeilen;
}

// The indices of auswahl within eintraege, each once, in order.
std::vector<int> GueltigeAuswahl(const std::vector<std::string>& eintraege, const std::vector<int>& auswahl)
{
    std::vector<int> gueltig;
    for (int i : auswahl)
        if (i >= 0 && i < static_cast<int>(eintraege.size()))
            gueltig.push_back(i);
    std::sort(gueltig.begin(), gueltig.end());
    gueltig.erase(std::unique(gueltig.begin(), gueltig.end()), gueltig.end());
    return gueltig;
}

std::string Plotordner()
{
    return "PLOTS/" + PositionName + "/";
}

// A plot name or folder read from a file that stays inside the plot folder:
// no path separator of either kind and no "..". Other names are left out of
// every launch, COLA.BAT and the delete.
bool ImPlotordner(const std::string& name)
{
    return EntfernbarerName(name) && name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}

} // namespace

bool EntferneVorhandeneDatei(const std::string& pfad)
{
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return EntferneDatei(pfad);
}

// --- run protocol

std::vector<std::string> Protokollzeilen()
{
    std::vector<std::string> zeilen;
    if (Positionsverzeichnis.empty())
        return zeilen;
    for (const Protokollsatz& s : LeseProtokoll(Positionsverzeichnis)) {
        const std::time_t t = static_cast<std::time_t>(s.zeit);
        std::tm tm{};
        localtime_r(&t, &tm);
        char zeit[32];
        std::strftime(zeit, sizeof zeit, "%d.%m. %H:%M:%S  ", &tm);
        zeilen.push_back(zeit + s.text);
    }
    return zeilen;
}

std::optional<SStartbefehl> StartAusProtokollzeile(const std::string& zeile)
{
    // the shell's own launches; a number goes behind them as "@" + number
    static const struct {
        const char* wort;
        SStartbefehl (*befehl)();
        bool nummer;
    } zeilen[] = {
        {"Eingabe Abmessungen", &BefehlGeometrie, false}, {"Eingabe LF", &BefehlLasteditor, true},
        {"Eingabe Satz", &BefehlSpannungspunkte, true},    {"Berechnung LF", &BefehlGrafik, true},
        {"Bemessung", &BefehlGrafik, false},               {"Überlagerung", &BefehlGrafik, false},
    };
    for (const auto& z : zeilen) {
        const std::size_t p = zeile.find(z.wort);
        if (p == std::string::npos)
            continue;
        SStartbefehl b = z.befehl();
        if (z.nummer) {
            const std::size_t nach = p + std::string(z.wort).size() + 1;
            const int n = nach <= zeile.size() ? Atoi(zeile.substr(nach)) : 0;
            if (n <= 0)
                return std::nullopt;
            b.argumente.push_back("@" + std::to_string(n));
        }
        return b;
    }
    return std::nullopt;
}

// --- result text listings

std::vector<std::string> LeseTexteliste()
{
    std::vector<std::string> eintraege;
    Bytes b;
    if (Positionsverzeichnis.empty() || !LeseDatei(Positionsverzeichnis + Dateiname(Datei::Dateien), b))
        return eintraege;
    for (const std::string& z : TeileInZeilen(b)) {
        const std::string t = OhneEndleerzeichen(z);
        eintraege.push_back(t.size() > 12 ? t.substr(12) : t);
    }
    return eintraege;
}

std::string Eintragsname(const std::string& eintrag)
{
    const std::string t = OhneAnfangsleerzeichen(eintrag);
    const std::size_t e = t.find_first_not_of("D0123456789");
    return t.substr(0, e);
}

std::string Listendatei(const std::string& eintrag)
{
    const std::string p = Positionsverzeichnis + Eintragsname(eintrag);
    return DateiVorhanden(p + ".TXT") ? p + ".TXT" : p;
}

int Listennummer(const std::string& eintrag)
{
    std::string n = Eintragsname(eintrag);
    n.erase(std::remove(n.begin(), n.end(), 'D'), n.end());
    return Atoi(n);
}

SStartbefehl BefehlTextanzeige(const std::string& datei)
{
    return {"vardo", {datei}};
}

SStartbefehl BefehlFormulardruck(const std::string& datei)
{
    return {"pensal", {datei, "/p"}};
}

bool IstNetzliste(const std::string& eintrag)
{
    const std::string name = Eintragsname(eintrag);
    return name + ".TXT" == Dateiname(Datei::D1Txt) || name == Dateiname(Datei::D1);
}

std::vector<int> LoescheListen(std::vector<std::string>& eintraege, const std::vector<int>& auswahl)
{
    // an entry chosen twice is one entry
    const std::vector<int> gueltig = GueltigeAuswahl(eintraege, auswahl);
    std::vector<bool> weg(gueltig.size(), false);
    std::set<std::string> entfernt;  // names whose file went
    for (std::size_t k = 0; k < gueltig.size(); ++k) {
        const std::string name = Eintragsname(eintraege[gueltig[k]]);
        // the geometry editor's listing goes only with its model
        if (name.empty() || IstNetzliste(eintraege[gueltig[k]]))
            continue;
        const std::string p = Positionsverzeichnis + name;
        weg[k] = EntferneVorhandeneDatei(p + ".TXT") || EntferneVorhandeneDatei(p);
        if (weg[k])
            entfernt.insert(name);
    }
    // A line names a file that went when its name is one whose file went and
    // no file of that name is left (a second line of a listing, chosen or
    // not, whose file the first line's removal took).
    const auto nenntEntfernte = [&](const std::string& e) {
        const std::string name = Eintragsname(e);
        return entfernt.count(name) == 1 && !DateiVorhanden(Positionsverzeichnis + name + ".TXT") &&
               !DateiVorhanden(Positionsverzeichnis + name);
    };
    std::vector<int> geblieben;
    const std::vector<std::string> gegangen = NimmGegangeneHeraus(eintraege, gueltig, weg, nenntEntfernte, geblieben);
    const std::string dateienpfad = Positionsverzeichnis + Dateiname(Datei::Dateien);
    const std::vector<std::string> zeilen =
        DateiVorhanden(dateienpfad) ? OhneEntfernte(LeseTexteliste(), gegangen, nenntEntfernte) : eintraege;
    std::string dateien;
    int hoechste = 0;
    for (const std::string& e : zeilen) {
        dateien += "            " + e + "\n";
        hoechste = std::max(hoechste, static_cast<int>(static_cast<std::int16_t>(Listennummer(e))));
    }
    if (!SchreibeDateiAtomar(dateienpfad, dateien)) {
        BeendeWegenFehlenderDatei(dateienpfad);
        return geblieben;
    }
    SchreibeDateiAtomar(Positionsverzeichnis + Dateiname(Datei::Lastd), Int16Bytes(static_cast<std::int16_t>(hoechste)));
    return geblieben;
}

// --- plots

std::vector<std::string> LesePlotliste(const std::string& listendatei)
{
    std::vector<std::string> eintraege;
    Bytes b;
    if (listendatei.empty() || !LeseDatei(listendatei, b))
        return eintraege;
    for (const std::string& z : TeileInZeilen(b)) {
        const std::string t = OhneEndleerzeichen(z);
        if (t.size() >= 2)
            eintraege.push_back(t);
    }
    return eintraege;
}

std::string Plotname(const std::string& eintrag)
{
    const std::string t = OhneAnfangsleerzeichen(eintrag);
    const std::size_t a = t.find('P');
    if (a == std::string::npos)
        return {};
    const std::size_t e = t.find_first_of(" :", a);
    return t.substr(a, e == std::string::npos ? std::string::npos : e - a);
}

int Plotnummer(const std::string& eintrag)
{
    const std::string t = OhneAnfangsleerzeichen(eintrag);
    const std::size_t a = t.find('P');
    if (a == std::string::npos)
        return 0;
    std::size_t e = a + 1;
    long long w = 0;
    for (; e < t.size() && t[e] >= '0' && t[e] <= '9'; ++e)
        w = std::min(w * 10 + (t[e] - '0'), 0x7FFFFFFFLL);
    return static_cast<int>(w);
}

std::string Plotdatei(const std::string& name)
{
    return Plotordner() + name + ".PLT";
}

namespace {

bool LesePlotumwandlung(Plotumwandlung& r)
{
    if (LesePglinfo(r))
        return true;
    Meldung("Die Datei PGLINFO (Steuerbefehle zur Plotdarstellung) existiert noch nicht.",
            "Rufen Sie INST -> Plotausgabe auf! ");
    return false;
}

} // namespace

void BetrachtePlot(const std::string& eintrag)
{
    const std::string name = Plotname(eintrag);
    Plotumwandlung r;
    if (!ImPlotordner(name) || !LesePlotumwandlung(r))
        return;
    StarteProgramm({"zophiral", {Plotdatei(name)}});
}

void PlottePlots(const std::vector<std::string>& eintraege)
{
    const std::string pmedium = Programmverzeichnis + "PMEDIUM";
    Bytes b;
    if (!LeseDatei(pmedium, b)) {
        BeendeWegenFehlenderDatei(pmedium);
        return;
    }
    CBinaerLeser l(b);
    const std::int16_t medium = b.size() >= 2 ? l.I16() : 0;
    if (medium == 3) {
        Plotumwandlung r;
        if (!LesePlotumwandlung(r))
            return;
        // the options are several words: each its own argument
        const std::vector<std::string> optionen = Woerter(Cp1252ZuUtf8(Feldtext(r.Optionen)));
        for (const std::string& e : eintraege) {
            if (!ImPlotordner(Plotname(e)))
                continue;
            SStartbefehl s{"zophiral", {Plotdatei(Plotname(e))}};
            s.argumente.insert(s.argumente.end(), optionen.begin(), optionen.end());
            StarteProgramm(s);
        }
    } else if (medium == 4) {
        std::string cola = "REM PLOTTERDATEIEN AN LASERDRUCKER *.PLT --> DRUCKER (IM GL-MODUS)\n"
                           "REM DIE STEUERZEICHEN ZUM UMSCHALTEN IN DEN GL-MODUS STEHEN IN DEN DATEIEN\n";
        for (const std::string& e : eintraege)
            if (ImPlotordner(Plotname(e)))
                cola += "TYPE " + Plotdatei(Plotname(e)) + " >PRN\n";
        // written for the user; a batch file is never run
        SchreibeDateiAtomar(Programmverzeichnis + "COLA.BAT", cola);
    }
}

std::vector<int> LoeschePlots(std::vector<std::string>& eintraege, const std::vector<int>& auswahl)
{
    // an entry chosen twice is one entry
    const std::vector<int> gueltig = GueltigeAuswahl(eintraege, auswahl);
    // the plot folder: the first word of PLOTDIR, else the position's name
    std::string ordner = PositionName;
    Bytes pd;
    if (LeseDatei(Positionsverzeichnis + "PLOTDIR", pd)) {
        const auto w = Woerter(std::string(pd.begin(), pd.end()));
        ordner = w.empty() ? std::string() : w[0];
        while (!ordner.empty() && (ordner.back() == '\r' || ordner.back() == '\n'))
            ordner.pop_back();
    }
    const bool ordnerGut = ImPlotordner(ordner);
    const auto plotpfad = [&ordner](const std::string& name) {
        return Programmverzeichnis + "PLOTS/" + ordner + "/" + name + ".PLT";
    };
    std::vector<bool> weg(gueltig.size(), false);
    std::set<std::string> entfernt;  // plots whose file went
    for (std::size_t k = 0; k < gueltig.size(); ++k) {
        const std::string name = Plotname(eintraege[gueltig[k]]);
        if (ordnerGut && ImPlotordner(name))
            weg[k] = EntferneVorhandeneDatei(plotpfad(name));
        if (weg[k])
            entfernt.insert(name);
    }
    // a second line of a plot whose file went (its file is not there again)
    const auto nenntEntfernte = [&](const std::string& e) {
        const std::string name = Plotname(e);
        return entfernt.count(name) == 1 && !DateiVorhanden(plotpfad(name));
    };
    std::vector<int> geblieben;
    const std::vector<std::string> gegangen = NimmGegangeneHeraus(eintraege, gueltig, weg, nenntEntfernte, geblieben);
    const std::string listenpfad = Positionsverzeichnis + "PLOTS" + Positionsendung();
    std::string liste;
    int hoechste = 0;
    const std::vector<std::string> zeilen =
        DateiVorhanden(listenpfad) ? OhneEntfernte(LesePlotliste(listenpfad), gegangen, nenntEntfernte) : eintraege;
    for (const std::string& e : zeilen) {
        liste += e + "\n";
        hoechste = std::max(hoechste, static_cast<int>(static_cast<std::int16_t>(Plotnummer(e))));
    }
    if (!SchreibeDateiAtomar(listenpfad, liste)) {
        BeendeWegenFehlenderDatei(listenpfad);
        return geblieben;
    }
    SchreibeDateiAtomar(Positionsverzeichnis + "NEXTPLOT" + Positionsendung(),
                        Int16Bytes(static_cast<std::int16_t>(hoechste + 1)));
    return geblieben;
}

} // namespace zel
