/*
 * Runs InitApplication first and calls LeseWdev with the program directory only if that returned
 * no value.
 */
#include "Lasteditorstart.h"

#include "Bildschirmgroesse.h"
#include "Laden.h"
#include "Lasttabellen.h"

namespace last {

std::optional<int> StarteLasteditor(const std::string& kommandozeile)
{
    if (auto ende = InitApplication(kommandozeile))
        return ende;
    LeseWdev(Programmverzeichnis);
    return std::nullopt;
}

} // namespace last
