#include "Zielwert.h"

void BestimmeZielwert()
{
}
