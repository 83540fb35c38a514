#include "MerlinBonus.h"

void MerlinBonus::parse() {}
