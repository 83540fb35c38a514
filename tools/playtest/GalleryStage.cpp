#include "GalleryStage.h"

#include "PlayFailure.h"
#include "Scenes.h"
#include "ScriptLine.h"
#include "ScriptRunner.h"
#include "Session.h"

#include <QtQuick/QQuickItem>

GalleryStage::GalleryStage(Session& session, ScriptRunner& runner) : session_(session), runner_(runner) {}

void GalleryStage::scene(int index)
{
    try {
        engine::Scenes::instance().load(index);
    } catch (const std::exception& e) {
        throw PlayFailure(e.what());
    }
    session_.checkLog();
}

QQuickItem* GalleryStage::open(const QString& name, const QVariantMap& properties)
{
    return session_.open(name, properties);
}

QQuickItem* GalleryStage::build(const QByteArray& qml)
{
    return session_.build(qml);
}

void GalleryStage::play(double seconds)
{
    session_.play(seconds);
}

void GalleryStage::run(const std::string& command)
{
    runner_.runLine(ScriptLine::parse(0, command));
}
