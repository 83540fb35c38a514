#pragma once
// An object template of the game: one QML file of the game's module, found by its name alone
// ("Arthur0" is Arthur0.qml), and made into scene objects under a parent. The registries hand
// these out, so no code names a template file itself.

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

#include <memory>
#include <string>

class QQmlComponent;
class QQuickItem;

class ObjectTemplate
{
public:
    // The template of that name, or none when the game has no such file.
    static std::shared_ptr<const ObjectTemplate> find(const std::string& name);
    // Where a template of that name lives, whether or not it exists.
    static QUrl urlOf(const std::string& name);

    explicit ObjectTemplate(std::string name);
    ~ObjectTemplate();
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    const std::string& name() const { return name_; }
    QUrl url() const { return urlOf(name_); }

    // Makes an instance as the last child of `parent`, which owns it; its behaviours come to life
    // with the parent already in place. A template that does not build throws, naming it and its
    // errors; so does making one before the game's QML engine exists.
    QQuickItem* instantiate(QQuickItem* parent) const;
    // Compiles the template now, so that its first instance costs no more than the later ones.
    void prepare() const { component(); }
    // Prepares every template that a property of `object` names (a text, or a list of texts): the
    // shots and effects a fighter makes, compiled while it is made rather than in its first blow.
    static void prepareNamedBy(const QObject& object);

private:
    QQmlComponent& component() const;

    std::string name_;
    // Compiled on first use and kept, so a held template is built from its file only once. The
    // QML engine owns it: a new engine (after a restart in one process) compiles it anew.
    mutable QPointer<QQmlComponent> component_;
    mutable QPointer<QQmlEngine> compiledFor_;
};
