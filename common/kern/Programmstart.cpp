/*
 * Hands out the installed starter, or one that refuses every request while none is installed. The
 * pointer is not owned; setting null restores the refusing one.
 */
#include "Programmstart.h"

namespace {

class CKeinStarter : public CProgrammstarter {
public:
    bool Starte(const SStartbefehl&, const std::string&, bool) override { return false; }
    bool OeffneOrdner(const std::string&) override { return false; }
};

CKeinStarter g_KeinStarter;
CProgrammstarter* g_Starter = nullptr;

} // namespace

CProgrammstarter& Programmstarter()
{
    return g_Starter ? *g_Starter : g_KeinStarter;
}

void SetzeProgrammstarter(CProgrammstarter* starter)
{
    g_Starter = starter;
}
