#pragma once
// The commands of the shell's main window and its position bar without
// windows: launches with their checks and the re-reading afterwards, the
// choice of a position or a data path, a new position, the recent list,
// duplicating, loading and saving. The window layer opens the dialogs and
// calls these steps; what the steps need of the windows (redraw, bar fields)
// goes through CRahmendienste.
//
// Names and paths typed or chosen pass the one name check first; a refused
// one shows its message (caption "Fehler") and changes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

class CRahmendienste {
public:
    virtual ~CRahmendienste() = default;
    // Invalidates the view so that it is painted again.
    virtual void ZeichneNeu() = 0;
    // Shows the current name and data path in the position bar.
    virtual void LeisteSetzen() = 0;
};
void SetzeRahmendienste(CRahmendienste* dienste);

// Check flags of commands, set only while the command runs.
extern int GrafikLaeuft;    // 32786
extern int SichernLaeuft;   // 32794, 57603
extern int LadenLaeuft;     // 32799
extern int SaetzeLaeuft;    // 32793
extern int LastfaelleLaeuft;  // the load-case listing, which no command shows

// --- launches
void OnAbmessungen();
void OnBelastung();
void OnRechnen();
void StarteGrafik();
void OnSpannungspunkteEingabe();
void OnExplorer();
void OnGrundrissEinblenden();

// --- position state
void OnListeLeeren();
// A position directory chosen in the tree (GewaehlterPfad): wparam 1 or 2
// for WM_USER+39 (after the frame closed the tree), markiert for WM_USER+40.
void UebernimmGewaehltenPfad(const std::string& pfad, bool markiert);
// OK of "Neuen Pfad anlegen": the new data path (without closing "/").
bool UebernimmDatenpfad(const std::string& pfad);

// --- "Neue Position" (dialog 104)
// Blanks become "_".
std::string NameOhneLeerzeichen(std::string name);
// OK of the dialog: checks, makes the folders of the data path, writes DPFAD
// and LISTEP and makes the name current. false: the dialog stays open and
// nothing changed.
bool NeuePositionOk(std::string& name, const std::string& pfad);
// "Pfad auswählen": a chosen folder becomes the data path at once.
bool DatenpfadGewaehlt(const std::string& pfad);
// After OK: EXT, the geometry editor, waited for, and the re-reading.
void NeuePositionStarten(const std::string& name);

// --- position bar
// Enter in the data-path field. true when the key is consumed.
bool BalkenPfadEingabe(const std::string& text);
// Enter after typing a name: the new position in the geometry editor.
bool BalkenNameEingabe(const std::string& name);
// Delete with list item (0-based) selected.
void BalkenEintragLoeschen(int item);
// The list closed on item (0-based).
void BalkenEintragGewaehlt(int item);
// "%i MB FREI" of the free bytes; empty when unknown.
std::string FreierPlatzText(std::optional<std::uint64_t> bytes);

// --- duplicate, load, save
// ASTUFEN in the position directory: the message; true when duplicating is
// refused.
bool DuplizierenVerweigert();
// Checks a typed name of a new position under the current data path; the
// message when refused.
bool PruefeNeuenNamen(const std::string& name);
// Copies the source, makes the new position current and starts the
// geometry editor. false when nothing was done; a source whose mesh files
// hold fewer records than its PARAMETER counts is refused with a message
// before the new position's folder is made.
bool Dupliziere(std::string quellverzeichnis, const std::string& quellname, const std::string& neuerName);
// The archived position's name of a chosen ACADGEO file ("ACADGEO.WAND1":
// "WAND1") and its folder; nothing when the path holds no "ACADGEO.".
struct SArchivwahl {
    std::string ordner;  // ending in "/"
    std::string name;
};
std::optional<SArchivwahl> ArchivAusPfad(const std::string& pfad);
// Loads the archive as neuerName; the list lines, or nothing on failure.
std::optional<std::vector<std::string>> LadeArchiv(const SArchivwahl& archiv, const std::string& neuerName);
// After a load: the new position current, LISTEP, the geometry editor.
void GeladenePositionStarten(const std::string& neuerName);
// LADEPFAD: the folder of the last loaded archive.
std::string LeseLadepfad();

} // namespace zel
