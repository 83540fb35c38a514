/*
 * Makes the most recently created object the one that `Instance` gives out.
 */
#include "GlobalScriptReferences.h"

void GlobalScriptReferences::onCreate()
{
    Instance = this;
}
