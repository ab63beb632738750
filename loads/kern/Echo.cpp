/*
 * Turns the load case in memory into a block of code page 850 text and keeps that block in the
 * echo file. SchreibeEcho lets MerkeBlock tell whether the case already has a block and which case
 * follows it; a known block is exchanged by ErsetzeEchoBlock, a new one is appended. The block is
 * built from the global tables, so these must hold case n at the time of the call.
 */
#include "Echo.h"

#include "Eingabehilfen.h"
#include "Kodierung.h"
#include "Liste.h"
#include "Plattform.h"

namespace last {

namespace {

std::string Oem(const std::string& utf8)
{
    return Utf8ZuCp850(utf8);
}

// Pads to eight characters, 2.5 becoming three blanks and 2.500; a longer number widens the field
// and is not cut.
std::string Wert(double w)
{
    return FormatiereC("%8.3lf", w);
}

std::string Werte(std::initializer_list<double> w)
{
    std::string t;
    for (double x : w) {
        if (!t.empty())
            t += ' ';
        t += Wert(x);
    }
    return t + "\n";
}

std::string Echopfad()
{
    return PositionspfadMitEndung(Datei::EchoL);
}

} // namespace

std::string EchoKopfzeile()
{
    return Oem("LASTFÄLLE");
}

void SchreibeLastfallblock(std::string& t, std::int16_t n)
{
    const Lastfallkopfsatz& k = Lastfallkopf;
    t += FormatiereC("LF %i\n", n);
    // The point loads are counted first, although their list comes after the line loads.
    t += FormatiereC("%i %i\n", k.AnzPunktlasten, k.AnzLinienlasten);
    t += "TITEL\n";
    t += Oem(k.Titel) + "\n";
    if (k.GleichlastVorhanden == 1) {
        t += "GLEICHLAST\n";
        t += Werte({k.gx, k.gy});
    }
    if (k.AnzLinienlasten > 0) {
        t += "LINIENLASTEN\n";
        for (int i = 1; i <= k.AnzLinienlasten; ++i) {
            const Linienlastsatz& l = Linienlasten[i];
            t += FormatiereC("%i %s\n", i, Oem(Linienlastnamen[i]).c_str());
            t += Werte({l.x_von, l.y_von, l.x_nach, l.y_nach, l.px_links, l.py_links, l.px_rechts, l.py_rechts});
        }
    }
    if (k.AnzPunktlasten > 0) {
        t += "PUNKTLASTEN\n";
        for (int i = 1; i <= k.AnzPunktlasten; ++i) {
            const Punktlastsatz& p = Punktlasten[i];
            t += FormatiereC("%i %s\n", i, Oem(Punktlastnamen[i]).c_str());
            t += Werte({p.x, p.y, p.Px, p.Py});
        }
    }
    if (k.RandlastenVorhanden == 1) {
        t += "RANDLASTEN\n";
        t += FormatiereC("%i\n", k.AnzRandlasten);
        // Two passes over the same list: first kinds and names, then the coordinates. The second
        // pass carries no numbers, so its lines belong to the first only by their order.
        for (int i = 1; i <= k.AnzRandlasten; ++i) {
            const Randlastsatz& r = Randlasten[i];
            t += FormatiereC("%i %i %i %s\n", r.Rand, r.Abschnitt, r.Typ,
                             Oem(Randlastnamen[r.Rand][r.Abschnitt]).c_str());
        }
        for (int i = 1; i <= k.AnzRandlasten; ++i) {
            const Randlastsatz& r = Randlasten[i];
            // Geometry and state are stored per boundary and segment, so the load's own index must
            // not be used here.
            const Randabschnittssatz& a = Randabschnitte[r.Rand][r.Abschnitt];
            const Randabschnittszustand& z = Randabschnittszustaende[r.Rand][r.Abschnitt];
            t += Werte({a.x1, a.y1, a.x2, a.y2, z.x_Anfang, z.x_Ende, z.y_Anfang, z.y_Ende});
        }
    }
    // The number of supports is a global and not part of the case header; the section can appear
    // in a case without loads.
    if (AnzPunktlager > 0) {
        t += "PUNKTLAGER\n";
        for (int i = 1; i <= AnzPunktlager; ++i) {
            t += FormatiereC("%i %s\n", i, Oem(Punktlagernamen[i]).c_str());
            t += Werte({Punktlagertabelle[i].x, Punktlagertabelle[i].y, Punktlagerbewegungen[i].wert[1],
                        Punktlagerbewegungen[i].wert[2]});
        }
    }
}

int SucheEchoblock(const std::vector<std::string>& zeilen, int n, std::size_t ab)
{
    const std::string start = "LF " + std::to_string(n);
    for (std::size_t i = ab; i < zeilen.size(); ++i) {
        if (zeilen[i] == "TITEL") {
            // Together with the loop's own step this passes over the title, so a case titled "LF
            // 2" is not taken for the start of block 2.
            ++i;
            continue;
        }
        // The whole line is compared: "LF 1" does not match "LF 12".
        if (zeilen[i] == start)
            return static_cast<int>(i);
    }
    return -1;
}

bool ErsetzeEchoBlock(std::int16_t n, std::int16_t nachfolger, bool entfernen)
{
    const std::string pfad = Echopfad();
    Bytes b;
    const bool vorhanden = LeseDatei(pfad, b);
    const std::vector<std::string> zeilen = Textzeilen(b);
    const int anfang = SucheEchoblock(zeilen, n);
    std::string neu;
    if (anfang < 0) {
        // Nothing to drop counts as success, and the file is left untouched.
        if (entfernen)
            return true;
        neu = vorhanden ? Zeilentext(zeilen) : EchoKopfzeile() + "\n";
        SchreibeLastfallblock(neu, n);
    } else {
        // These lines come from the file and are already in code page 850, so they are copied
        // without conversion.
        for (int i = 0; i < anfang; ++i)
            neu += zeilen[static_cast<std::size_t>(i)] + "\n";
        if (!entfernen)
            SchreibeLastfallblock(neu, n);
        // With successor 0 the block is the last one and nothing is copied after it. Otherwise the
        // old block is skipped up to the successor, which is searched only behind its first line.
        if (nachfolger > 0) {
            const int folge = SucheEchoblock(zeilen, nachfolger, static_cast<std::size_t>(anfang) + 1);
            if (folge >= 0)
                for (std::size_t i = static_cast<std::size_t>(folge); i < zeilen.size(); ++i)
                    neu += zeilen[i] + "\n";
        }
    }
    return SchreibeOderMelde(pfad, neu);
}

void SchreibeEcho(std::int16_t n)
{
    bool gefunden = false;
    std::int16_t nachfolger = 0;
    MerkeBlock(Datei::D2log, n, gefunden, nachfolger);
    if (gefunden) {
        ErsetzeEchoBlock(n, nachfolger, false);
        return;
    }
    const std::string pfad = Echopfad();
    std::string text;
    // The header line goes only into a new file, in the same write as the first block.
    if (!DateiVorhanden(pfad))
        text = EchoKopfzeile() + "\n";
    SchreibeLastfallblock(text, n);
    if (!HaengeAn(pfad, text))
        MeldeAnlegefehler(pfad);
}

} // namespace last
