// The start-up load: which case becomes current, damaged directories and
// models, the drawing scales of MEML, the extents and centre, and the load
// editor's own store of a case read back.
#include "Dreifaelle.h"

#include <ostream>

#include "Lastfaelle.h"
#include "Speichern.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>

using namespace last;

namespace {

Bytes Verzeichnisbytes(std::initializer_list<int> nummern)
{
    Lastfallverzeichnis v;
    for (int n : nummern)
        v.LFNr[++v.AnzLF] = static_cast<std::int16_t>(n);
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, v);
    return b;
}

class LadenTest : public LastTest {
protected:
    // Position P whose cases 3 and 7 carry a node force of 3 and 7 kN at node 2.
    void PositionMitFaellen3Und7()
    {
        CPositionsbau p = PositionP();
        p.Knotenlast(3, 2, 3.0, 0.0);
        p.Knotenlast(7, 2, 7.0, 0.0);
        SchreibePosition(p);
        SchreibeDateiAtomar(Pos() + "DIARY.P", Verzeichnisbytes({3, 7}));
    }
};

struct SWahl {
    const char* dritterTeil;
    int lfnr;
    double px;  // node force at node 2 of the case read
};
void PrintTo(const SWahl& w, std::ostream* os) { *os << "\"" << w.dritterTeil << "\""; }

class FallwahlTest : public LadenTest, public ::testing::WithParamInterface<SWahl> {};

// The third command-line field opens the case when the directory lists it,
// else the first listed case ("7" opened case 3 while the number was
// compared with the count, and "2" an empty case 2).
TEST_P(FallwahlTest, DritterTeilWaehltEinenGelistetenLastfall)
{
    PositionMitFaellen3Und7();
    ASSERT_TRUE(Starte("P", GetParam().dritterTeil));
    EXPECT_EQ(Lastfallkopf.LFNr, GetParam().lfnr);
    EXPECT_EQ(LFNeu, 0);
    EXPECT_EQ(Knotenlasten[2].knotenlast[1], GetParam().px);
    EXPECT_FLOAT_EQ(Lastsumme, static_cast<float>(GetParam().px));
    EXPECT_TRUE(plattform.meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(Kommandozeile, FallwahlTest,
                         ::testing::Values(SWahl{"", 3, 3.0}, SWahl{" @7", 7, 7.0}, SWahl{" @3", 3, 3.0},
                                           SWahl{" @2", 3, 3.0}, SWahl{" @abc", 3, 3.0},
                                           SWahl{" @100", 3, 3.0}));

// A data path without its closing "/" gets it at the start, as the example
// writer and the other programs add it; with the "/" it may hold 80 bytes.
TEST_F(LadenTest, DatenpfadOhneSchraegstrich)
{
    PositionMitFaellen3Und7();
    AllesZuruecksetzen();
    last::Programmverzeichnis = arbeit;
    const std::string ohne = daten.substr(0, daten.size() - 1);
    ASSERT_EQ(last::InitApplication(".P @" + ohne + " @7"), std::nullopt);
    EXPECT_EQ(last::Datenpfad, daten);
    EXPECT_EQ(last::Positionsverzeichnis, Pos());
    EXPECT_EQ(DatenpfadOhneTrenner, ohne);
    EXPECT_EQ(Lastfallkopf.LFNr, 7);
    EXPECT_EQ(Knotenlasten[2].knotenlast[1], 7.0);
    EXPECT_TRUE(plattform.meldungen.empty());

    // 80 bytes without the "/" are 81 with it: refused, not cut
    AllesZuruecksetzen();
    const std::string lang = "/" + std::string(79, 'd');
    EXPECT_EQ(last::InitApplication(".P @" + lang), 1);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Der Datenpfad ist zu lang (höchstens 80 Zeichen):\n" + lang + "/");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
}

TEST_F(LadenTest, OhneVerzeichnisEinNeuerLastfallOhneGleichlast)
{
    SchreibePosition(PositionP());
    SchreibeDateiAtomar(Pos() + "Gleichlast", Bytes(16, 0));
    ASSERT_TRUE(Starte());
    EXPECT_EQ(Lastfallkopf.LFNr, 0);
    EXPECT_EQ(LFNeu, 1);
    EXPECT_FALSE(DateiVorhanden(Pos() + "Gleichlast"));
    EXPECT_EQ(Lastfallkopf.GleichlastVorhanden, 0);
    EXPECT_EQ(last::Eps, 1e-5);
    EXPECT_EQ(::Eps, 1e-5);
    EXPECT_EQ(AnzKnoten, 15);
    EXPECT_EQ(AnzElemente, 8);
    EXPECT_DOUBLE_EQ(Flaeche[1], 8.0);
    EXPECT_EQ(ZoomFactor, 100);
    EXPECT_EQ(ModelExtents.xmax, 4.0f);
    EXPECT_EQ(ModelExtents.ymax, 2.0f);
    EXPECT_EQ(last::Positionsverzeichnis, Pos());
    EXPECT_EQ(Positionsendung, ".P");
    EXPECT_EQ(DatenpfadOhneTrenner + "/", daten);
    EXPECT_EQ(Feldpuffer.size(), 121u);
}

struct SVerzeichnisschaden {
    const char* name;
    std::function<void(Bytes&)> aendern;
    std::vector<int> geaendert;  // LFGeaendert of the listed entries afterwards
    std::vector<int> gelistet = {1, 2, 3};  // the cases listed afterwards
};
void PrintTo(const SVerzeichnisschaden& f, std::ostream* os) { *os << f.name; }

class VerzeichnisschadenTest : public LadenTest, public ::testing::WithParamInterface<SVerzeichnisschaden> {};

// The three cases (case 3 stored twice), their directory damaged: the start
// shows the message and lists 1, 2, 3 all the same (and a listed case
// without a stored header where no stored case needs its place), with case
// 1 read whole; Ctrl+S of case 1 without an edit leaves every header as it
// was and writes the mended directory, which the next start reads without a
// message.
TEST_P(VerzeichnisschadenTest, KeinGelisteterLastfallGehtVerloren)
{
    SchreibePosition(PositionP());
    ASSERT_TRUE(Starte());
    ASSERT_TRUE(SpeichereDreiFaelle());
    ASSERT_EQ(SpeichereLastfall(), 1);
    std::map<int, Bytes> koepfe;
    for (int n : {1, 2, 3})
        koepfe[n] = Inhalt(Pos() + "PL0" + std::to_string(n) + ".P");
    Bytes b = Inhalt(Pos() + "DIARY.P");
    GetParam().aendern(b);
    SchreibeDateiAtomar(Pos() + "DIARY.P", b);

    ASSERT_TRUE(Starte());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei DIARY.P ist beschädigt.");
    const std::vector<int>& gelistet = GetParam().gelistet;
    const int anz = static_cast<int>(gelistet.size());
    ASSERT_EQ(LFVerzeichnis.AnzLF, anz);
    for (int i = 1; i <= anz; ++i) {
        EXPECT_EQ(LFVerzeichnis.LFNr[i], gelistet[i - 1]);
        EXPECT_EQ(LFVerzeichnis.LFGeaendert[i], GetParam().geaendert[i - 1]) << i;
    }
    EXPECT_EQ(LFVerzeichnis.LFNr[anz + 1], 0);
    EXPECT_EQ(Lastfallkopf.LFNr, 1);
    EXPECT_EQ(LFNeu, 0);
    EXPECT_EQ(Lastfallkopf.Titel, "Fall 1");
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, 1);

    SetzeNummer(1);
    ASSERT_EQ(SpeichereLastfall(), 1);
    for (int n : {1, 2, 3})
        EXPECT_EQ(Inhalt(Pos() + "PL0" + std::to_string(n) + ".P"), koepfe[n]) << n;
    const Bytes diary = Inhalt(Pos() + "DIARY.P");
    ASSERT_EQ(diary.size(), 1322u);
    EXPECT_EQ(I16Bei(diary, 0), anz);
    for (int i = 1; i <= anz; ++i)
        EXPECT_EQ(I16Bei(diary, 22 + 2 * i), gelistet[i - 1]);

    plattform.meldungen.clear();
    ASSERT_TRUE(Starte("P", " @1"));
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(LFVerzeichnis.AnzLF, anz);
}

// Without a directory the cases whose header is stored are listed again
// (with a note), so that the next store keeps them listed.
TEST_F(LadenTest, FehlendesVerzeichnisFuehrtGespeicherteFaelleWiederAuf)
{
    SchreibePosition(PositionP());
    ASSERT_TRUE(Starte());
    ASSERT_TRUE(SpeichereDreiFaelle());
    EntferneDatei(Pos() + "DIARY.P");
    EntferneDatei(Pos() + "PL02.P");
    ASSERT_TRUE(Starte());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei DIARY.P fehlt. Die gespeicherten Lastfälle werden wieder in "
                                           "das Lastfallverzeichnis eingetragen.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Hinweis");
    ASSERT_EQ(LFVerzeichnis.AnzLF, 2);
    EXPECT_EQ(LFVerzeichnis.LFNr[1], 1);
    EXPECT_EQ(LFVerzeichnis.LFNr[2], 3);
    EXPECT_EQ(Lastfallkopf.Titel, "Fall 1");
    SetzeNummer(1);
    ASSERT_EQ(SpeichereLastfall(), 1);
    EXPECT_EQ(I16Bei(Inhalt(Pos() + "DIARY.P"), 0), 2);
}

// Entry i of LFNr is at byte 22 + 2 i, LFGeaendert[i] at 222 + i.
void SetzeEintrag(Bytes& b, int i, std::int16_t n)
{
    b[static_cast<std::size_t>(22 + 2 * i)] = static_cast<std::uint8_t>(n & 0xFF);
    b[static_cast<std::size_t>(23 + 2 * i)] = static_cast<std::uint8_t>((n >> 8) & 0xFF);
}

INSTANTIATE_TEST_SUITE_P(
    Diary, VerzeichnisschadenTest,
    ::testing::Values(
        SVerzeichnisschaden{"Eintrag3Null", [](Bytes& b) { SetzeEintrag(b, 3, 0); }, {0, 0, 1}},
        SVerzeichnisschaden{"Eintrag3Ist100", [](Bytes& b) { SetzeEintrag(b, 3, 100); }, {0, 0, 1}},
        SVerzeichnisschaden{"Eintrag3Negativ", [](Bytes& b) { SetzeEintrag(b, 3, -1); }, {0, 0, 1}},
        SVerzeichnisschaden{"Eintrag1Null", [](Bytes& b) { SetzeEintrag(b, 1, 0); }, {0, 0, 1}},
        SVerzeichnisschaden{"Eintrag3Doppelt", [](Bytes& b) { SetzeEintrag(b, 3, 2); }, {0, 0, 1}},
        // a number of a case without a stored header, case 1 no longer named
        SVerzeichnisschaden{"Eintrag1Ist10", [](Bytes& b) { SetzeEintrag(b, 1, 10); }, {0, 0, 1}},
        // {1, 2, damaged, 10}: the damaged entry takes stored case 3, and
        // case 10, listed without a stored header, stays listed
        SVerzeichnisschaden{"BeschaedigtUndFallOhneKopf",
                            [](Bytes& b) {
                                b[0] = 4;
                                SetzeEintrag(b, 3, -1);
                                SetzeEintrag(b, 4, 10);
                            },
                            {0, 0, 1, 0},
                            {1, 2, 3, 10}},
        SVerzeichnisschaden{"AnzahlUeber99", [](Bytes& b) { b[0] = 150; }, {0, 0, 1}},
        SVerzeichnisschaden{"AnzahlNegativ", [](Bytes& b) { b[0] = b[1] = 0xFF; }, {0, 0, 1}},
        // the entry after the count is listed again, its row is not known
        SVerzeichnisschaden{"AnzahlZuKlein", [](Bytes& b) { b[0] = 2; }, {0, 0, 0}},
        SVerzeichnisschaden{"ZuVieleSaetze", [](Bytes& b) { b[2] = 10; }, {0, 0, 1}},
        SVerzeichnisschaden{"KurzNachEintrag1", [](Bytes& b) { b.resize(26); }, {0, 0, 0}},
        SVerzeichnisschaden{"KurzVorLFGeaendert", [](Bytes& b) { b.resize(100); }, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<SVerzeichnisschaden>& info) { return std::string(info.param.name); });

Bytes Parameterbytes(std::int32_t knoten, std::int32_t elemente)
{
    Bytes b;
    CBinaerSchreiber s(b);
    s.I32(knoten);
    s.I32(elemente);
    return b;
}

struct SModellfehler {
    const char* name;
    std::function<void(CPositionsbau&)> aendern;
    Bytes parameter;  // replaces PARAMETER when not empty
    const char* meldung;
};
void PrintTo(const SModellfehler& f, std::ostream* os) { *os << f.name; }

class ModellfehlerTest : public LadenTest, public ::testing::WithParamInterface<SModellfehler> {};

// A model the solver could not read ends the editor with 1 before its window
// opens; nothing is written or removed.
TEST_P(ModellfehlerTest, UnbrauchbaresModellBeendetMitEins)
{
    CPositionsbau p = PositionP();
    GetParam().aendern(p);
    SchreibePosition(p);
    if (!GetParam().parameter.empty())
        SchreibeDateiAtomar(Pos() + "PARAMETER", GetParam().parameter);
    SchreibeDateiAtomar(Pos() + "Gleichlast", Bytes(16, 0));
    EXPECT_FALSE(Starte());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, GetParam().meldung);
    EXPECT_EQ(plattform.prozessenden, std::vector<int>{1});
    EXPECT_TRUE(DateiVorhanden(Pos() + "Gleichlast"));
    EXPECT_FALSE(DateiVorhanden(arbeit + "MEML"));
}

INSTANTIATE_TEST_SUITE_P(
    Modell, ModellfehlerTest,
    ::testing::Values(
        SModellfehler{"Parameter3001", [](CPositionsbau&) {}, Parameterbytes(3001, 8),
                      "Das Modell kann nicht gelesen werden: PARAMETER nennt 3001 Knoten und 8 Elemente.\n"
                      "Zulässig sind jeweils 0 bis 3000."},
        SModellfehler{"NegativeElementzahl", [](CPositionsbau&) {}, Parameterbytes(15, -1),
                      "Das Modell kann nicht gelesen werden: PARAMETER nennt 15 Knoten und -1 Elemente.\n"
                      "Zulässig sind jeweils 0 bis 3000."},
        SModellfehler{"KurzerParameter", [](CPositionsbau&) {}, Bytes(4, 1),
                      "Die Datei PARAMETER ist beschädigt: sie enthält keine Knoten- und Elementanzahl."},
        SModellfehler{"KnotenOhneZahl", [](CPositionsbau& p) { p.knoten[5].y = std::nan(""); }, Bytes{},
                      "Die Datei KNOTEN1 ist beschädigt: Satz 5 enthält im Feld \"y\" keine gültige Zahl."},
        SModellfehler{"EckeOhneKnoten", [](CPositionsbau& p) { p.elemente[1].knoten[3] = 16; }, Bytes{},
                      "Das Modell ist fehlerhaft: Element 1 verweist auf den Knoten 16, den es nicht gibt."},
        // the material the influence functions turn into node forces
        SModellfehler{"EModulOhneZahl", [](CPositionsbau& p) { p.elemente[3].emodul = std::nan(""); }, Bytes{},
                      "Die Datei ELEMENTE1 ist beschädigt: Satz 3 enthält im Feld \"E-Modul\" keine gültige Zahl."},
        SModellfehler{"DickeUnendlich", [](CPositionsbau& p) { p.elemente[8].t = HUGE_VAL; }, Bytes{},
                      "Die Datei ELEMENTE1 ist beschädigt: Satz 8 enthält im Feld \"Dicke\" keine gültige Zahl."},
        SModellfehler{"QuerdehnzahlOhneZahl", [](CPositionsbau& p) { p.elemente[5].nue = -std::nan(""); },
                      Bytes{},
                      "Die Datei ELEMENTE1 ist beschädigt: Satz 5 enthält im Feld \"Querdehnzahl\" keine gültige "
                      "Zahl."},
        SModellfehler{"EModulNull", [](CPositionsbau& p) { p.elemente[1].emodul = 0.0; }, Bytes{},
                      "Das Modell ist fehlerhaft: Element 1 hat den E-Modul 0 (er muss größer als 0 sein)."},
        SModellfehler{"DickeNegativ", [](CPositionsbau& p) { p.elemente[4].t = -0.1; }, Bytes{},
                      "Das Modell ist fehlerhaft: Element 4 hat die Dicke -0.1 (sie muss größer als 0 sein)."},
        SModellfehler{"QuerdehnzahlEins", [](CPositionsbau& p) { p.elemente[2].nue = 1.0; }, Bytes{},
                      "Das Modell ist fehlerhaft: Element 2 hat die Querdehnzahl 1 (sie muss zwischen 0 und 0.5 "
                      "liegen)."},
        SModellfehler{"QuerdehnzahlKnappUeberEinhalb",
                      [](CPositionsbau& p) { p.elemente[3].nue = std::nextafter(0.5, HUGE_VAL); }, Bytes{},
                      "Das Modell ist fehlerhaft: Element 3 hat die Querdehnzahl 0.5000000000000001 (sie muss "
                      "zwischen 0 und 0.5 liegen)."},
        SModellfehler{"QuerdehnzahlNegativ", [](CPositionsbau& p) { p.elemente[7].nue = -1.0; }, Bytes{},
                      "Das Modell ist fehlerhaft: Element 7 hat die Querdehnzahl -1 (sie muss zwischen 0 und 0.5 "
                      "liegen)."},
        // a material beyond any stiffness: its node forces were no numbers,
        // and only the next store said so, with a wrong reason
        SModellfehler{"EModulGroessterDouble",
                      [](CPositionsbau& p) { p.elemente[6].emodul = std::numeric_limits<double>::max(); }, Bytes{},
                      "Das Modell ist fehlerhaft: Element 6 hat den E-Modul 1.7976931348623157e+308 (er darf "
                      "höchstens 1e+12 kN/m² betragen)."}),
    [](const ::testing::TestParamInfo<SModellfehler>& info) { return std::string(info.param.name); });

TEST_F(LadenTest, MassstaebeAusserhalbIhrerGrenzenWerdenEins)
{
    SchreibePosition(PositionP());
    Bytes b;
    CBinaerSchreiber s(b);
    for (float w : {250.0f, 0.0005f, 0.0001f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f})
        s.F32(w);
    SchreibeDateiAtomar(arbeit + "MEML", b);
    ASSERT_TRUE(Starte());
    EXPECT_EQ(Massstaebe[0], 1.0f);
    EXPECT_EQ(Massstaebe[1], 1.0f);
    EXPECT_EQ(Massstaebe[2], 0.0001f);
    Bytes erwartet;
    CBinaerSchreiber e(erwartet);
    for (float w : {1.0f, 1.0f, 0.0001f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f})
        e.F32(w);
    EXPECT_EQ(Inhalt(arbeit + "MEML"), erwartet);
}

TEST_F(LadenTest, OhneMemlSindDieMassstaebeEinsUndNichtsWirdGeschrieben)
{
    SchreibePosition(PositionP());
    ASSERT_TRUE(Starte());
    EXPECT_EQ(Massstaebe[0], 1.0f);
    EXPECT_EQ(Massstaebe[1], 1.0f);
    EXPECT_EQ(Massstaebe[2], 1.0f);
    EXPECT_FALSE(DateiVorhanden(arbeit + "MEML"));
}

TEST_F(LadenTest, KnotenAufEinerSenkrechtenHabenDieMitteEinenHalbenMeterDaneben)
{
    CPositionsbau p;
    for (int j = 0; j <= 3; ++j)
        p.NeuerKnoten(2.0, j);
    SchreibePosition(p);
    ASSERT_TRUE(Starte());
    EXPECT_EQ(xmin, 2.0f);
    EXPECT_EQ(xmax, 2.0f);
    EXPECT_FLOAT_EQ(xmitte, 2.5f);
    EXPECT_FLOAT_EQ(ymitte, 1.5f);
}

TEST_F(LadenTest, ExtensioOhneZahlenWirdUebergangen)
{
    SchreibePosition(PositionP());
    Bytes b;
    CBinaerSchreiber s(b);
    for (int i = 1; i <= 10; ++i)
        s.F64(i == 7 ? std::nan("") : 1.0);
    SchreibeDateiAtomar(Pos() + "EXTENSIO.P", b);
    ASSERT_TRUE(Starte());
    EXPECT_EQ(xmax, 4.0f);
    EXPECT_EQ(xmitte, 2.0f);
}

TEST_F(LadenTest, ExtensioErsetztAusdehnungUndMitte)
{
    SchreibePosition(PositionP());
    for (int anzahl : {10, 8}) {
        Bytes b;
        CBinaerSchreiber s(b);
        for (int i = 1; i <= anzahl; ++i)
            s.F64(i <= 4 ? 99.0 : (i == 9 ? 1.25 : (i == 10 ? 0.75 : i - 6.0)));
        SchreibeDateiAtomar(Pos() + "EXTENSIO.P", b);
        ASSERT_TRUE(Starte());
        // values 5..8: -1, 0, 1, 2
        EXPECT_EQ(xmin, -1.0f);
        EXPECT_EQ(ymin, 0.0f);
        EXPECT_EQ(xmax, 1.0f);
        EXPECT_EQ(ymax, 2.0f);
        EXPECT_EQ(xmitte, anzahl == 10 ? 1.25f : 0.0f) << anzahl;
        EXPECT_EQ(ymitte, anzahl == 10 ? 0.75f : 1.0f) << anzahl;
    }
}

// The title, the uniform load and the point loads of a stored case come back
// with a restart, so that the next store keeps them.
TEST_F(LadenTest, TitelUndPunktlastenUeberlebenNeustartUndSpeichern)
{
    SchreibePosition(PositionP());
    ASSERT_TRUE(Starte());
    SetzeNummer(1);
    Lastfallkopf.Titel = "Wind aus Süd";
    Lastfallkopf.AnzPunktlasten = 2;
    Punktlasten[1] = {1.0f, 2.0f, 3.0f, 4.0f};
    Punktlasten[2] = {0.5f, 0.5f, -1.0f, 0.0f};
    Punktlastnamen[1] = "Stütze";
    Lastfallkopf.AnzLinienlasten = 1;
    Linienlasten[1] = {};
    Linienlasten[1].x_nach = 2.0f;
    Linienlasten[1].px_links = 1.0f;
    Linienlastnamen[1] = "A";
    ASSERT_EQ(SpeichereLastfall(), 1);
    const Bytes pl = Inhalt(Pos() + "PL01.P");
    const Bytes source = Inhalt(Pos() + "SOURCE01.P");
    const Bytes d2 = Inhalt(Pos() + "D2.TXT");

    ASSERT_TRUE(Starte());
    EXPECT_EQ(Lastfallkopf.LFNr, 1);
    EXPECT_EQ(Lastfallkopf.Titel, "Wind aus Süd");
    EXPECT_EQ(GespeicherterKopf.Titel, "Wind aus Süd");
    ASSERT_EQ(Lastfallkopf.AnzPunktlasten, 2);
    EXPECT_EQ(Punktlasten[1].Py, 4.0f);
    EXPECT_EQ(Punktlastnamen[1], "Stütze");
    ASSERT_EQ(Lastfallkopf.AnzLinienlasten, 1);
    EXPECT_EQ(Linienlastnamen[1], "A");
    ASSERT_EQ(SpeichereLastfall(), 1);
    EXPECT_EQ(Inhalt(Pos() + "PL01.P"), pl);
    EXPECT_EQ(Inhalt(Pos() + "SOURCE01.P"), source);
    EXPECT_EQ(Inhalt(Pos() + "D2.TXT"), d2);
    EXPECT_TRUE(plattform.meldungen.empty());
}

// A switch to another case reads its store and leaves nothing of the former
// case in the load tables.
TEST_F(LadenTest, WechselLiestDenNeuenFallGanz)
{
    CPositionsbau p = PositionP();
    p.Knotenlast(3, 2, 3.0, 0.0);
    auto& r = p.Lastfall(3).knoten[5];
    r.lagerkraft[1] = 9.0;
    p.Lastfall(7);
    SchreibePosition(p);
    SchreibeDateiAtomar(Pos() + "DIARY.P", Verzeichnisbytes({3, 7}));
    ASSERT_TRUE(Starte());
    EXPECT_EQ(Knotenlasten[5].lagerkraft[1], 9.0);
    LoescheLastfall();
    Lastfallkopf.LFNr = 7;
    LeseLastfallEingabe(7);
    EXPECT_EQ(Knotenlasten[2].knotenlast[1], 0.0);
    EXPECT_EQ(Knotenlasten[5].lagerkraft[1], 0.0);
    EXPECT_EQ(Lastfallkopf.LFKennung, "07");
}

TEST_F(LadenTest, BeschaedigterKopfZeigtEineMeldungUndLaesstDieListenLeer)
{
    SchreibePosition(PositionP());
    SchreibeDateiAtomar(Pos() + "DIARY.P", Verzeichnisbytes({1}));
    Lastfallkopfsatz k;
    k.AnzPunktlasten = 51;
    SchreibeDateiAtomar(Pos() + "PL01.P", KopfAlsBytes(k));
    ASSERT_TRUE(Starte());
    EXPECT_EQ(Lastfallkopf.LFNr, 1);
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + Pos() + "PL01.P ist beschädigt.");
}

// A damaged or missing file Gleichlast while case 1's header says that it
// has a uniform load, and the echo of case 1 as it is then: from a usable
// GLEICHLAST block of case 1 the start takes the uniform load back (the
// next store writes the file as it was), else the message says that the
// uniform load goes at the next store.
struct SGleichlastschaden {
    const char* name;
    std::function<void(Dateien&)> schaden;  // on the files of the position
    bool ausEcho;  // the uniform load is taken from the echo
};
void PrintTo(const SGleichlastschaden& f, std::ostream* os) { *os << f.name; }

class GleichlastschadenTest : public LadenTest, public ::testing::WithParamInterface<SGleichlastschaden> {
protected:
    // P with case 2 and then case 1 stored (so the echo holds case 2's block
    // first), each as the three cases carry it (a uniform load of -n kN/m²
    // in y, in the header and in every element); case 1 with 0.5 kN/m² in x
    // as well and the title GLEICHLAST, which reads like the key line. Case
    // 1 is stored twice, so that the directory marks it as stored again, as
    // every further store does.
    void PositionMitFaellen2Und1()
    {
        SchreibePosition(PositionP());
        ASSERT_TRUE(Starte());
        SetzeFall(2, "Fall 2");
        ASSERT_EQ(SpeichereLastfall(), 1);
        SetzeFall(1, "GLEICHLAST");
        Lastfallkopf.gx = 0.5;
        for (int e = 1; e <= AnzElemente; ++e)
            Elementlasten[e].flaechenlast[1] = 0.5;
        ASSERT_EQ(SpeichereLastfall(), 1);
        ASSERT_EQ(SpeichereLastfall(), 1);
    }
};

// The two lines of case 1's uniform load in the echo ("%8.3lf" each).
const std::string k_EchoGleichlast = "\nGLEICHLAST\n   0.500   -1.000\n";

void Ersetze(Bytes& b, const std::string& alt, const std::string& neu)
{
    std::string t(b.begin(), b.end());
    const std::size_t i = t.find(alt);
    ASSERT_NE(i, std::string::npos) << alt;
    t.replace(i, alt.size(), neu);
    b.assign(t.begin(), t.end());
}

// The blocks of case 1 in the echo or the listing.
std::string BlockVonFallEins(const Bytes& datei, bool echo)
{
    std::string text;
    for (const SGelesenerBlock& b : LiesBloecke(std::string(datei.begin(), datei.end()), echo))
        if (b.nummer == 1)
            text += b.text;
    return text;
}

template <typename T>
void Setze(Bytes& b, std::size_t stelle, T wert)
{
    ASSERT_LE(stelle + sizeof(T), b.size());
    std::memcpy(b.data() + stelle, &wert, sizeof(T));
}

// Start on case 1, Ctrl+S with nothing touched, restart. Every file but the
// uniform load's stays as it was; the element loads keep the uniform load.
TEST_P(GleichlastschadenTest, SpeichernAendertNurWasDieMeldungSagt)
{
    const SGleichlastschaden& f = GetParam();
    PositionMitFaellen2Und1();
    const Dateien vorher = LiesOrdner(Pos());
    ASSERT_EQ(vorher.at("Gleichlast").size(), 16u);
    ASSERT_EQ(DoubleBei(vorher.at("Gleichlast"), 0), 0.5);
    ASSERT_EQ(DoubleBei(vorher.at("Gleichlast"), 8), -1.0);
    Dateien beschaedigt = vorher;
    f.schaden(beschaedigt);
    SchreibeOrdner(Pos(), beschaedigt);

    plattform.meldungen.clear();
    ASSERT_TRUE(Starte("P", " @1"));
    ASSERT_EQ(Lastfallkopf.LFNr, 1);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Dateifehler");
    const std::string beschaedigtText =
        "Die Datei " + Pos() + "Gleichlast " + (beschaedigt.count("Gleichlast") ? "ist beschädigt. " : "fehlt. ");
    if (f.ausEcho) {
        EXPECT_EQ(plattform.meldungen[0].text,
                  beschaedigtText + "Die Gleichlast (g_x = 0.500 kN/m², g_y = -1.000 kN/m²) wird aus dem Lastfall 1 "
                                    "der Datei " + Pos() + "ECHO_L.P übernommen und beim nächsten Speichern wieder "
                                    "in die Datei Gleichlast geschrieben.");
        EXPECT_EQ(Lastfallkopf.GleichlastVorhanden, 1);
        EXPECT_EQ(Lastfallkopf.gx, 0.5);
        EXPECT_EQ(Lastfallkopf.gy, -1.0);
    } else {
        EXPECT_EQ(plattform.meldungen[0].text,
                  beschaedigtText + "Die Gleichlast kann nicht gelesen werden und wird beim nächsten Speichern "
                                    "entfernt; die Elementlasten behalten ihre Werte.");
        EXPECT_EQ(Lastfallkopf.GleichlastVorhanden, 0);
    }

    SetzeNummer(1);
    ASSERT_EQ(SpeichereLastfall(), 1);
    Dateien nachher = LiesOrdner(Pos());
    if (f.ausEcho) {
        // the store writes every file as it was, Gleichlast too
        for (const auto& [name, inhalt] : vorher)
            EXPECT_EQ(nachher[name], inhalt) << name;
        EXPECT_EQ(nachher.size(), vorher.size());
    } else {
        // the file goes, the header's flag (offset 16) is cleared, the
        // echo's and the listing's block of case 1 show no uniform load;
        // the rest stays, the element loads of ELEMENTE2LF1 among it
        EXPECT_EQ(nachher.count("Gleichlast"), 0u);
        Bytes pl = vorher.at("PL01.P");
        pl[16] = 0;
        EXPECT_EQ(nachher["PL01.P"], pl);
        Bytes ohne = vorher.at("ECHO_L.P");
        Ersetze(ohne, k_EchoGleichlast, "\n");
        EXPECT_EQ(BlockVonFallEins(nachher["ECHO_L.P"], true), BlockVonFallEins(ohne, true));
        EXPECT_NE(BlockVonFallEins(vorher.at("D2.TXT"), false).find("Eigengewicht"), std::string::npos);
        EXPECT_EQ(BlockVonFallEins(nachher["D2.TXT"], false).find("Eigengewicht"), std::string::npos);
        for (const auto& [name, inhalt] : vorher) {
            if (name != "Gleichlast" && name != "PL01.P" && name != "ECHO_L.P" && name != "D2.TXT" &&
                name != "D2LOG") {
                EXPECT_EQ(nachher[name], inhalt) << name;
            }
        }
    }

    // what the store wrote is read again without a word
    plattform.meldungen.clear();
    ASSERT_TRUE(Starte());
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(Lastfallkopf.GleichlastVorhanden, f.ausEcho ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Schaeden, GleichlastschadenTest,
    ::testing::Values(
        // the file: g_x beyond the load limit, g_y no number, too short
        SGleichlastschaden{"WertJenseitsDerGrenze", [](Dateien& d) { Setze(d["Gleichlast"], 0, 1e300); }, true},
        SGleichlastschaden{"KeineZahl",
                           [](Dateien& d) { Setze(d["Gleichlast"], 8, std::numeric_limits<double>::quiet_NaN()); },
                           true},
        SGleichlastschaden{"ZuKurz", [](Dateien& d) { d["Gleichlast"].resize(8); }, true},
        // and the echo: case 1's block without the uniform load (case 2's
        // has one), with a value beyond the limit or no number, or no echo
        SGleichlastschaden{"EchoOhneGleichlast",
                           [](Dateien& d) {
                               Setze(d["Gleichlast"], 0, 1e300);
                               Ersetze(d["ECHO_L.P"], k_EchoGleichlast, "\n");
                           },
                           false},
        SGleichlastschaden{"EchoWertJenseitsDerGrenze",
                           [](Dateien& d) {
                               Setze(d["Gleichlast"], 0, 1e300);
                               Ersetze(d["ECHO_L.P"], k_EchoGleichlast,
                                       "\nGLEICHLAST\n   0.500 -1" + std::string(39, '0') + ".000\n");
                           },
                           false},
        SGleichlastschaden{"EchoKeineZahl",
                           [](Dateien& d) {
                               Setze(d["Gleichlast"], 0, 1e300);
                               Ersetze(d["ECHO_L.P"], k_EchoGleichlast, "\nGLEICHLAST\n   0.500      nan\n");
                           },
                           false},
        SGleichlastschaden{"OhneEcho",
                           [](Dateien& d) {
                               Setze(d["Gleichlast"], 0, 1e300);
                               d.erase("ECHO_L.P");
                           },
                           false},
        // a value of the echo that is a number followed by other characters
        // ("0.500x" is no number, though its start reads as 0.5)
        SGleichlastschaden{"EchoZahlMitAnhang",
                           [](Dateien& d) {
                               Setze(d["Gleichlast"], 0, 1e300);
                               Ersetze(d["ECHO_L.P"], k_EchoGleichlast, "\nGLEICHLAST\n  0.500x   -1.000\n");
                           },
                           false},
        // the echo cut inside the values of case 1's block, its last: the
        // start of "-1.000" that is left is no value to take
        SGleichlastschaden{"EchoInDenWertenAbgeschnitten",
                           [](Dateien& d) {
                               Setze(d["Gleichlast"], 0, 1e300);
                               Bytes& e = d["ECHO_L.P"];
                               const std::string t(e.begin(), e.end());
                               const std::size_t i = t.find(k_EchoGleichlast);
                               ASSERT_NE(i, std::string::npos);
                               e.resize(i + std::string("\nGLEICHLAST\n   0.500   -1").size());
                           },
                           false},
        // the file missing while PL01 says that case 1 has a uniform load:
        // as damaged, with or without a usable block of case 1 in the echo
        SGleichlastschaden{"Fehlt", [](Dateien& d) { d.erase("Gleichlast"); }, true},
        SGleichlastschaden{"FehltEchoOhneGleichlast",
                           [](Dateien& d) {
                               d.erase("Gleichlast");
                               Ersetze(d["ECHO_L.P"], k_EchoGleichlast, "\n");
                           },
                           false},
        SGleichlastschaden{"FehltOhneEcho",
                           [](Dateien& d) {
                               d.erase("Gleichlast");
                               d.erase("ECHO_L.P");
                           },
                           false}),
    [](const ::testing::TestParamInfo<SGleichlastschaden>& info) { return std::string(info.param.name); });

// Without the flag of PL01 a missing file Gleichlast is no damage: case 1
// has no uniform load, the start says nothing and takes none from the echo,
// and Ctrl+S with nothing touched writes every file as it was. Case 1
// stored without a uniform load; and case 1 of the fixture above with the
// flag cleared while its block of the echo still holds GLEICHLAST.
TEST_F(GleichlastschadenTest, OhneFlaggeBleibtEineFehlendeGleichlastStill)
{
    for (const bool echoMitGleichlast : {false, true}) {
        SCOPED_TRACE(echoMitGleichlast ? "Echo mit GLEICHLAST" : "ohne Gleichlast gespeichert");
        SchreibeOrdner(Pos(), {});
        if (echoMitGleichlast) {
            PositionMitFaellen2Und1();
            Dateien d = LiesOrdner(Pos());
            d.erase("Gleichlast");
            d.at("PL01.P")[16] = 0;
            SchreibeOrdner(Pos(), d);
        } else {
            SchreibePosition(PositionP());
            ASSERT_TRUE(Starte());
            SetzeFall(1, "Fall 1");
            Lastfallkopf.GleichlastVorhanden = 0;
            Lastfallkopf.gy = 0.0;
            ASSERT_EQ(SpeichereLastfall(), 1);
            ASSERT_EQ(SpeichereLastfall(), 1);
        }
        const Dateien vorher = LiesOrdner(Pos());
        ASSERT_EQ(vorher.count("Gleichlast"), 0u);
        ASSERT_EQ(vorher.at("PL01.P")[16], 0);
        ASSERT_EQ(BlockVonFallEins(vorher.at("ECHO_L.P"), true).find("\nGLEICHLAST\n") != std::string::npos,
                  echoMitGleichlast);

        plattform.meldungen.clear();
        ASSERT_TRUE(Starte("P", " @1"));
        ASSERT_EQ(Lastfallkopf.LFNr, 1);
        EXPECT_TRUE(plattform.meldungen.empty());
        EXPECT_EQ(Lastfallkopf.GleichlastVorhanden, 0);
        SetzeNummer(1);
        ASSERT_EQ(SpeichereLastfall(), 1);
        EXPECT_TRUE(plattform.meldungen.empty());
        Dateien nachher = LiesOrdner(Pos());
        if (echoMitGleichlast) {
            // the store writes case 1 as its header has it: no uniform load
            // in its block of the echo (nor, as before, in the listing)
            Bytes ohne = vorher.at("ECHO_L.P");
            Ersetze(ohne, k_EchoGleichlast, "\n");
            EXPECT_EQ(BlockVonFallEins(nachher["ECHO_L.P"], true), BlockVonFallEins(ohne, true));
            nachher["ECHO_L.P"] = vorher.at("ECHO_L.P");
            nachher["D2.TXT"] = vorher.at("D2.TXT");
        }
        EXPECT_EQ(nachher, vorher);
    }
}

} // namespace
