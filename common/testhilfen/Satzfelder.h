#pragma once
// Where the number fields of a binary record lie, for the mutation runs that
// damage one field of one record. Each record type names its fields through
// its static Felder(f, satz), which calls f(field) for every number field,
// f.Luecke(n) for padding and f.Text(text, n) for a text field; the locator
// collects the place and type of each number field in the record's order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class Feldart { I32, I16, U16, U8, F32, F64 };

struct SFeldort {
    std::size_t stelle;  // bytes from the record's start
    Feldart art;
};

struct CFeldorte {
    std::vector<SFeldort> orte;
    std::size_t pos = 0;
    void Neu(Feldart a, std::size_t n)
    {
        orte.push_back({pos, a});
        pos += n;
    }
    void operator()(const std::int32_t&) { Neu(Feldart::I32, 4); }
    void operator()(const std::int16_t&) { Neu(Feldart::I16, 2); }
    void operator()(const std::uint16_t&) { Neu(Feldart::U16, 2); }
    void operator()(const std::uint8_t&) { Neu(Feldart::U8, 1); }
    void operator()(const float&) { Neu(Feldart::F32, 4); }
    void operator()(const double&) { Neu(Feldart::F64, 8); }
    void Luecke(std::size_t n) { pos += n; }
    void Text(const std::string&, std::size_t n) { pos += n; }
};

// A record's size (as its fields add up) and its number fields.
struct SSatzform {
    std::size_t groesse = 0;
    std::vector<SFeldort> felder;
};

template <typename Satz>
SSatzform Satzform()
{
    CFeldorte f;
    const Satz s{};
    Satz::Felder(f, s);
    return {f.pos, f.orte};
}
