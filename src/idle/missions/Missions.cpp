#include "Missions.h"

void Missions::parse() {}
