#pragma once
// Checks of the files a run has written, for the tests of whole runs and the
// mutation run: every record of the result files and of ASTUFEN whole and
// finite, and no "nan" or "inf" in a report (Ausgabe<k>.txt, OUTPUTFEM.txt,
// OUTPUTNONLINEAR.txt). Each check returns an empty text when the files hold,
// otherwise what is wrong.

#include "Adaptionssaetze.h"
#include "Auswertung.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "IrrKnoten.h"
#include "Linear.h"
#include "Tabellen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace laufdateien {

// The records of a file of the directory; a missing file is an error only
// when noetig.
template <typename Satz, std::size_t satzgroesse = Satz::Groesse>
std::string PruefeSaetze(const std::string& verzeichnis, const std::string& name, bool noetig = true)
{
    Bytes b;
    if (!LeseDatei(verzeichnis + name, b))
        return noetig ? name + " fehlt" : std::string();
    if (b.size() % satzgroesse != 0)
        return name + " hat keine ganze Zahl von Sätzen";
    CBinaerLeser l(b);
    while (l.Reicht(satzgroesse)) {
        Satz satz;
        LeseSatz(l, satz);
        if (!SatzEndlich(satz))
            return name + " enthält eine ungültige Zahl";
    }
    return {};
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

// A text file of the directory: printf writes a number that is not finite
// as a whole word "nan", "-nan", "inf" or "-inf" (or in capitals).
inline std::string PruefeText(const std::string& verzeichnis, const std::string& name, bool noetig = false)
{
    Bytes b;
    if (!LeseDatei(verzeichnis + name, b))
        return noetig ? name + " fehlt" : std::string();
    std::string wort;
    auto ungueltig = [&] {
        std::string w = wort;
        if (!w.empty() && (w[0] == '-' || w[0] == '+'))
            w.erase(0, 1);
        std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::tolower(c); });
        return w == "nan" || w == "inf" || w == "infinity";
    };
    for (std::uint8_t c : b) {
        if (c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '|') {
            if (ungueltig())
                return name + " enthält " + wort;
            wort.clear();
        } else {
            wort.push_back(static_cast<char>(c));
        }
    }
    return ungueltig() ? name + " enthält " + wort : std::string();
}

// The result files of load case 1; noetig: they must all be there (after a
// successful run).
inline std::string PruefeErgebnisse(const std::string& v, bool noetig = true)
{
    auto n = [](Datei d) { return Dateiname(d, 1); };
    const std::string fehler[] = {
        PruefeSaetze<Elementsatz>(v, n(Datei::Elemente1), noetig),
        PruefeSaetze<Lastsummen>(v, n(Datei::SummeLF), noetig),
        PruefeSaetze<Federsatz>(v, n(Datei::Federn), noetig),
        PruefeSaetze<Knotenlastsatz>(v, n(Datei::Knoten2LF), noetig),
        PruefeSaetze<Knotenergebnissatz>(v, n(Datei::Knoten3LF), noetig),
        PruefeSaetze<Elementspannungssatz>(v, n(Datei::Elemente3LF), noetig),
        PruefeSaetze<Infoblock>(v, n(Datei::Info), noetig),
        PruefeSaetze<Kantensatz>(v, n(Datei::Innenkanten1), noetig),
        PruefeSaetze<Kantenlastsatz>(v, n(Datei::Innenkanten2LF), noetig),
        PruefeSaetze<Kantensprungsatz>(v, n(Datei::Innenkanten4LF), noetig),
        PruefeSaetze<IrrKantensatz>(v, n(Datei::IrrKanten), noetig),
        PruefeSaetze<IrrKanten2satz>(v, n(Datei::IrrKanten2), noetig),
        PruefeSaetze<Kantensatz>(v, n(Datei::Aussenkanten1), noetig),
        PruefeSaetze<Kantenlastsatz>(v, n(Datei::Aussenkanten2LF), noetig),
        PruefeSaetze<Kantensprungsatz>(v, n(Datei::Aussenkanten4LF), noetig),
        PruefeSaetze<SDouble>(v, n(Datei::Knoten4LF), noetig),
        PruefeSaetze<Elementresiduensatz>(v, n(Datei::Elemente4LF), noetig),
        PruefeSaetze<IrrKantenblock>(v, n(Datei::IrrKantenBin), false),
        PruefeText(v, n(Datei::OutputFem), noetig),
    };
    for (const std::string& f : fehler)
        if (!f.empty())
            return f;
    return {};
}

// The files of a run that hold its estimates and logs, where they are
// there: ASTUFEN, the reports of the levels and the log of a nonlinear run.
inline std::string PruefeBerichte(const std::string& v)
{
    if (std::string f = PruefeSaetze<Stufensatz, Stufensatz::Satzgroesse>(v, Dateiname(Datei::Astufen), false); !f.empty())
        return f;
    if (std::string f = PruefeText(v, Dateiname(Datei::OutputNonlinear)); !f.empty())
        return f;
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(v, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("Ausgabe", 0) == 0)
            if (std::string f = PruefeText(v, name); !f.empty())
                return f;
    }
    return {};
}

// Every file a run may have written, where it is there: the result files
// and the reports.
inline std::string PruefeLaufdateien(const std::string& v)
{
    if (std::string f = PruefeErgebnisse(v, false); !f.empty())
        return f;
    return PruefeBerichte(v);
}

} // namespace laufdateien
