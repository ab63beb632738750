// Mutation run over the input files of a valid position. Each case starts
// from the position's files, damages one of them (a byte, a cut, an appended
// tail, or a NaN, an infinity, an extreme or tiny number or an extreme
// integer in one field of one record) and computes it through the start
// handler, as the start button does. No case may crash (the sanitizer build
// runs it too), and no case may end in "Berechnung wurde erfolgreich
// beendet." while a result file holds a number that is not finite.
//
//   dravolinek_mutation [cases [seed]]     exit code 0 when every case held
#include "Aufzeichnung.h"
#include "Auswertung.h"
#include "Berechnungsstart.h"
#include "Dateinamen.h"
#include "Laufzustand.h"
#include "Linear.h"
#include "Netze.h"
#include "Rechenlauf.h"
#include "Tabellen.h"
#include "Testposition.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// --- where the fields of a record lie -------------------------------------

enum class Art { I32, I16, U16, U8, F32, F64 };

struct SFeld {
    std::size_t versatz;
    Art art;
};

struct CFeldliste {
    std::vector<SFeld> felder;
    std::size_t pos = 0;
    void Neu(Art a, std::size_t groesse)
    {
        felder.push_back({pos, a});
        pos += groesse;
    }
    void operator()(std::int32_t) { Neu(Art::I32, 4); }
    void operator()(std::int16_t) { Neu(Art::I16, 2); }
    void operator()(std::uint16_t) { Neu(Art::U16, 2); }
    void operator()(std::uint8_t) { Neu(Art::U8, 1); }
    void operator()(float) { Neu(Art::F32, 4); }
    void operator()(double) { Neu(Art::F64, 8); }
    void Luecke(std::size_t n) { pos += n; }
};

template <typename Satz>
std::vector<SFeld> Felder()
{
    CFeldliste liste;
    const Satz satz{};
    Satz::Felder(liste, satz);
    return liste.felder;
}

// An input file: its name, its record size and fields (IrrKno.bin has none
// of fixed size and is handled as a list of int32 and uint16 values).
struct SEingabe {
    std::string name;
    std::size_t satzgroesse;
    std::vector<SFeld> felder;
};

std::vector<SEingabe> Eingaben()
{
    return {
        {Dateiname(Datei::Parameter), Parametersatz::Groesse, Felder<Parametersatz>()},
        {Dateiname(Datei::Knoten1), Knotensatz::Groesse, Felder<Knotensatz>()},
        {Dateiname(Datei::Elemente1), Elementsatz::Groesse, Felder<Elementsatz>()},
        {Dateiname(Datei::Feder1), Federsatz::Groesse, Felder<Federsatz>()},
        {Dateiname(Datei::Knoten2LF, 1), Knotenlastsatz::Groesse, Felder<Knotenlastsatz>()},
        {Dateiname(Datei::Elemente2LF, 1), Elementlastsatz::Groesse, Felder<Elementlastsatz>()},
        {Dateiname(Datei::IrrKno), 0, {}},
    };
}

// Fields of IrrKno.bin: the count, n nodes, n elements (int32), n sides (uint16).
std::vector<SFeld> IrrKnoFelder(const Bytes& datei)
{
    std::vector<SFeld> felder{{0, Art::I32}};
    if (datei.size() < 4)
        return felder;
    const std::size_t n = (datei.size() - 4) / 10;
    for (std::size_t i = 0; i < 2 * n; ++i)
        felder.push_back({4 + 4 * i, Art::I32});
    for (std::size_t i = 0; i < n; ++i)
        felder.push_back({4 + 8 * n + 2 * i, Art::U16});
    return felder;
}

// --- damage ---------------------------------------------------------------

template <typename T>
void Setze(Bytes& b, std::size_t versatz, T wert)
{
    Bytes neu;
    CBinaerSchreiber s(neu);
    if constexpr (std::is_same_v<T, double>)
        s.F64(wert);
    else if constexpr (std::is_same_v<T, float>)
        s.F32(wert);
    else if constexpr (sizeof(T) == 4)
        s.U32(static_cast<std::uint32_t>(wert));
    else if constexpr (sizeof(T) == 2)
        s.U16(static_cast<std::uint16_t>(wert));
    else
        s.U8(static_cast<std::uint8_t>(wert));
    for (std::size_t i = 0; i < neu.size() && versatz + i < b.size(); ++i)
        b[versatz + i] = neu[i];
}

constexpr double k_Gleitwerte[] = {
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), 1e300, -1e300, 1e-300, 4.9e-324, 0.0, -0.0, 1e30, -1.0};
constexpr std::int64_t k_Ganzwerte[] = {std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max(), -1, 0, 1, 2, 5,
                                        3000, 3001, 65535, 1 << 30};

class CMutator {
public:
    explicit CMutator(unsigned saat) : m_Zufall(saat) {}

    std::size_t Zahl(std::size_t grenze) { return grenze == 0 ? 0 : m_Zufall() % grenze; }

    // Damages one file of the position in place; returns what it did.
    std::string Beschaedige(const std::vector<SEingabe>& eingaben, std::vector<Bytes>& dateien)
    {
        const std::size_t d = Zahl(eingaben.size());
        const SEingabe& e = eingaben[d];
        Bytes& b = dateien[d];
        char text[200];
        switch (Zahl(6)) {
        case 0: {  // one byte
            if (b.empty())
                return e.name + " (leer)";
            const std::size_t o = Zahl(b.size());
            b[o] = static_cast<std::uint8_t>(Zahl(256));
            std::snprintf(text, sizeof text, "%s: Byte %zu = %u", e.name.c_str(), o, b[o]);
            return text;
        }
        case 1: {  // cut
            const std::size_t l = Zahl(b.size() + 1);
            b.resize(l);
            std::snprintf(text, sizeof text, "%s: auf %zu Bytes gekürzt", e.name.c_str(), l);
            return text;
        }
        case 2: {  // a tail
            const std::size_t l = 1 + Zahl(e.satzgroesse > 0 ? 2 * e.satzgroesse : 20);
            for (std::size_t i = 0; i < l; ++i)
                b.push_back(static_cast<std::uint8_t>(Zahl(256)));
            std::snprintf(text, sizeof text, "%s: %zu Bytes angehängt", e.name.c_str(), l);
            return text;
        }
        default: {  // one field of one record
            const std::vector<SFeld> felder = e.satzgroesse > 0 ? e.felder : IrrKnoFelder(b);
            const std::size_t saetze = e.satzgroesse > 0 ? b.size() / e.satzgroesse : 1;
            if (felder.empty() || saetze == 0)
                return e.name + " (kein Satz)";
            const std::size_t satz = Zahl(saetze);
            const SFeld& f = felder[Zahl(felder.size())];
            const std::size_t o = satz * e.satzgroesse + f.versatz;
            const double g = k_Gleitwerte[Zahl(std::size(k_Gleitwerte))];
            const std::int64_t i = k_Ganzwerte[Zahl(std::size(k_Ganzwerte))];
            switch (f.art) {
            case Art::F64: Setze(b, o, g); break;
            case Art::F32: Setze(b, o, static_cast<float>(g)); break;
            case Art::I32: Setze(b, o, static_cast<std::int32_t>(i)); break;
            case Art::I16:
            case Art::U16: Setze(b, o, static_cast<std::uint16_t>(i)); break;
            case Art::U8: Setze(b, o, static_cast<std::uint8_t>(i)); break;
            }
            const bool gleit = f.art == Art::F64 || f.art == Art::F32;
            std::snprintf(text, sizeof text, "%s: Satz %zu, Byte %zu = %s", e.name.c_str(), satz + 1, f.versatz,
                          gleit ? std::to_string(g).c_str() : std::to_string(i).c_str());
            return text;
        }
        }
    }

private:
    std::mt19937 m_Zufall;
};

// --- the result files -------------------------------------------------------

// Empty text when every record of the file (of load case 1) is whole and
// finite.
template <typename Satz>
std::string PruefeDatei(const std::string& verzeichnis, Datei datei)
{
    const std::string name = Dateiname(datei, 1);
    Bytes b;
    if (!LeseDatei(verzeichnis + name, b))
        return name + " fehlt";
    if (b.size() % Satz::Groesse != 0)
        return name + " hat keine ganze Zahl von Sätzen";
    CBinaerLeser l(b);
    bool endlich = true;
    while (l.Reicht(Satz::Groesse) && endlich) {
        Satz satz;
        LeseSatz(l, satz);
        endlich = SatzEndlich(satz);
    }
    return endlich ? std::string() : name + " enthält eine ungültige Zahl";
}

struct SDouble {
    double w = 0.0;
    static constexpr std::size_t Groesse = 8;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.w);
    }
};

std::string PruefeErgebnisse(const std::string& v)
{
    const std::string fehler[] = {
        PruefeDatei<Elementsatz>(v, Datei::Elemente1),
        PruefeDatei<Lastsummen>(v, Datei::SummeLF),
        PruefeDatei<Federsatz>(v, Datei::Federn),
        PruefeDatei<Knotenlastsatz>(v, Datei::Knoten2LF),
        PruefeDatei<Knotenergebnissatz>(v, Datei::Knoten3LF),
        PruefeDatei<Elementspannungssatz>(v, Datei::Elemente3LF),
        PruefeDatei<Infoblock>(v, Datei::Info),
        PruefeDatei<Kantensatz>(v, Datei::Innenkanten1),
        PruefeDatei<Kantenlastsatz>(v, Datei::Innenkanten2LF),
        PruefeDatei<Kantensprungsatz>(v, Datei::Innenkanten4LF),
        PruefeDatei<IrrKantensatz>(v, Datei::IrrKanten),
        PruefeDatei<IrrKanten2satz>(v, Datei::IrrKanten2),
        PruefeDatei<Kantensatz>(v, Datei::Aussenkanten1),
        PruefeDatei<Kantenlastsatz>(v, Datei::Aussenkanten2LF),
        PruefeDatei<Kantensprungsatz>(v, Datei::Aussenkanten4LF),
        PruefeDatei<SDouble>(v, Datei::Knoten4LF),
        PruefeDatei<Elementresiduensatz>(v, Datei::Elemente4LF),
        DateiVorhanden(Dateipfad(v, Datei::IrrKantenBin)) ? PruefeDatei<IrrKantenblock>(v, Datei::IrrKantenBin)
                                                          : std::string(),
    };
    for (const std::string& f : fehler)
        if (!f.empty())
            return f;
    Bytes b;
    const std::string bericht = Dateiname(Datei::OutputFem);
    if (!LeseDatei(v + bericht, b) || b.empty())
        return bericht + " fehlt";
    // printf writes "nan", "-nan", "inf" or "-inf" as a whole field
    std::string wort;
    for (std::uint8_t c : b) {
        if (c == '\t' || c == '\n' || c == ' ') {
            if (wort == "nan" || wort == "-nan" || wort == "inf" || wort == "-inf")
                return bericht + " enthält " + wort;
            wort.clear();
        } else {
            wort.push_back(static_cast<char>(c));
        }
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const long faelle = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    const unsigned saat = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20240611u;

    CPlattformFuerTest plattform;
    CTempVerzeichnis temp;
    const std::string v = temp.Pfad() + "ZOZEVAVMUTATION/";
    WandMitAllenEingaben().Schreibe(v);
    const std::vector<SEingabe> eingaben = Eingaben();
    std::vector<Bytes> original(eingaben.size());
    for (std::size_t d = 0; d < eingaben.size(); ++d)
        LeseDatei(v + eingaben[d].name, original[d]);

    CMutator mutator(saat);
    long erfolgreich = 0, abgebrochen = 0, fehler = 0;
    for (long fall = 0; fall <= faelle; ++fall) {
        std::vector<Bytes> dateien = original;
        // case 0 is the undamaged position, which must compute
        const std::string was = fall == 0 ? "unverändert" : mutator.Beschaedige(eingaben, dateien);
        LoescheBaum(v);
        ErzeugeVerzeichnis(v);
        for (std::size_t d = 0; d < eingaben.size(); ++d)
            SchreibeDateiAtomar(v + eingaben[d].name, dateien[d]);

        plattform.meldungen.clear();
        CAufzeichnendeStatusanzeige status;
        SBerechnungsoptionen optionen;
        optionen.verzeichnis = v;
        optionen.elementart = fall % 2 == 0 ? 1 : 2;
        const bool ok = StarteBerechnung(optionen, status, nullptr);
        if (ok != (status.status.back() == "Berechnung wurde erfolgreich beendet.")) {
            std::printf("Fall %ld (%s): Ergebnis und Statuszeile widersprechen sich\n", fall, was.c_str());
            ++fehler;
        }
        if (ok) {
            ++erfolgreich;
            if (const std::string grund = PruefeErgebnisse(v); !grund.empty()) {
                std::printf("Fall %ld (%s): \"erfolgreich\", aber %s\n", fall, was.c_str(), grund.c_str());
                ++fehler;
            }
        } else {
            ++abgebrochen;
            if (fall == 0) {
                std::printf("Die unveränderte Position wurde nicht berechnet: %s\n",
                            plattform.meldungen.empty() ? "" : plattform.meldungen[0].text.c_str());
                ++fehler;
            }
        }
    }
    SolverkernZuruecksetzen(Ruecksetzung::Alles);
    std::printf("%ld Fälle: %ld berechnet, %ld abgebrochen, %ld Fehler\n", faelle, erfolgreich, abgebrochen,
                fehler);
    return fehler == 0 ? 0 : 1;
}
