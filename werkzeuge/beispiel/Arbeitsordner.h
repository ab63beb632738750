#pragma once
// The work folders of the example writer. A run writes the whole position
// first into a work folder of its own inside the position folder, a hidden
// folder named ".beispielposition-" and six letters or digits. The name alone
// never makes a folder one of these: a work folder is made with the mode
// 01700 (only its owner enters it, and the sticky bit, which a user's folder
// hardly ever bears) and at once gets the mark file "ARBEITSORDNER" with a
// text of the tool's own; once the run's new files are all in the position
// folder, the mark file "FERTIG" says that the old files in its store "alt/"
// were replaced as asked.
//
// Everything is found and removed by descriptor from the position folder the
// run holds open (and locked): a folder is opened without following a link
// (O_NOFOLLOW | O_DIRECTORY), its owner and mode checked on the open
// descriptor (fstat), its entries removed through that descriptor
// (unlinkat), and the folder itself removed only while the entry of its name
// is still the folder that was opened and emptied. No path is resolved again
// by the kernel, so a folder swapped for a link on the way is never followed:
// what the link points to stays as it is.
//
// A folder of an earlier run (no run that is still going has one, since the
// lock is held) is removed when it bears the name, is the runner's own, has
// the mode 01700 and either holds the mark file or holds nothing at all (a
// run killed between making the folder and its mark, or between removing
// its mark and the folder). It stays, and is named, when it is marked but not
// complete and its store holds files: a run killed while moving files left
// there the only copies of old files of the position. Anything else that
// bears the name (a link, a file, a folder of another owner or without the
// mark) is left untouched, without a word.
//
// The removal goes in an order that leaves, at every step, a folder the next
// run removes or keeps rightly: first everything but the marks, then
// "FERTIG", then "ARBEITSORDNER", then the empty folder.

#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Whether the name has the form of a work folder's name.
bool IstArbeitsordnername(const std::string& name);

// Called before each step of a removal that changes the file system, with
// the entry's path below the position folder (a test stops or disturbs the
// run there); the default does nothing.
using FSchritt = std::function<void(const std::string& eintrag)>;

// The German messages of the work folder go to a function of the caller's.
using FMelde = std::function<void(const std::string& meldung)>;

// One run's work folder, removed at the latest when the object dies, unless
// it is to stay.
class CArbeitsordner {
public:
    explicit CArbeitsordner(FMelde melde) : m_Melde(std::move(melde)) {}
    CArbeitsordner(const CArbeitsordner&) = delete;
    CArbeitsordner& operator=(const CArbeitsordner&) = delete;
    ~CArbeitsordner();

    // Makes the folder, marked, in the position folder open as
    // positionsordner (a descriptor that stays open while this object
    // lives), whose path is verzeichnis (ending in "/"). False after a
    // message naming verzeichnis.
    bool LegeAn(int positionsordner, const std::string& verzeichnis);

    // Ends in "/"; empty before LegeAn and after Entferne or Behalte.
    const std::string& Pfad() const { return m_Pfad; }

    // Records that the swap of the position is complete (the mark file
    // "FERTIG"). False when it could not be written; the folder then counts
    // as an aborted run's should it stay.
    bool MarkiereFertig();

    // Removes the folder and everything in it by descriptor. False after a
    // message naming the folder that could not be removed.
    bool Entferne(const FSchritt& schritt = {});

    // The folder stays as it is.
    void Behalte();

private:
    FMelde m_Melde;
    int m_Position = -1;  // the position folder (not owned)
    int m_Fd = -1;        // the work folder, open from LegeAn on
    std::string m_Name, m_Pfad;
};

// Removes the work folders that earlier runs left in the position folder
// open as positionsordner (path verzeichnis, ending in "/"); called with the
// folder's lock held. The German messages for folders that stay or could not
// be removed; the run goes on either way.
std::vector<std::string> RaeumeAlteArbeitsordnerAuf(int positionsordner, const std::string& verzeichnis,
                                                    const FSchritt& schritt = {});
