/*
 * Turns the current load case in the global tables into a text block and keeps the block files on
 * disk up to date. ErsetzeD2Block formats the case with SchreibeD2Block and hands the text to
 * SetzeBlockInDatei. That reads the whole file, cuts it into blocks, exchanges one in memory,
 * writes everything back and then derives the log from the result. The formatting reads global
 * state, so the case to be listed must be the current one. A writer and a reader have to agree on
 * the marker line: D2Marke produces what D2Blocknummer recognises.
 */
#include "Liste.h"

#include "Eingabehilfen.h"
#include "Kodierung.h"
#include "Plattform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace last {

namespace {

const std::string k_Striche(74, '-');

// Converts first and blanks control characters afterwards, so the check sees the bytes that really
// go into the listing.
std::string Cp(const std::string& utf8)
{
    return EineZeile(Utf8ZuCp1252(utf8));
}

} // namespace

std::string EineZeile(std::string text)
{
    // The cast to unsigned matters where char is signed: the umlauts of code page 1252 lie above
    // 0x7F, would compare as negative numbers below 0x20 and be blanked. Each character is
    // replaced one for one, so the length stays the same.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return text;
}

// For n = 12 this gives " Lastfall 12 : ". D2Blocknummer tests this text blank by blank, so a
// change here needs the same change there, or stored blocks are no longer found.
std::string D2Marke(int n)
{
    return FormatiereC("%s%s%d%s", " ", "Lastfall ", n, " : ");
}

// "a\r\nb" gives "a" and "b". A last line without a line end still counts, while a line end at the
// very end of the file adds no empty line; an empty file gives no lines.
std::vector<std::string> Textzeilen(const Bytes& datei)
{
    std::vector<std::string> zeilen;
    std::string z;
    for (std::uint8_t c : datei) {
        if (c == '\n') {
            if (!z.empty() && z.back() == '\r')
                z.pop_back();
            zeilen.push_back(std::move(z));
            // A moved-from string has an unspecified value, so it is emptied explicitly before the
            // next line is collected.
            z.clear();
        } else {
            z.push_back(static_cast<char>(c));
        }
    }
    if (!z.empty()) {
        if (z.back() == '\r')
            z.pop_back();
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// Binary mode keeps the line ends of the text as they are.
bool HaengeAn(const std::string& pfad, const std::string& text)
{
    std::FILE* f = std::fopen(pfad.c_str(), "ab");
    if (!f)
        return false;
    const bool gut = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first in the condition so that the file is closed even after a short write. It
    // also flushes the buffer, so a full disk may show up only here.
    return std::fclose(f) == 0 && gut;
}

// Works through the sections in a fixed order and adds each resultant to summeH and summeV, which
// the last section prints. Sections without loads are left out, but the sums always appear. The
// text is appended to t, so whatever the caller has put there stays in front.
void SchreibeD2Block(std::string& t, std::int16_t n, std::int16_t trenner)
{
    const Lastfallkopfsatz& k = Lastfallkopf;
    if (trenner > 0)
        t += " " + k_Striche + "\n";
    t += D2Marke(n) + Cp(k.Titel) + "\n";
    t += " " + k_Striche + "\n";
    double summeH = 0.0;
    double summeV = 0.0;

    if (k.GleichlastVorhanden == 1) {
        // Load per area times area: g_x = 0.5 kN/m2 on 20 m2 gives H = 10 kN.
        const double h = k.gx * Flaeche[1];
        const double v = k.gy * Flaeche[1];
        t += FormatiereC("%s%s%.2lf%s%.2lf%s%s%.2lf%s%.2lf%s\n", " ", "Eigengewicht: g_x = ", k.gx,
                         " kN/m2 g_y = ", k.gy, " kN/m2", " H = ", h, " kN V = ", v, " kN");
        t += " " + k_Striche + "\n";
        summeH = h;
        summeV = v;
    }

    if (k.RandlastenVorhanden == 1) {
        // Declared outside both loops, so the blank line separates segments across boundaries too
        // and is missing only before the very first one listed.
        bool erster = true;
        for (int i = 1; i <= AnzRaender; ++i) {
            for (int j = 1; j <= AnzAbschnitte[i]; ++j) {
                const Randabschnittszustand& z = Randabschnittszustaende[i][j];
                if (z.Typ <= 0)
                    continue;
                if (!erster)
                    t += " \n";
                erster = false;
                if (AnzRaender < 2)
                    t += FormatiereC("%s%s%d", " ", Cp("Längs Abschnitt ").c_str(), j);
                else
                    t += FormatiereC("%s%s%d%s%d", " ", "Auf Rand ", i, Cp(" längs Abschnitt ").c_str(), j);
                // Indexed by Typ, so the order of the texts must match the type numbers. Entry 0
                // is a placeholder, since segments with Typ <= 0 are skipped above.
                static const char* const k_Typtexte[] = {
                    "", " sind die Verschiebungen vorgeschrieben.",
                    " sind Kräfte (r_x, r_y [kN/m]) vorgeschrieben.", " sind u_x und r_y vorgeschrieben.",
                    " sind r_x und u_y vorgeschrieben."};
                // A type above 4 has no entry in the table; it gets an empty text instead of an
                // access past the end.
                const char* typtext = z.Typ <= 4 ? k_Typtexte[z.Typ] : "";
                t += Cp(typtext) + " (" + Cp(Randlastnamen[i][j]) + ")\n";
                t += " \n";
                t += " Werte am       Anfang        und        am Ende\n";
                t += " \n";
                const double laenge = Randabschnitte[i][j].Laenge;
                // Resultant of a linearly varying load: 2 kN/m at the start and 4 kN/m at the end
                // of a 5 m segment give 3 * 5 = 15 kN. The product is formed for every type, but
                // it is a force only where the component is prescribed as one, which the cases
                // below sort out.
                const double hs = (z.x_Anfang + z.x_Ende) / 2.0 * laenge;
                const double vs = (z.y_Anfang + z.y_Ende) / 2.0 * laenge;
                const bool ux = z.Typ == TypVerschiebungen || z.Typ == TypUxRy;
                const bool uy = z.Typ == TypVerschiebungen || z.Typ == TypRxUy;
                const char* lx = ux ? "          u_x = " : "          r_x = ";
                const char* ly = uy ? "          u_y = " : "          r_y = ";
                // Resultants are printed on the lines of pure force segments alone. With a mixed
                // type the force component still enters the sums further down.
                if (z.Typ == TypKraefte) {
                    t += FormatiereC("%s%s%10.3lf%s%10.3lf%s%.2lf%s\n", " ", lx, static_cast<double>(z.x_Anfang),
                                     "          r_x = ", static_cast<double>(z.x_Ende), "   H = ", hs, " kN");
                    t += FormatiereC("%s%s%10.3lf%s%10.3lf%s%.2lf%s\n", " ", ly, static_cast<double>(z.y_Anfang),
                                     "          r_y = ", static_cast<double>(z.y_Ende), "   V = ", vs, " kN");
                } else {
                    t += FormatiereC("%s%s%10.3lf%s%10.3lf\n", " ", lx, static_cast<double>(z.x_Anfang), lx,
                                     static_cast<double>(z.x_Ende));
                    t += FormatiereC("%s%s%10.3lf%s%10.3lf\n", " ", ly, static_cast<double>(z.y_Anfang), ly,
                                     static_cast<double>(z.y_Ende));
                }
                // Prescribed displacements have no resultant, so each type adds just its force
                // components: both for TypKraefte, the vertical one for TypUxRy, the horizontal
                // one for TypRxUy.
                if (z.Typ == TypKraefte) {
                    summeH += hs;
                    summeV += vs;
                } else if (z.Typ == TypUxRy) {
                    summeV += vs;
                } else if (z.Typ == TypRxUy) {
                    summeH += hs;
                }
            }
        }
    }

    if (k.AnzLinienlasten > 0) {
        t += " \n";
        t += " Linienlasten\n";
        t += " ------------\n";
        t += " " + std::string(46, ' ') + "Wert  \n";
        t += " " + std::string(10, ' ') + Cp("von          nach     Länge    links    rechts") + "\n";
        t += " Nr.  x [m]  y [m]  x [m]  y [m]  [m]     [kN/m]   [kN/m]\n";
        t += " " + k_Striche + "\n";
        for (int i = 1; i <= k.AnzLinienlasten; ++i) {
            const Linienlastsatz& l = Linienlasten[i];
            // The operand is widened before the subtraction, so the difference is formed in
            // double.
            const double dx = static_cast<double>(l.x_nach) - l.x_von;
            const double dy = static_cast<double>(l.y_nach) - l.y_von;
            const double laenge = std::sqrt(dx * dx + dy * dy);
            // The load counts per metre of the line's own length, not of its projection. From (0,
            // 0) to (3, 4) the length is 5 m, so a p_x of 1 kN/m on the left and 2 kN/m on the
            // right gives H = 7.5 kN.
            const double h = laenge * (static_cast<double>(l.px_links) + l.px_rechts) / 2.0;
            const double v = laenge * (static_cast<double>(l.py_links) + l.py_rechts) / 2.0;
            t += FormatiereC("%s%*d%c%6.2lf%c%6.2lf%c%6.2lf%c%6.2lf%c%6.2lf", " ", 2, i, ' ',
                             static_cast<double>(l.x_von), ' ', static_cast<double>(l.y_von), ' ',
                             static_cast<double>(l.x_nach), ' ', static_cast<double>(l.y_nach), ' ', laenge);
            t += FormatiereC("%s%7.2lf%s%7.2lf%s%.2lf%s\n", " p_x: ", static_cast<double>(l.px_links), "  ",
                             static_cast<double>(l.px_rechts), "  H = ", h, " kN");
            t += FormatiereC("%s%s%7.2lf%s%7.2lf%s%.2lf%s\n", " ", "                                      p_y: ",
                             static_cast<double>(l.py_links), "  ", static_cast<double>(l.py_rechts), "  V = ", v,
                             " kN");
            summeH += h;
            summeV += v;
        }
        t += " \n";
    }

    if (k.AnzPunktlasten > 0) {
        t += " \n";
        t += Cp(" Einzelkräfte") + "\n";
        t += " ------------\n";
        t += " " + std::string(14, ' ') + "Koordinaten            Komponenten\n";
        t += " Nr.        x [m]       y [m]       P_x [kN]     P_y [kN]\n";
        t += " " + k_Striche + "\n";
        for (int i = 1; i <= k.AnzPunktlasten; ++i) {
            const Punktlastsatz& p = Punktlasten[i];
            // A force without a name fits on one line. A named one takes two, number and name
            // first and the values below, so a long name cannot shift the columns.
            if (Punktlastnamen[i].empty()) {
                t += FormatiereC("%s%*d%s%11.2lf%c%11.2lf%c%11.2lf%c%11.2lf\n", " ", 2, i, "  ",
                                 static_cast<double>(p.x), ' ', static_cast<double>(p.y), ' ',
                                 static_cast<double>(p.Px), ' ', static_cast<double>(p.Py));
            } else {
                t += FormatiereC("%s%2i %s\n", " ", i, Cp(Punktlastnamen[i]).c_str());
                t += FormatiereC("%s%s%11.2lf%c%11.2lf%c%11.2lf%c%11.2lf\n", " ", "    ", static_cast<double>(p.x),
                                 ' ', static_cast<double>(p.y), ' ', static_cast<double>(p.Px), ' ',
                                 static_cast<double>(p.Py));
            }
            // The components are added with their signs, so opposite forces cancel in the sums.
            summeH += p.Px;
            summeV += p.Py;
        }
    }

    if (AnzPunktlager > 0) {
        // Adds absolute values, so that movements of +5 and -5 mm do not cancel and hide the
        // section. The section is left out when no support moves; once one does, all supports are
        // listed, including those at rest.
        double bewegung = 0.0;
        for (int i = 1; i <= AnzPunktlager; ++i)
            bewegung += std::fabs(Punktlagerbewegungen[i].wert[1]) + std::fabs(Punktlagerbewegungen[i].wert[2]);
        if (bewegung > 0.0) {
            t += " \n";
            t += " Punktlager\n";
            t += " ------------\n";
            t += " " + std::string(14, ' ') + "Koordinaten               Bewegungen\n";
            t += " Nr.        x [m]       y [m]       u [mm]         v [mm]\n";
            t += " " + k_Striche + "\n";
            for (int i = 1; i <= AnzPunktlager; ++i) {
                const double x = Punktlagertabelle[i].x;
                const double y = Punktlagertabelle[i].y;
                // The factor 1000 turns metres into the millimetres of the column heading: 0.005
                // is printed as 5.00. Support movements add nothing to the sums of H and V.
                const double u = 1000.0 * Punktlagerbewegungen[i].wert[1];
                const double v = 1000.0 * Punktlagerbewegungen[i].wert[2];
                if (Punktlagernamen[i].empty()) {
                    t += FormatiereC("%s%2d%s%11.2lf%c%11.2lf%c%11.2lf      %11.2lf\n", " ", i, "  ", x, ' ', y,
                                     ' ', u, v);
                } else {
                    t += FormatiereC("%s%2i %s\n", " ", i, Cp(Punktlagernamen[i]).c_str());
                    t += FormatiereC("%s%s%11.2lf%c%11.2lf%c%11.2lf%c%11.2lf\n", " ", "    ", x, ' ', y, ' ', u,
                                     ' ', v);
                }
            }
        }
    }

    t += " \n";
    t += " Summe der Belastung\n";
    t += " \n";
    t += FormatiereC("%s%s%.2lf%s%.2lf%s\n", " ", "    Summe H = ", summeH, " kN   Summe V = ", summeV, " kN");
    t += " \n";
    t += " \n";
}

// Cases 1 and 3 give the three values 2, 1, 3. The count must fit an int16; block numbers of 1 to
// 99 without duplicates, as SetzeBlock leaves them, stay far below that limit.
bool SchreibeBlocklog(Datei log, const std::vector<std::int16_t>& nummern)
{
    Bytes b;
    CBinaerSchreiber s(b);
    s.I16(static_cast<std::int16_t>(nummern.size()));
    for (std::int16_t n : nummern)
        s.I16(n);
    const std::string pfad = Positionspfad(log);
    return SchreibeOderMelde(pfad, b);
}

// Joins the texts without adding anything, because each already carries its line ends. After
// ZerlegeBlockdatei these are plain LF, so a file with CR LF is written back with LF, and a last
// line without a line end gains one.
std::string SBlockdatei::Text() const
{
    std::string t = vorspann;
    for (const SFallblock& b : bloecke)
        t += b.text;
    return t;
}

std::vector<std::int16_t> SBlockdatei::Nummern() const
{
    std::vector<std::int16_t> n;
    for (const SFallblock& b : bloecke)
        n.push_back(b.nummer);
    return n;
}

// Rebuilds the list in one pass over the old blocks. With blocks 3, 5, 3 and n = 5, the first 3 is
// kept, 5 is replaced in its place and the second 3 is dropped. If n is not found and nothing is
// to be removed, the new block goes to the end.
void SBlockdatei::SetzeBlock(std::int16_t n, const std::string& neu, const std::string& angehaengt, bool entfernen)
{
    std::vector<SFallblock> alt;
    alt.swap(bloecke);
    bool gesetzt = false;
    for (SFallblock& b : alt) {
        // Compares with the blocks already taken over, not with the old list, so the first block
        // of a case passes and later ones do not.
        const bool schonDa = std::any_of(bloecke.begin(), bloecke.end(),
                                         [&](const SFallblock& x) { return x.nummer == b.nummer; });
        if (b.nummer == n) {
            if (!gesetzt && !entfernen)
                bloecke.push_back({n, neu});
            // Set on removal as well. It makes further blocks of n disappear and keeps the step
            // after the loop from appending one.
            gesetzt = true;
        } else if (!schonDa) {
            bloecke.push_back(std::move(b));
        }
    }
    if (!gesetzt && !entfernen)
        bloecke.push_back({n, angehaengt});
}

int Fallnummer(const std::string& ziffern)
{
    // "1".."99" as written by "%d": no sign, no leading zero
    if (ziffern.empty() || ziffern.size() > 2 || ziffern[0] == '0' ||
        ziffern.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    // At most two digits reach this point, so stoi can neither throw nor overflow. "7" gives 7,
    // while "07", "0" and "100" have already returned 0.
    return std::stoi(ziffern);
}

// In " Lastfall 12 : Dach" the number starts after the ten characters of the prefix and ends at
// the next blank, from where " : " must follow. A title that merely resembles a marker fails one
// of these tests, or the one in Fallnummer.
int D2Blocknummer(const std::string& zeile)
{
    static const std::string kopf = " Lastfall ";
    if (!zeile.starts_with(kopf))
        return 0;
    const std::size_t ende = zeile.find(' ', kopf.size());
    if (ende == std::string::npos || zeile.compare(ende, 3, " : ") != 0)
        return 0;
    return Fallnummer(zeile.substr(kopf.size(), ende - kopf.size()));
}

SBlockdatei ZerlegeBlockdatei(const std::vector<std::string>& zeilen, int (*blocknummer)(const std::string&),
                              const char* datenzeileNach)
{
    SBlockdatei d;
    // Points to the text being filled: the lines before the first block at first, then the newest
    // block. Appending a block may move the vector's elements, so the pointer has to be set anew
    // after every push_back.
    std::string* ziel = &d.vorspann;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (const int n = blocknummer(zeilen[i]); n > 0) {
            d.bloecke.push_back({static_cast<std::int16_t>(n), {}});
            ziel = &d.bloecke.back().text;
        }
        *ziel += zeilen[i] + "\n";
        // the line after this one is data, whatever it reads
        if (datenzeileNach && zeilen[i] == datenzeileNach && i + 1 < zeilen.size())
            *ziel += zeilen[++i] + "\n";
    }
    return d;
}

// The listing has no line followed by raw data, hence nullptr. This reader leaves abgeschnitten at
// 0, so no message about a cut block arises for D2.TXT.
SBlockdatei ZerlegeD2(const Bytes& datei)
{
    return ZerlegeBlockdatei(Textzeilen(datei), D2Blocknummer, nullptr);
}

void MeldeAbgeschnittenenBlock(const std::string& pfad, const SBlockdatei& d, bool ausser)
{
    if (d.abgeschnitten <= 0 || ausser)
        return;
    Meldung(FormatiereC("Die Datei %s ist beschädigt: sie endet mitten im Block des Lastfalls %d. Dieser Block "
                        "wird entfernt; die gespeicherten Lasten des Lastfalls %d bleiben erhalten.",
                        pfad.c_str(), d.abgeschnitten, d.abgeschnitten),
            "Dateifehler");
}

bool SetzeBlockInDatei(const std::string& pfad, Datei log, const char* lesefehler,
                       SBlockdatei (*zerlege)(const Bytes&), const std::string& leer, std::int16_t n,
                       const std::string& neu, const std::string& angehaengt, bool entfernen)
{
    Bytes b;
    const bool vorhanden = DateiVorhanden(pfad);
    // Removing from a missing file counts as success and does not create the file.
    if (!vorhanden && entfernen)
        return true;
    if (vorhanden && !LeseDatei(pfad, b)) {
        Meldung(lesefehler, "Fehler");
        return false;
    }
    // For a missing file b is still empty, so the reader runs on no bytes and leer then supplies
    // the opening lines.
    SBlockdatei d = zerlege(b);
    if (!vorhanden)
        d.vorspann = leer;
    d.SetzeBlock(n, neu, angehaengt, entfernen);
    // The file is written before the message and the log. If writing fails, neither follows, and
    // the log still describes the file as it stands.
    if (!SchreibeOderMelde(pfad, d.Text()))
        return false;
    MeldeAbgeschnittenenBlock(pfad, d, d.abgeschnitten == n);
    // The result is not passed on: the block file is already stored, and the log is never read to
    // find a block.
    SchreibeBlocklog(log, d.Nummern());
    return true;
}

// For a removal the block is not formatted, so the current case may be a different one from n. For
// a store the contents come from the current tables and n supplies just the number in the marker.
bool ErsetzeD2Block(std::int16_t n, bool entfernen)
{
    std::string neu;
    if (!entfernen)
        SchreibeD2Block(neu, n, 0);
    // appended at the end, the block begins with its separator line
    const std::string angehaengt = " " + k_Striche + "\n" + neu;
    // Inside the file the new text replaces a block that starts at its marker, so neu goes without
    // the separator line. Only a block added at the end uses angehaengt with that line in front.
    return SetzeBlockInDatei(Positionspfad(Datei::D2Txt), Datei::D2logw,
                             "Fehler beim Öffnen der Dateien D2 und D2NEUD2 in LSTORE", ZerlegeD2, {}, n, neu,
                             angehaengt, entfernen);
}

} // namespace last
