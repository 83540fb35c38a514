#include "ResourcePanelScript.h"

// TODO(feature): top resource panel.
void ResourcePanelScript::updateWaveIcons() {}

#include "moc_ResourcePanelScript.cpp"
