#pragma once

// A served battle with the journeys panel in its scene: the book emptied after each test, and the
// panel's script at hand.

#include "ServedBattleFixture.h"

#include "JourneyBook.h"
#include "JourneysPanelScript.h"

#include <QtCore/QObject>
#include <QtQuick/QQuickItem>

#include <nlohmann/json.hpp>

class JourneysPanelFixture : public ServedBattleFixture
{
protected:
    void TearDown() override
    {
        JourneyBook::load(nlohmann::ordered_json(), 0);
        ServedBattleFixture::TearDown();
    }
    JourneysPanelScript* panel() const
    {
        auto* node = root->findChild<QObject*>(QStringLiteral("journeys"));
        return node ? node->property("script").value<JourneysPanelScript*>() : nullptr;
    }

    // The scene the test builds, the panel named "journeys" in it.
    QQuickItem* root = nullptr;
};
