#include "Stage.h"

void Stage::parse() {}
