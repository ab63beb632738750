/*
 * Lays out result listings and plain text files as finished pages, draws them, and carries the
 * page numbering from one printout to the next through PAGENR. Druckflaeche gives the page in
 * pixels, BaueErgebnisdruck or BaueTextdateidruck fills pages through FuelleSeiten, and
 * ZeichneDruckseite draws each one. Measuring and drawing need the same font and surface metrics,
 * or the page breaks no longer fit. SchliesseErgebnisdruckAb writes the new numbering and belongs
 * after the printing.
 */
#include "Textdruck.h"

#include "BinaerIO.h"
#include "Eingabehilfen.h"
#include "Kodierung.h"
#include "Shellzustand.h"
#include "Uhr.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zel {

namespace {

std::string Pagenrpfad()
{
    return Positionsverzeichnis + "PAGENR";
}

} // namespace

Seitennumerierung LesePagenr()
{
    Seitennumerierung n;
    Bytes b;
    // Four 16-bit values make 8 bytes; a shorter file is ignored as a whole, so page and sheet
    // start at 1, without a date.
    if (Positionsverzeichnis.empty() || !LeseDatei(Pagenrpfad(), b) || b.size() < 8)
        return n;
    CBinaerLeser l(b);
    n.Seite = l.I16();
    n.Blatt = l.I16();
    n.Stil = l.I16();
    n.Datum = l.I16();
    return n;
}

bool SchreibePagenr(const Seitennumerierung& n)
{
    Bytes b;
    CBinaerSchreiber s(b);
    s.I16(n.Seite);
    s.I16(n.Blatt);
    s.I16(n.Stil);
    s.I16(n.Datum);
    return !Positionsverzeichnis.empty() && SchreibeDateiAtomar(Pagenrpfad(), b);
}

std::string Numerierungstext(const Seitennumerierung& n)
{
    switch (n.Stil) {
    case 1: return FormatiereC("Blatt %i\n", n.Blatt);
    case 2: return FormatiereC("Blatt %i  Seite %i\n", n.Blatt, n.Seite);
    case 3: return FormatiereC("Blatt %i  Seite\n", n.Blatt);
    case 4: return FormatiereC("Seite %i  Blatt\n", n.Seite);
    default: return FormatiereC("Seite %i\n", n.Seite);
    }
}

std::string Titelzeile(const std::string& name, const std::string& datum, const std::string& numerierung)
{
    std::string t = " Position " + name;
    if (!datum.empty())
        t += "  " + datum;
    // For "Seite 12" with its line end L is 9: the title is filled to 64 and the line has 72
    // characters before its line end, as wide as Strichzeile. A longer title is not cut; the
    // numbering then follows it directly.
    const int l = std::min<int>(static_cast<int>(numerierung.size()), 40);
    if (static_cast<int>(t.size()) < 73 - l)
        t.resize(static_cast<std::size_t>(73 - l), ' ');
    return t + numerierung;
}

std::string Strichzeile()
{
    return " " + std::string(71, '-') + "\n";
}

std::string HeutigesDatum()
{
    const SOrtszeit t = Uhr().Ortszeit();
    return FormatiereC("%02d.%02d.%04d", t.tag, t.monat, t.jahr);
}

std::string Listingdatei(int n)
{
    const std::string p = Positionsverzeichnis + "D" + std::to_string(n);
    if (DateiVorhanden(p + ".TXT"))
        return p + ".TXT";
    return DateiVorhanden(p) ? p : std::string();
}

int Schrifthoehe(const CZeichenflaeche& dc, int punkte)
{
    const int lpy = dc.Geraetewert(Geraetekennung::LogpixelsY);
    // any size DRUCKER1.INI may hold stays within an int
    const double h = std::clamp(static_cast<double>(punkte) * lpy / 72.0, -2147483647.0, 2147483647.0);
    // The limits are symmetric, so the negation cannot overflow; 10 points at 600 pixels per inch
    // give 83.33 and so -83.
    return -static_cast<int>(std::lround(h));
}

SDruckflaeche Druckflaeche(const CZeichenflaeche& dc, const Textdruckeinstellung& e)
{
    const int hres = dc.Geraetewert(Geraetekennung::Horzres);
    const int vres = dc.Geraetewert(Geraetekennung::Vertres);
    const int hmm = std::max(1, dc.Geraetewert(Geraetekennung::Horzsize));
    const int vmm = std::max(1, dc.Geraetewert(Geraetekennung::Vertsize));
    // Whole pixels per millimetre are rounded before the margin is multiplied: 4960 pixels over
    // 210 mm give 24, so 20 mm become 480 pixels.
    const int proMmX = static_cast<int>(std::lround(static_cast<double>(hres) / hmm));
    const int proMmY = static_cast<int>(std::lround(static_cast<double>(vres) / vmm));
    long long links = Atoi(e.LinkerRand);
    long long oben = Atoi(e.ObererRand);
    if (links == 0)
        links = 1;
    if (oben == 0)
        oben = 1;
    // any margin DRUCKER1.INI may hold: the pixels kept far inside an int,
    // so that the page's sums cannot overflow (such a margin lies far
    // beyond any page)
    auto pixel = [](long long rand, int proMm) {
        constexpr long long grenze = 1LL << 29;
        return static_cast<int>(std::clamp(rand * proMm, -grenze, grenze));
    };
    return {pixel(links, proMmX), pixel(oben, proMmY), hres, vres};
}

std::vector<SDruckseite> FuelleSeiten(const CZeichenflaeche& dc, const SDruckflaeche& f,
                                      const std::vector<std::string>& kopf,
                                      const std::function<std::string(int)>& anfang,
                                      const std::vector<std::string>& zeilen)
{
    std::vector<SDruckseite> seiten;
    int y = f.oben;
    for (const std::string& k : kopf)
        y += dc.UmbruchtextHoehe({f.links, y, f.rechts, f.unten}, k.empty() ? std::string(" ") : k);
    std::size_t i = 0;
    // The body runs at least once, so an empty listing still gets a page with its title. Each pass
    // takes at least one line while lines remain, so the loop ends even when the header fills the
    // page.
    do {
        SDruckseite s;
        s.kopf = kopf;
        s.text = anfang(static_cast<int>(seiten.size()));
        while (i < zeilen.size()) {
            s.text += zeilen[i++] + "\n";
            // With the text starting at 100 and the bottom at 1000, a height of 880 goes on; if
            // the next line makes it 910, that line stays and the page is closed.
            if (y + dc.UmbruchtextHoehe({f.links, y, f.rechts, f.unten}, s.text) >= f.unten)
                break;
        }
        seiten.push_back(std::move(s));
    } while (i < zeilen.size());
    return seiten;
}

void ZeichneDruckseite(CZeichenflaeche& dc, const SDruckflaeche& f, const SDruckseite& s)
{
    // The rectangles and the blank for an empty header line must match FuelleSeiten, otherwise the
    // text starts at another height than was measured.
    int y = f.oben;
    for (const std::string& k : s.kopf)
        y += dc.UmbruchtextAusgabe({f.links, y, f.rechts, f.unten}, k.empty() ? std::string(" ") : k);
    dc.UmbruchtextAusgabe({f.links, y, f.rechts, f.unten}, s.text);
}

bool LeseTextzeilen(const std::string& pfad, std::vector<std::string>& zeilen)
{
    return !pfad.empty() && LeseZeilendatei(pfad, zeilen);
}

SErgebnisdruck BaueErgebnisdruck(const CZeichenflaeche& dc, const SDruckflaeche& f,
                                 const std::vector<int>& nummern)
{
    SErgebnisdruck d;
    const Kopfzeilen k = LeseKopfzeilen();
    std::vector<std::string> kopf;
    if (k.Anzahl > 0)
        kopf.push_back(" " + k.Zeile1);
    if (k.Anzahl > 1)
        kopf.push_back(" " + k.Zeile2);
    Seitennumerierung n = LesePagenr();
    const std::string datum = n.Datum == 1 ? HeutigesDatum() : std::string();
    for (int nummer : nummern) {
        std::vector<std::string> roh;
        if (!LeseTextzeilen(Listingdatei(nummer), roh)) {
            d.vollstaendig = false;
            break;
        }
        std::vector<std::string> zeilen;
        for (std::size_t i = 0; i < roh.size(); ++i) {
            // listing 1 without the date: its date line and the next one left out
            if (nummer == 1 && n.Datum != 1) {
                const std::size_t a = roh[i].find_first_not_of(" \t");
                if (a != std::string::npos && roh[i].compare(a, 6, "Datum:") == 0) {
                    // Together with the loop's own step this passes over two lines; if the date
                    // line is the last one, i ends beyond the size and the loop stops.
                    ++i;
                    continue;
                }
            }
            zeilen.push_back(Cp1252ZuUtf8(roh[i]));
        }
        // anfang counts up on each call, so FuelleSeiten has to call it once per page and in
        // order. Starting at 5, three pages are numbered 5, 6, 7 and leave 8 for the next listing.
        Seitennumerierung laufend = n;
        auto anfang = [&](int) {
            const std::string t = Titelzeile(PositionName, datum, Numerierungstext(laufend)) + Strichzeile();
            ++laufend.Seite;
            ++laufend.Blatt;
            return t;
        };
        auto seiten = FuelleSeiten(dc, f, kopf, anfang, zeilen);
        n = laufend;
        for (auto& s : seiten)
            d.seiten.push_back(std::move(s));
    }
    d.nach = n;
    return d;
}

void SchliesseErgebnisdruckAb(const SErgebnisdruck& d)
{
    // After a broken-off printout PAGENR keeps its old numbers, so a repeat starts with the same
    // page.
    if (!d.vollstaendig)
        return;
    Seitennumerierung n = d.nach;
    ++n.Seite;
    ++n.Blatt;
    SchreibePagenr(n);
}

std::vector<SDruckseite> BaueTextdateidruck(const CZeichenflaeche& dc, const SDruckflaeche& f,
                                            const std::vector<std::string>& zeilen)
{
    std::vector<std::string> text;
    for (const std::string& z : zeilen)
        text.push_back(Cp850ZuUtf8(z));
    return FuelleSeiten(dc, f, {}, [](int) { return std::string(); }, text);
}

bool DruckeInDatei(const std::vector<int>& nummern, const std::string& datei)
{
    if (datei.empty())
        return false;
    const std::string ziel = datei[0] == '/' ? datei : Programmverzeichnis + datei;
    std::string aus;
    for (int n : nummern) {
        std::vector<std::string> zeilen;
        if (!LeseTextzeilen(Listingdatei(n), zeilen))
            break;
        // The lines are copied as read, without conversion, page titles or the removal of the date
        // line. If the first listing is missing, an empty file is written and the result can still
        // be true.
        for (const std::string& z : zeilen)
            aus += z + "\n";
        aus += "\n";
    }
    return SchreibeDateiAtomar(ziel, aus);
}

} // namespace zel
