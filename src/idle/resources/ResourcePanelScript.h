#pragma once
// The top resource panel: gold, mana, dust and gem counters, the stage with its five wave icons and
// the wave's health bar.

#include <QtCore/QObject>
#include <QtCore/QPointer>

class ResourcePanelScript : public QObject
{
    Q_OBJECT

public:
    static inline QPointer<ResourcePanelScript> Instance;

    // Shows the stage and marks each wave icon done, current or next.
    void updateWaveIcons();
};
