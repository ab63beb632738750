#pragma once
// Records of the marker files of an adaptive run, little-endian, no padding,
// each field listed once in file order (Felder) for writing and reading:
//   ADAPTIONSPARAMETER  one Adaptionsparametersatz (34 bytes), the run's settings;
//   ASTUFEN             one Stufensatz (85 bytes) per level, level 0 first.
// ASTUFEN also marks the position's mesh as adaptively refined.

#include "BinaerIO.h"

#include <cstdint>

struct Adaptionsparametersatz {
    std::int32_t MAX_ASTUFE = 0;
    std::int32_t AnzStufen = 0;
    std::int32_t AdaptionsArt = 0;
    std::int32_t Verfeinerungskriterium = 0;
    double VSchranke = 0.0;        // fraction
    double zul_rel_Fehler = 0.0;   // fraction
    std::int16_t Lastfall = 0;
    static constexpr std::size_t Groesse = 34;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.MAX_ASTUFE);
        f(r.AnzStufen);
        f(r.AdaptionsArt);
        f(r.Verfeinerungskriterium);
        f(r.VSchranke);
        f(r.zul_rel_Fehler);
        f(r.Lastfall);
    }
};

struct Stufensatz {
    double u_ENorm = 0.0;
    double ee_ENorm = 0.0;
    double eProzent = 0.0;   // 100 sqrt(rel. error); goal-oriented: 100 rel. error
    double AnzKnoten = 0.0;
    double AnzElemente = 0.0;
    double AnzFHG = 0.0;
    double omega = 0.0;
    double Groesse = 0.0;    // goal-oriented: component of the goal point value
    double xZiel = 0.0;      // goal-oriented: the goal point
    double yZiel = 0.0;
    std::uint8_t Zielorientiert = 0;
    std::int32_t MitGrundloesungen = 0;
    static constexpr std::size_t Satzgroesse = 85;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.u_ENorm);
        f(r.ee_ENorm);
        f(r.eProzent);
        f(r.AnzKnoten);
        f(r.AnzElemente);
        f(r.AnzFHG);
        f(r.omega);
        f(r.Groesse);
        f(r.xZiel);
        f(r.yZiel);
        f(r.Zielorientiert);
        f(r.MitGrundloesungen);
    }
};
