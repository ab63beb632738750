#pragma once
// Puts a test position straight into the solver's tables (without files), for
// tests and benchmarks that do not need the file layer.

#include "Testposition.h"

void LadeInTabellen(const CPositionsbau& p, int lastfall = 1);
