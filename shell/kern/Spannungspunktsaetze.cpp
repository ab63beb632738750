/*
 * Turns the set lists of DIARY and the angles of STRBIB into rows of text for display, and typed
 * angle rows back into bytes. The angles stay in radians in the raw 680-byte image, whose other
 * bytes pass through as they are; degrees occur only in the text rows. An edit runs LeseStrbib,
 * Winkelzeilen, UebernimmWinkel and SchreibeStrbib in that order, and only the last one changes
 * the file, so a refused row leaves the disk as it was.
 */
#include "Spannungspunktsaetze.h"

#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Plattform.h"
#include "Shelleinstellungen.h"
#include "Shellzustand.h"
#include "Textwoerter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zel {

namespace {

const float k_Pi = static_cast<float>(4.0 * std::atan(1.0));

// Nothing is checked here, so satz must be 0..9 already: set 9 gives 9 x 68 + 40 = 652, whose four
// bytes still fit into 680, while set 10 would start at 716. Any welcher other than 1 means the
// second angle.
std::size_t Stelle(int satz, int welcher)
{
    return StrbibSatz * static_cast<std::size_t>(satz) + (welcher == 1 ? 36 : 40);
}

bool SatzImBereich(int v)
{
    return v >= 0 && v <= 9;
}

} // namespace

std::vector<SProtokollzeile> Satzprotokoll(const Lastfallverzeichnis& diary)
{
    std::vector<SProtokollzeile> zeilen;
    const int nLF = std::clamp<int>(diary.AnzLF, 0, Lastfallverzeichnis::MaxLastfaelle);
    const int nS = std::clamp<int>(diary.AnzSaetze, 0, 9);
    for (int i = 1; i <= nLF; ++i) {
        std::vector<int> eingegeben, berechnet;
        for (int k = 1; k <= nS; ++k) {
            const int s = diary.SatzNr[k];
            if (s == 10)
                continue;
            eingegeben.push_back(s);
            // A number outside 0..9 is still listed as entered, but must not index SatzBerechnet.
            if (SatzImBereich(s) && diary.SatzBerechnet[i][s] != 0)
                berechnet.push_back(s);
        }
        zeilen.push_back({std::to_string(diary.LFNr[i]), Zahlenliste(eingegeben), Zahlenliste(berechnet)});
    }
    return zeilen;
}

float StrbibWinkel(const Strbib& s, int satz, int welcher)
{
    float w;
    std::memcpy(&w, s.data() + Stelle(satz, welcher), 4);
    return w;
}

void SetzeStrbibWinkel(Strbib& s, int satz, int welcher, float rad)
{
    std::memcpy(s.data() + Stelle(satz, welcher), &rad, 4);
}

// A typed 360 becomes exactly 2 x k_Pi as a float and passes, because the limit uses the same
// k_Pi.
bool WinkelBrauchbar(float rad)
{
    // NaN fails the comparison
    return std::fabs(rad) <= 2.0F * k_Pi;
}

void PruefeWinkel(Strbib& s)
{
    for (int v = 0; v <= 9; ++v)
        for (int welcher : {1, 2})
            if (!WinkelBrauchbar(StrbibWinkel(s, v, welcher)))
                SetzeStrbibWinkel(s, v, welcher, 0.0F);
}

std::vector<SWinkelzeile> Winkelzeilen(const Lastfallverzeichnis& diary, const Strbib& s, int maxZeilen)
{
    std::vector<SWinkelzeile> zeilen;
    const int nS = std::clamp<int>(diary.AnzSaetze, 0, 9);
    for (int k = 1; k <= nS && static_cast<int>(zeilen.size()) < maxZeilen; ++k) {
        const int v = diary.SatzNr[k];
        if (!SatzImBereich(v))
            continue;
        const float w1 = StrbibWinkel(s, v, 1) / k_Pi * 180.0F;
        float w2 = StrbibWinkel(s, v, 2) / k_Pi * 180.0F;
        // A stored 0 becomes 90.00 in the row; if that row is taken back, UebernimmWinkel stores
        // pi / 2 in its place.
        if (std::fabs(w2) < 0.1F)
            w2 = 90.0F;
        zeilen.push_back({std::to_string(v), FormatiereC("%.2f", static_cast<double>(w1)),
                          FormatiereC("%.2f", static_cast<double>(w2))});
    }
    return zeilen;
}

bool UebernimmWinkel(const std::vector<SWinkelzeile>& zeilen, Strbib& s)
{
    // The rows change a copy, so a refusal in row 3 also drops what rows 1 and 2 had set.
    Strbib neu = s;
    for (const SWinkelzeile& z : zeilen) {
        if (z.satz.empty())
            continue;
        const int v = Atoi(z.satz);
        if (v == 0)
            continue;
        if (!SatzImBereich(v)) {
            Meldung(FormatiereC("Die Satznummer %i liegt nicht zwischen 0 und 9.", v), "Fehler");
            return false;
        }
        if (z.winkel1.empty())
            continue;
        for (int welcher : {1, 2}) {
            const std::string& text = welcher == 1 ? z.winkel1 : z.winkel2;
            if (text.empty())
                continue;
            const double grad = LeseEndlicheZahl(text);
            if (std::fabs(grad) > 360.0) {
                Meldung(FormatiereC("Der Winkel %s des Satzes %i muss zwischen -360 und 360 Grad liegen.",
                                    text.c_str(), v),
                        "Fehler");
                return false;
            }
            SetzeStrbibWinkel(neu, v, welcher, static_cast<float>(grad / 180.0 * k_Pi));
        }
    }
    s = neu;
    return true;
}

std::string StrbibPfad()
{
    return Positionsverzeichnis + "STRBIB" + Positionsendung();
}

std::string DiaryPfad()
{
    return Positionsverzeichnis + Dateiname(Datei::Diary, Positionsendung());
}

bool LeseStrbib(Strbib& s)
{
    Bytes b;
    if (!LeseDatei(StrbibPfad(), b))
        return false;
    // A short file counts as zeros behind its end, a longer one is cut at 680 bytes: with 100
    // bytes set 1, whose angles start at 104, gets 0 for both.
    s.fill(0);
    std::copy_n(b.begin(), std::min(b.size(), s.size()), s.begin());
    PruefeWinkel(s);
    return true;
}

bool SchreibeStrbib(const Strbib& s)
{
    Strbib geprueft = s;
    PruefeWinkel(geprueft);
    return SchreibeDateiAtomar(StrbibPfad(), geprueft.data(), geprueft.size());
}

} // namespace zel
