#include "EnemyProperties.h"

void EnemyProperties::parse() {}
