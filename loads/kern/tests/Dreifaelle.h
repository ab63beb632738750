#pragma once
// The position P with the load cases 1, 2 and 3 stored through the store,
// so that the directory, the header and list files, the listing D2.TXT, the
// echo ECHO_L and both logs all describe the three cases. Case n ("Fall n")
// carries a uniform load of -n kN/m² in y (header and the area load of every
// element), a free line load "Linie n" of -n kN/m along the top edge, a
// point load "Punkt n" of n kN in x at (4, 1) and a force boundary load
// "Rand n" on segment n of boundary 1. The file Gleichlast, of which a
// position has one, holds the uniform load of case 1, which the editor
// opens first.
//
// Beside the fixture, what the tests and the mutation run check the files
// with, independently of the editor's readers: the blocks of the listing and
// the echo, and the numbers that are no finite numbers in what a store of a
// case wrote.

#include "Lasttesthilfen.h"

#include "Kodierung.h"
#include "Lastfaelle.h"
#include "Liste.h"
#include "Speichern.h"

#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

// Sets the current case to case n of the three (its number and code too).
inline void SetzeFall(int n, const std::string& titel)
{
    using namespace last;
    LoescheLastfall();
    Lastfallkopfsatz& k = Lastfallkopf;
    k.LFNr = static_cast<std::int16_t>(n);
    k.LFKennung = "0" + std::to_string(n);
    k.Titel = titel;
    k.GleichlastVorhanden = 1;
    k.gy = -n;
    for (int e = 1; e <= AnzElemente; ++e)
        Elementlasten[e].flaechenlast[2] = -n;
    k.AnzLinienlasten = 1;
    Linienlasten[1] = {};
    Linienlasten[1].y_von = Linienlasten[1].y_nach = 2.0f;
    Linienlasten[1].x_nach = 4.0f;
    Linienlasten[1].py_links = Linienlasten[1].py_rechts = static_cast<float>(-n);
    Linienlastnamen[1] = "Linie " + std::to_string(n);
    k.AnzPunktlasten = 1;
    Punktlasten[1] = {4.0f, 1.0f, static_cast<float>(n), 0.0f};
    Punktlastnamen[1] = "Punkt " + std::to_string(n);
    k.RandlastenVorhanden = 1;
    k.AnzRandlasten = 1;
    Randlasten[1] = {};
    Randlasten[1].Rand = 1;
    Randlasten[1].Abschnitt = static_cast<std::int16_t>(n);
    Randlasten[1].Typ = TypKraefte;
    Randlasten[1].x_Anfang = Randlasten[1].x_Ende = static_cast<float>(n);
    Randlasten[1].rx = Randlasten[1].ry = 1;
    MerkeRandabschnittszustand(Randlasten[1]);
    Randlastnamen[1][n] = "Rand " + std::to_string(n);
}

// Stores the three cases in the position the editor was started on; true
// when every store succeeded.
inline bool SpeichereDreiFaelle()
{
    for (int n = 1; n <= 3; ++n) {
        SetzeFall(n, "Fall " + std::to_string(n));
        if (last::SpeichereLastfall() != 1)
            return false;
    }
    Bytes g;
    CBinaerSchreiber s(g);
    SchreibeSatz(s, Gleichlastsatz{{0.0, -1.0}});
    return SchreibeDateiAtomar(last::Positionspfad(Datei::Gleichlast), g);
}

// A block of the echo or the listing as the tests read them, without the
// editor's reader: its case and its lines, a closing separator line (the one
// in front of the next block) left out.
struct SGelesenerBlock {
    int nummer = 0;
    std::string text;
};

// The blocks of the echo (echo: a line "LF n", n = 1..99, not right after
// TITEL) or of the listing (a line that begins with " Lastfall n : "); the
// lines before the first block are left out.
inline std::vector<SGelesenerBlock> LiesBloecke(const std::string& text, bool echo)
{
    std::vector<SGelesenerBlock> bloecke;
    const std::string striche = " " + std::string(74, '-');
    std::string vorige;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        ende = ende == std::string::npos ? text.size() : ende + 1;
        std::string zeile = text.substr(anfang, ende - anfang);
        while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r'))
            zeile.pop_back();
        // the case number: 1..99 as "%d" writes it, behind "LF " (the whole
        // rest of the line) or " Lastfall " (followed by " : ")
        const std::string kopf = echo ? "LF " : " Lastfall ";
        std::string ziffern;
        if (zeile.starts_with(kopf) && !(echo && vorige == "TITEL")) {
            ziffern = zeile.substr(kopf.size());
            const std::size_t ende = echo ? ziffern.size() : ziffern.find(" : ");
            ziffern = ende == std::string::npos ? std::string() : ziffern.substr(0, ende);
        }
        int n = 0;
        if (ziffern.size() >= 1 && ziffern.size() <= 2 && ziffern[0] != '0' &&
            ziffern.find_first_not_of("0123456789") == std::string::npos)
            n = std::stoi(ziffern);
        if (n > 0)
            bloecke.push_back({n, {}});
        if (!bloecke.empty())
            bloecke.back().text += zeile + "\n";
        // a title that reads TITEL does not make the next line a title
        vorige = echo && vorige == "TITEL" ? std::string() : zeile;
        anfang = ende;
    }
    for (SGelesenerBlock& b : bloecke)
        if (b.text.ends_with(striche + "\n"))
            b.text.resize(b.text.size() - striche.size() - 1);
    return bloecke;
}

// Records of a file whose floating-point fields are not all finite: the
// number of the first such record (1-based), 0 when all are finite.
template <typename Satz>
int ErsterNichtEndlicherSatz(const Bytes& b)
{
    CBinaerLeser l(b);
    for (int i = 1; l.Reicht(Satz::Groesse); ++i) {
        Satz s;
        LeseSatz(l, s);
        if (!SatzEndlich(s))
            return i;
    }
    return 0;
}

// A word of a text that is a number printed from NaN or an infinity.
inline bool TextMitNichtZahl(const std::string& text)
{
    std::string wort;
    for (char c : text + " ") {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            for (char& w : wort)
                w = static_cast<char>(std::tolower(static_cast<unsigned char>(w)));
            if (wort == "nan" || wort == "-nan" || wort == "inf" || wort == "-inf")
                return true;
            wort.clear();
        } else {
            wort += c;
        }
    }
    return false;
}

// The files a store of case n wrote, as its header PL describes them, and
// its blocks in the listing and the echo, with a number that is not finite:
// what is wrong, empty when nothing is.
inline std::string NichtEndlichGespeichert(const std::string& pos, const std::string& endung, int n)
{
    auto datei = [&](const char* name) { return pos + name + "0" + std::to_string(n) + endung; };
    last::Lastfallkopfsatz k;
    if (!last::LeseKopf(Inhalt(datei("PL")), k))
        return "PL fehlt";
    if (!std::isfinite(k.gx) || !std::isfinite(k.gy))
        return "PL: Gleichlast";
    const std::string nr = std::to_string(n);
    const std::vector<std::pair<std::string, int>> listen = {
        {k.AnzPunktlasten > 0 ? datei("SOURCE") : "", ErsterNichtEndlicherSatz<last::Punktlastsatz>(Inhalt(datei("SOURCE")))},
        {k.AnzLinienlasten > 0 ? datei("LLOAD") : "", ErsterNichtEndlicherSatz<last::Linienlastsatz>(Inhalt(datei("LLOAD")))},
        {k.RandlastenVorhanden ? datei("ELOAD") : "", ErsterNichtEndlicherSatz<last::Randlastsatz>(Inhalt(datei("ELOAD")))},
        {pos + "KNOTEN2LF" + nr, ErsterNichtEndlicherSatz<Knotenlastsatz>(Inhalt(pos + "KNOTEN2LF" + nr))},
        {pos + "ELEMENTE2LF" + nr, ErsterNichtEndlicherSatz<Elementlastsatz>(Inhalt(pos + "ELEMENTE2LF" + nr))}};
    for (const auto& [pfad, satz] : listen)
        if (!pfad.empty() && satz > 0)
            return pfad + ": Satz " + std::to_string(satz);
    // the blocks of case n (the others are copied as they stand), without
    // the title and the names, which are the user's words
    std::vector<std::string> worte = {k.Titel};
    for (const char* name : {"SOUTXT", "LLTXT", "ELTXT"}) {
        const Bytes b = Inhalt(datei(name));
        for (std::size_t i = 0; i < b.size() / last::Namensfeld; ++i)
            worte.push_back(last::NamensfeldText(b, i));
    }
    for (const auto& [text, echo] : {std::pair{pos + "D2.TXT", false}, std::pair{pos + "ECHO_L" + endung, true}}) {
        for (const SGelesenerBlock& b : LiesBloecke(Text(text), echo)) {
            if (b.nummer != n)
                continue;
            std::string zahlen = b.text;
            for (const std::string& w : worte) {
                const std::string t = last::EineZeile(echo ? Utf8ZuCp850(w) : Utf8ZuCp1252(w));
                for (std::size_t i; !t.empty() && (i = zahlen.find(t)) != std::string::npos;)
                    zahlen.replace(i, t.size(), " ");
            }
            if (TextMitNichtZahl(zahlen))
                return text;
        }
    }
    return {};
}
