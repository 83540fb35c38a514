#pragma once
// Builds small scenes from QML text, as templates would, and destroys them after each test.

#include "Log.h"
#include "Loop.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class SceneFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Log::setWatch([this](const engine::LogEntry& e) {
            if (e.type != engine::LogType::Info) logged.push_back(e.message);
        });
    }

    void TearDown() override
    {
        for (auto& root : roots)
            if (root) engine::Loop::instance().destroyNow(root);
        engine::Loop::instance().flushDestruction();
        // The game's report hook outlives its scene root, so a test leaves none behind.
        engine::Log::setWatch({});
        engine::Log::setHook({});
    }

    // The QML body below the imports of the engine and the game.
    QQuickItem* build(const std::string& body)
    {
        QQmlComponent component(engine::Loop::instance().qmlEngine());
        const std::string text = "import QtQuick\nimport Engine\nimport Brindlemark\n" + body;
        component.setData(QByteArray::fromStdString(text), QUrl(QStringLiteral("qrc:/tests/Scene.qml")));
        QObject* object = component.create();
        auto* root = qobject_cast<QQuickItem*>(object);
        if (!root) ADD_FAILURE() << component.errorString().toStdString();
        roots.emplace_back(root);
        return root;
    }

    template <class T = QQuickItem>
    static T* named(QQuickItem* root, const char* name)
    {
        return root->findChild<T*>(QString::fromLatin1(name));
    }

    std::vector<std::string> logged;
    std::vector<QPointer<QQuickItem>> roots;
};
