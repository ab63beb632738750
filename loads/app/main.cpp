// The load editor TEXPA.

#include "Hauptfenster.h"
#include "Kommandozeile.h"
#include "Texpaprogramm.h"

// Runs the editor on the joined command line and returns the runner's exit code.
int main(int argc, char** argv)
{
    return FuehreFensterprogrammAus(argc, argv, "texpa", "ZELPAR",
                                    [&] { return lastfenster::StarteTexpa(VerbindeArgumente(argc, argv)); });
}
