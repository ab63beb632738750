/*
 * Runs a CTEXPA2View without a real window. The view calls back into CSkriptfenster through the
 * CLastfenster interface, while AnsichtTest plays the framework and calls the creation, size and
 * mouse handlers itself. A test opens the editor with Oeffne or StartePositionP before it uses Bei
 * or Klick, since both need the view. Recorded calls pile up over the whole test, but the painted
 * picture is replaced at each paint.
 */
#pragma once
// Set-up of the load editor's view tests: the position P of the store tests,
// the editor started on it, and the view on a scripted window of 500 x 400
// pixels that paints every change at once on a recording surface, records
// the inverting figures, captions and cursors, and answers each dialog with
// a script (none: cancel).

#include "Lasttesthilfen.h"

#include "AufzeichnendeZeichenflaeche.h"
#include "Einfluss.h"
#include "Lasteditorstart.h"
#include "Lastfallansicht.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CSkriptfenster : public last::CLastfenster {
public:
    int breite = 500, hoehe = 400;
    // Not owned. Null until Oeffne has built the view; until then Invalidiere counts but does not
    // paint.
    last::CTEXPA2View* ansicht = nullptr;
    CAufzeichnendeZeichenflaeche bild;
    std::vector<std::string> titel;
    std::vector<last::Cursorart> cursor;
    std::vector<std::pair<SPunkt, SPunkt>> xorRechtecke, xorLinien;
    std::vector<SPunkt> xorKreuze;
    std::vector<std::pair<SPunkt, SPunkt>> roteLinien;
    int invalidiert = 0, statusGeloescht = 0, cursormeldungen = 0, beendet = 0;
    int drucken = 0, einrichtung = 0;
    // When false, Invalidiere only counts, and the test calls Male itself to get a picture.
    bool sofortMalen = true;

    // Each script gets the dialog's data by reference, so it can check what the view filled in and
    // change it before returning the dialog's result.
    std::function<int(last::SFlaechenlastDlg&)> flaechenlast;
    std::function<int(last::SElementlastDlg&)> elementlast;
    std::function<int(last::SKnotenlastDlg&)> knotenlast;
    std::function<int(last::SPunktlastDlg&)> punktlast;
    std::function<int(last::SLinienlastDlg&)> linienlast;
    std::function<int(last::SFreieLinienlastDlg&)> freieLinienlast;
    std::function<int(last::SLFNummerDlg&)> lfNummer;
    std::function<int(last::SUebernahmeDlg&)> uebernahme;
    std::function<int(last::SLastfaelleDlg&)> lastfaelle;
    std::function<int(last::STitelDlg&)> titelDlg;
    std::function<int(last::SSkalierungDlg&)> skalierung;
    std::vector<std::string> dialoge;  // names of the dialogs shown, in order

    // Needs ansicht to be set; unlike Invalidiere it does not check.
    void Male()
    {
        bild.Zuruecksetzen();
        bild.Leeren();
        bild.horzres = breite;
        bild.vertres = hoehe;
        ansicht->OnDraw(bild);
    }
    void Invalidiere() override
    {
        ++invalidiert;
        // The paint is nested in the handler that invalidated, so OnDraw sees the state as it is
        // at that moment, not as it is when the handler returns.
        if (sofortMalen && ansicht)
            Male();
    }
    SRechteck Clientrechteck() const override { return {0, 0, breite, hoehe}; }
    // The caller owns this separate surface; what is drawn on it never reaches bild.
    std::unique_ptr<CZeichenflaeche> Clientflaeche() override
    {
        auto f = std::make_unique<CAufzeichnendeZeichenflaeche>();
        f->horzres = breite;
        f->vertres = hoehe;
        return f;
    }
    // Each call adds an entry, so inverting a figure a second time to erase it is recorded too.
    void XorRechteck(SPunkt a, SPunkt b) override { xorRechtecke.push_back({a, b}); }
    void XorLinie(SPunkt a, SPunkt b) override { xorLinien.push_back({a, b}); }
    void XorFadenkreuz(SPunkt p) override { xorKreuze.push_back(p); }
    void RoteLinie(SPunkt a, SPunkt b) override { roteLinien.push_back({a, b}); }
    void SetzeCursor(last::Cursorart art) override { cursor.push_back(art); }
    void SetzeTitel(const std::string& t) override { titel.push_back(t); }
    void MeldeCursorposition() override { ++cursormeldungen; }
    void LoescheStatus() override { ++statusGeloescht; }
    void Beenden() override { ++beendet; }
    void Drucken() override { ++drucken; }
    void Druckereinrichtung() override { ++einrichtung; }

    template <typename D>
    int Antworte(const std::function<int(D&)>& skript, D& d, const char* name)
    {
        // Noted before the script runs, so cancelled dialogs are listed too.
        dialoge.push_back(name);
        return skript ? skript(d) : last::DialogAbbruch;
    }
    int Zeige(last::SFlaechenlastDlg& d) override { return Antworte(flaechenlast, d, "131"); }
    int Zeige(last::SElementlastDlg& d) override { return Antworte(elementlast, d, "202"); }
    int Zeige(last::SKnotenlastDlg& d) override { return Antworte(knotenlast, d, "204"); }
    int Zeige(last::SPunktlastDlg& d) override { return Antworte(punktlast, d, "157"); }
    int Zeige(last::SLinienlastDlg& d) override { return Antworte(linienlast, d, "158"); }
    int Zeige(last::SFreieLinienlastDlg& d) override
    {
        // Bypasses Antworte because a missing script must give DialogFehlt here, not
        // DialogAbbruch.
        dialoge.push_back("156");
        return freieLinienlast ? freieLinienlast(d) : last::DialogFehlt;
    }
    int Zeige(last::SLFNummerDlg& d) override { return Antworte(lfNummer, d, "149"); }
    int Zeige(last::SUebernahmeDlg& d) override { return Antworte(uebernahme, d, "152"); }
    int Zeige(last::SLastfaelleDlg& d) override { return Antworte(lastfaelle, d, "195"); }
    int Zeige(last::STitelDlg& d) override { return Antworte(titelDlg, d, "198"); }
    int Zeige(last::SSkalierungDlg& d) override { return Antworte(skalierung, d, "197"); }
};

class AnsichtTest : public LastTest {
protected:
    AnsichtTest() { last::AnsichtZuruecksetzen(); }
    ~AnsichtTest() override { last::AnsichtZuruecksetzen(); }

    // The editor on P (optionally with a third field), its view created and
    // painted once.
    void Oeffne(const std::string& dritterTeil = "")
    {
        last::AnsichtZuruecksetzen();
        LastTest::AllesZuruecksetzen();
        last::Programmverzeichnis = arbeit;
        // No value means success. dritterTeil is appended as it stands, so the caller supplies any
        // separator.
        ASSERT_FALSE(last::StarteLasteditor(".P @" + daten + dritterTeil).has_value());
        ansicht = std::make_unique<last::CTEXPA2View>(fenster);
        // Must come before OnCreate and OnSize: on a second Oeffne the old pointer refers to the
        // view just destroyed, and an Invalidiere would paint through it.
        fenster.ansicht = ansicht.get();
        ansicht->PreCreateWindow();
        ansicht->OnCreate();
        ansicht->OnSize(fenster.breite, fenster.hoehe);
    }
    void StartePositionP(const std::string& dritterTeil = "")
    {
        SchreibePosition(PositionP());
        Oeffne(dritterTeil);
    }
    SPunkt Bei(float x, float y) { return ansicht->WeltZuBildschirmImFenster(x, y); }
    void Klick(float x, float y)
    {
        // Converted once, so press and release hit the same pixel even if the press changes the
        // scale.
        const SPunkt p = Bei(x, y);
        ansicht->OnLButtonDown(MK_LBUTTON, p);
        ansicht->OnLButtonUp(0, p);
    }

    // Declared before ansicht, so the view is destroyed first, while its window still exists.
    CSkriptfenster fenster;
    std::unique_ptr<last::CTEXPA2View> ansicht;
};
