#pragma once
// Common pieces of the tests of whole runs: a status display that records
// the texts and calls a hook on each, and a fixture that reads the files of
// a position and the fields of their records.

#include "Adaptivumgebung.h"
#include "Aufzeichnung.h"
#include "BinaerIO.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

// Records the status texts and calls a function on each, so that a test can
// act between the steps of a run (the right status names each new level
// before it is solved; the success text of a solve comes right before the
// adaptive step reads its results).
class CStatusMitHaken : public CAufzeichnendeStatusanzeige {
public:
    void SetzeStatus(const std::string& text) override
    {
        CAufzeichnendeStatusanzeige::SetzeStatus(text);
        if (beiStatus)
            beiStatus(text);
    }
    void SetzeRechtenStatus(const std::string& text) override
    {
        CAufzeichnendeStatusanzeige::SetzeRechtenStatus(text);
        if (beiRechtemStatus)
            beiRechtemStatus(text);
    }
    // How often the status showed the text.
    int Anzahl(const std::string& text) const
    {
        int n = 0;
        for (const auto& s : status)
            n += s == text;
        return n;
    }
    // Number of linear solves.
    int Loesungen() const { return Anzahl("Lösen des Gleichungssystems ..."); }

    std::function<void(const std::string&)> beiStatus;
    std::function<void(const std::string&)> beiRechtemStatus;
};

class Lauftest : public AdaptivTest {
protected:
    // The file of the position, empty when it is missing.
    Bytes Datei(const std::string& name, const std::string& position = "POS") const
    {
        Bytes b;
        LeseDatei(Position(position) + name, b);
        return b;
    }
    // The double or 32-bit integer at the byte offset; NaN or -1 beyond the
    // end.
    static double Double(const Bytes& b, std::size_t stelle)
    {
        double w = std::nan("");
        if (stelle + 8 <= b.size())
            std::memcpy(&w, b.data() + stelle, sizeof w);
        return w;
    }
    static std::int32_t Int(const Bytes& b, std::size_t stelle)
    {
        std::int32_t w = -1;
        if (stelle + 4 <= b.size())
            std::memcpy(&w, b.data() + stelle, sizeof w);
        return w;
    }
    // Field f (0-based double index) of ASTUFEN record q.
    static double Stufenfeld(const Bytes& astufen, int q, int f) { return Double(astufen, 85 * q + 8 * f); }
};
