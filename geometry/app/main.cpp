// The geometry editor MOLTU2.

#include "Editorprogramm.h"
#include "Hauptfenster.h"
#include "Kommandozeile.h"

// argc and argv are captured by reference, so the lambda joins them as they stand when it is
// called.
int main(int argc, char** argv)
{
    return FuehreFensterprogrammAus(argc, argv, "moltu2", "ZELPAR",
                                    [&] { return geofenster::StarteMoltu(VerbindeArgumente(argc, argv)); });
}
