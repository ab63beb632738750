// Damaged input and damaged level files in the adaptive, goal-oriented and
// nonlinear runs, one table: every case stops the run with its message and
// "Die Berechnung wurde abgebrochen!", leaves the user's load case in the
// files and no file with a number that is not finite. Cases damaged before
// the run leave every input file byte for byte as it was and write no result.
#include "Adaptionseinstellungen.h"
#include "Berechnungsstart.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Grundloesungslast.h"
#include "Laufdateipruefung.h"
#include "Lauftest.h"
#include "Laufzustand.h"
#include "Nichtlineareinstellungen.h"
#include "Zieleinstellungen.h"
#include "Zielgroesse.h"
#include "Zielplatte.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>

namespace {

constexpr double k_Inf = std::numeric_limits<double>::infinity();
const std::string k_Abgebrochen = "Die Berechnung wurde abgebrochen!";
const std::string k_Erfolgreich = "Berechnung wurde erfolgreich beendet.";
const char* const k_Eingaben[] = {"PARAMETER", "KNOTEN1", "ELEMENTE1", "KNOTEN2LF1", "ELEMENTE2LF1", "FEDER1"};

// Byte offset of the n-th floating-point field (0-based) of a record type.
struct CFeldsucher {
    std::size_t pos = 0;
    std::vector<std::size_t> doubles;
    template <typename T>
    void operator()(const T&)
    {
        if constexpr (std::is_same_v<T, double>)
            doubles.push_back(pos);
        pos += sizeof(T);
    }
    void Luecke(std::size_t n) { pos += n; }
};
template <typename Satz>
std::size_t DoubleFeld(std::size_t n)
{
    CFeldsucher s;
    const Satz satz{};
    Satz::Felder(s, satz);
    return s.doubles.at(n);
}

enum class Lauf { Linear, Adaptiv, Ziel, ZielGrundloesungen, NlAdaptiv, NlZiel };

struct SFall {
    const char* name;
    Lauf lauf;
    double lastfaktor;
    // Damage of the position's files before the run (directory).
    std::function<void(const std::string&)> vorher;
    // Damage during the run: at the given occurrence of a status text (or a
    // right status text beginning with it).
    std::string beiText;
    int wievielte;
    std::function<void(const std::string&)> waehrend;
    std::string meldung;  // the first message begins with this text
};

class LaufvertrauenTest : public Lauftest {
protected:
    template <typename W>
    static void Setze(const std::string& v, const std::string& name, std::size_t stelle, W wert)
    {
        Bytes b;
        ASSERT_TRUE(LeseDatei(v + name, b)) << name;
        Bytes neu;
        CBinaerSchreiber s(neu);
        if constexpr (std::is_same_v<W, double>)
            s.F64(wert);
        else
            s.U32(static_cast<std::uint32_t>(wert));
        ASSERT_LE(stelle + neu.size(), b.size()) << name;
        std::memcpy(b.data() + stelle, neu.data(), neu.size());
        ASSERT_TRUE(SchreibeDateiAtomar(v + name, b));
    }
    void Einstellen(Lauf lauf)
    {
        AnzLastschritte = 1;
        g_MaxAdaptionsstufen = 2;
        if (lauf == Lauf::Adaptiv)
            g_AdaptionsArt = 3;
        if (lauf == Lauf::Ziel || lauf == Lauf::ZielGrundloesungen || lauf == Lauf::NlZiel) {
            ASSERT_TRUE(SchreibeZiel(Position(), Punktziel(4, 2.2, 0.9)));
            g_MitFehlerschaetzung = 1;
            MitGrundloesungen = lauf == Lauf::ZielGrundloesungen ? 1 : 0;
        }
    }
    bool Starte(Lauf lauf)
    {
        SBerechnungsoptionen o;
        o.verzeichnis = Position();
        o.hAdaption = lauf != Lauf::Linear;
        o.nichtlinear = lauf == Lauf::NlAdaptiv || lauf == Lauf::NlZiel;
        return StarteBerechnung(o, status, nullptr);
    }
    // The load of the files: the sum of ty times the side length over the
    // upper sides, and whether any node carries a load or a prescribed
    // displacement (the user's load case has none, the dual ones have).
    void PruefeBenutzerlastfall()
    {
        const Bytes p = Datei("PARAMETER");
        CBinaerLeser l(p);
        const int nk = l.I32();
        const int ne = l.I32();
        ASSERT_GT(nk, 0);
        std::vector<Knotensatz> knoten(nk + 1);
        std::vector<Elementsatz> elemente(ne + 1);
        std::vector<Knotenlastsatz> knotenlast(nk + 1);
        std::vector<Elementlastsatz> elementlast(ne + 1);
        LeseSaetze(Datei("KNOTEN1"), knoten.data(), nk);
        LeseSaetze(Datei("ELEMENTE1"), elemente.data(), ne);
        LeseSaetze(Datei("KNOTEN2LF1"), knotenlast.data(), nk);
        LeseSaetze(Datei("ELEMENTE2LF1"), elementlast.data(), ne);
        double oben = 0.0;
        for (int e = 1; e <= ne; ++e) {
            const int k3 = elemente[e].knoten[3], k4 = elemente[e].knoten[4];
            if (k3 >= 1 && k3 <= nk && k4 >= 1 && k4 <= nk)
                oben += elementlast[e].kantenlast[3][2] * (knoten[k3].x - knoten[k4].x);
        }
        EXPECT_NEAR(oben, -40.0 * 3.0 * faktor, 1e-9 * 120.0 * faktor);
        for (int k = 1; k <= nk; ++k)
            for (int c = 1; c <= 2; ++c) {
                EXPECT_EQ(knotenlast[k].knotenlast[c], 0.0) << k;
                EXPECT_EQ(knotenlast[k].verformung[c], 0.0) << k;
            }
    }

    CStatusMitHaken status;
    double faktor = 1.0;
};

TEST_F(LaufvertrauenTest, BeschaedigteEingabenUndStufendateienBrechenAb)
{
    const std::size_t E1 = Elementsatz::Groesse;
    auto ecke = [E1](int element, std::int64_t knoten) {
        return [=](const std::string& v) { Setze(v, "ELEMENTE1", (element - 1) * E1 + 4, knoten); };
    };
    auto material = [E1](std::size_t versatz, double wert) {
        return [=](const std::string& v) { Setze(v, "ELEMENTE1", 4 * E1 + versatz, wert); };
    };
    // a floating-point field of record 1 of a result file
    auto ergebnis = [](const std::string& name, std::size_t stelle, double wert) {
        return [=](const std::string& v) { Setze(v, name, stelle, wert); };
    };
    const std::string keineZahl = "Die Berechnung hat keine gültigen Zahlen ergeben (NaN oder unendlich in ";
    const std::string stufeUnbrauchbar = "Fehler: Die Rechenergebnisse der Adaptionsstufe können nicht verwendet werden!";
    auto fehlerhaft = [](const std::string& rest) { return "Das Modell ist fehlerhaft: " + rest; };
    const std::string nachLoesung = k_Erfolgreich;

    const std::vector<SFall> faelle = {
        // 1. a corner outside the mesh before the goal check builds its edge lists
        {"Ecke 100000, mit Grundlösungen", Lauf::ZielGrundloesungen, 1, ecke(14, 100000), "", 0, {},
         fehlerhaft("Element 14 verweist auf den Knoten 100000, den es nicht gibt.")},
        {"Ecke INT32_MIN, mit Grundlösungen", Lauf::ZielGrundloesungen, 1,
         ecke(14, std::numeric_limits<std::int32_t>::min()), "", 0, {},
         fehlerhaft("Element 14 verweist auf den Knoten -2147483648, den es nicht gibt.")},
        {"Ecke -1, mit Grundlösungen", Lauf::ZielGrundloesungen, 1, ecke(14, -1), "", 0, {},
         fehlerhaft("Element 14 verweist auf den Knoten -1, den es nicht gibt.")},
        {"Ecke 3001, mit Grundlösungen", Lauf::ZielGrundloesungen, 1, ecke(14, 3001), "", 0, {},
         fehlerhaft("Element 14 verweist auf den Knoten 3001, den es nicht gibt.")},
        {"Ecke 6001, ohne Grundlösungen", Lauf::Ziel, 1, ecke(14, 6001), "", 0, {},
         fehlerhaft("Element 14 verweist auf den Knoten 6001, den es nicht gibt.")},
        {"Ecke 0, nichtlinear zielorientiert", Lauf::NlZiel, 1, ecke(3, 0), "", 0, {},
         fehlerhaft("Element 3 verweist auf den Knoten 0, den es nicht gibt.")},
        // the element count grown between the level's solve and the dual swap
        {"PARAMETER 188 Elemente vor dem Tausch", Lauf::NlZiel, 1, {}, "Schreibe ASCII- und Binaerdateien ...", 1,
         [](const std::string& v) { Setze(v, "PARAMETER", 4, 188); },
         fehlerhaft("Element 19 verweist auf den Knoten 0, den es nicht gibt.")},
        // 3. material values the mesh dialog refuses
        {"Dicke 0", Lauf::Linear, 1, material(36, 0.0), "", 0, {},
         fehlerhaft("Element 5 hat die Dicke 0 (sie muss größer als 0 sein).")},
        {"Dicke -0.01", Lauf::Adaptiv, 1, material(36, -0.01), "", 0, {},
         fehlerhaft("Element 5 hat die Dicke -0.01 (sie muss größer als 0 sein).")},
        {"E 0", Lauf::Linear, 1, material(20, 0.0), "", 0, {},
         fehlerhaft("Element 5 hat den E-Modul 0 (er muss größer als 0 sein).")},
        {"E -1e6", Lauf::NlAdaptiv, 1, material(20, -1e6), "", 0, {},
         fehlerhaft("Element 5 hat den E-Modul -1e+06 (er muss größer als 0 sein).")},
        {"nu 0.6", Lauf::Linear, 1, material(28, 0.6), "", 0, {},
         fehlerhaft("Element 5 hat die Querdehnzahl 0.6 (sie muss zwischen 0 und 0.5 liegen).")},
        {"nu -0.9", Lauf::Ziel, 1, material(28, -0.9), "", 0, {},
         fehlerhaft("Element 5 hat die Querdehnzahl -0.9 (sie muss zwischen 0 und 0.5 liegen).")},
        // a material beyond any stiffness, refused before the system is built
        // (it made the system no numbers: "Stiffness matrix is not positiv
        // definit!")
        {"E DBL_MAX", Lauf::Linear, 1, material(20, std::numeric_limits<double>::max()), "", 0, {},
         fehlerhaft("Element 5 hat den E-Modul 1.7976931348623157e+308 (er darf höchstens 1e+12 kN/m² betragen).")},
        // 2. figures that overflow in the estimate
        {"ty -1e152, Recovery-Schätzer", Lauf::Adaptiv, 1e152 / 40.0, {}, "", 0, {}, keineZahl + "Ausgabe0.txt)."},
        // level files damaged between the level's solve and their read-back
        {"Knoten3LF1 unendlich", Lauf::Adaptiv, 1, {}, nachLoesung, 1,
         ergebnis("Knoten3LF1", DoubleFeld<Knotenergebnissatz>(0), k_Inf), stufeUnbrauchbar},
        {"Aussenkanten4LF1 1e300", Lauf::Ziel, 1, {}, nachLoesung, 2,
         ergebnis("Aussenkanten4LF1", DoubleFeld<Kantensprungsatz>(1), 1e300), keineZahl + "Ausgabe0.txt)."},
        {"Innenkanten4LF1 -1e300 im dualen Problem", Lauf::Ziel, 1, {}, nachLoesung, 1,
         ergebnis("Innenkanten4LF1", DoubleFeld<Kantensprungsatz>(1), -1e300), keineZahl + "Ausgabe0.txt)."},
        {"Elemente4LF1 unendlich", Lauf::Ziel, 1, {}, nachLoesung, 2,
         ergebnis("Elemente4LF1", DoubleFeld<Elementresiduensatz>(0), -k_Inf), stufeUnbrauchbar},
        {"Elemente4LF1 1e300", Lauf::Ziel, 1, {}, nachLoesung, 2,
         ergebnis("Elemente4LF1", DoubleFeld<Elementresiduensatz>(1), 1e300), keineZahl + "Ausgabe0.txt)."},
        {"Aussenkanten4LF1 unendlich", Lauf::Adaptiv, 1, {}, nachLoesung, 1,
         ergebnis("Aussenkanten4LF1", DoubleFeld<Kantensprungsatz>(0), k_Inf), stufeUnbrauchbar},
        {"Innenkanten4LF1 NaN", Lauf::Adaptiv, 1, {}, nachLoesung, 1,
         ergebnis("Innenkanten4LF1", DoubleFeld<Kantensprungsatz>(0), std::nan("")), stufeUnbrauchbar},
        {"Knoten4LF1 unendlich", Lauf::Adaptiv, 1, {}, nachLoesung, 1, ergebnis("Knoten4LF1", 0, k_Inf),
         stufeUnbrauchbar},
        {"ELEMENTE1 unendlich", Lauf::Adaptiv, 1, {}, nachLoesung, 1,
         ergebnis("ELEMENTE1", DoubleFeld<Elementsatz>(0), k_Inf), stufeUnbrauchbar},
        {"ELEMENTE1 E-Modul 0 beim Lesen der Stufe", Lauf::Adaptiv, 1, {}, nachLoesung, 1,
         ergebnis("ELEMENTE1", 20, 0.0), stufeUnbrauchbar},
        {"IrrKanten.bin unendlich auf Stufe 1", Lauf::Adaptiv, 1, {}, nachLoesung, 2,
         ergebnis("IrrKanten.bin", DoubleFeld<IrrKantenblock>(0), k_Inf), stufeUnbrauchbar},
        {"RANDKRAEFTE unendlich im dualen Problem", Lauf::ZielGrundloesungen, 1, {}, nachLoesung, 1,
         ergebnis("RANDKRAEFTE", 0, k_Inf), keineZahl + "RANDKRAEFTE)."},
        // the last level of a nonlinear adaptive run reads a damaged mesh
        {"KNOTEN1 x -1e308 auf der letzten Stufe", Lauf::NlAdaptiv, 1, {}, "Lastschritt:  1\t\tAdaptionsstufe:  1",
         1, ergebnis("KNOTEN1", 4 + 32 * 4, -1e308), fehlerhaft("Element ")},
        {"KNOTEN1 Sätze 1 und 2 vertauscht", Lauf::NlAdaptiv, 1, {}, "Lastschritt:  1\t\tAdaptionsstufe:  1", 1,
         [](const std::string& v) {
             Bytes b;
             ASSERT_TRUE(LeseDatei(v + "KNOTEN1", b));
             std::swap_ranges(b.begin(), b.begin() + 32, b.begin() + 32);
             ASSERT_TRUE(SchreibeDateiAtomar(v + "KNOTEN1", b));
         },
         fehlerhaft("Element 1 ist kein Rechteck")},
    };

    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zuruecksetzen();
        LoescheBaum(Position());
        faktor = f.lastfaktor;
        Zielplatte(faktor).Schreibe(Position());
        Einstellen(f.lauf);
        if (f.vorher)
            f.vorher(Position());
        std::map<std::string, Bytes> vorher;
        for (const char* name : k_Eingaben)
            vorher[name] = Datei(name);
        plattform.meldungen.clear();
        status = CStatusMitHaken{};
        int gesehen = 0;
        auto haken = [&](const std::string& text) {
            if (f.waehrend && text.rfind(f.beiText, 0) == 0 && ++gesehen == f.wievielte)
                f.waehrend(Position());
        };
        status.beiStatus = haken;
        status.beiRechtemStatus = haken;

        EXPECT_FALSE(Starte(f.lauf));
        if (f.waehrend) {
            EXPECT_GE(gesehen, f.wievielte) << "der Schaden wurde nicht angebracht";
        }
        EXPECT_FALSE(plattform.meldungen.empty());
        if (!plattform.meldungen.empty()) {
            EXPECT_EQ(plattform.meldungen[0].text.rfind(f.meldung, 0), 0u) << plattform.meldungen[0].text;
        }
        EXPECT_EQ(status.status.back(), k_Abgebrochen);
        EXPECT_EQ(DualerLauf, 0);
        // What the run wrote holds only finite numbers (a result file damaged
        // during the run stays as the damage left it).
        EXPECT_EQ(f.waehrend ? laufdateien::PruefeBerichte(Position()) : laufdateien::PruefeLaufdateien(Position()),
                  "");
        if (f.vorher) {
            for (const char* name : k_Eingaben)
                EXPECT_EQ(Datei(name), vorher[name]) << name;
            EXPECT_EQ(Groesse("Knoten3LF1"), -1);
            EXPECT_EQ(Groesse("ASTUFEN"), -1);
        } else {
            PruefeBenutzerlastfall();
        }
    }
}

} // namespace
