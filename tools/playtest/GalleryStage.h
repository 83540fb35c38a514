#pragma once
// What a gallery entry sets its screen up with: a freshly started game in one language, its real
// scenes and templates, and the script's commands for anything a player would tap to get there.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <string>

class QQuickItem;
class ScriptRunner;
class Session;

class GalleryStage
{
public:
    GalleryStage(Session& session, ScriptRunner& runner);
    GalleryStage(const GalleryStage&) = delete;
    GalleryStage& operator=(const GalleryStage&) = delete;

    // Replaces the scene at once with one of the game's scenes, by index.
    void scene(int index);
    // Makes a template over the scene, filling the screen: "OptionsScreen" is one of the game's,
    // "Engine/Button" one of the engine's. Returns its root item.
    QQuickItem* open(const QString& name, const QVariantMap& properties = {});
    // Makes an item from QML source over the scene: for sheets that lay out many templates.
    QQuickItem* build(const QByteArray& qml);
    // Plays on for a while, e.g. until a panel has slid in.
    void play(double seconds);
    // One script command, as a line of a script: "tap Options".
    void run(const std::string& command);
    // Drags as a player's thumb would ("0.5,0.7 0.5,0.6"), some times at most, until a tap could
    // reach the target (an object name), then taps it: for what a list or map holds out of view.
    void dragToAndTap(const std::string& target, const std::string& drag);

    Session& session() { return session_; }

private:
    Session& session_;
    ScriptRunner& runner_;
};
