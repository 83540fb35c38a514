#pragma once
// An object template of the game: one QML file of the game's module, found by its name alone
// ("Arthur0" is Arthur0.qml), and made into scene objects under a parent. The registries hand
// these out, so no code names a template file itself.

#include <QtCore/QUrl>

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

private:
    QQmlComponent& component() const;

    std::string name_;
    // Compiled on first use and kept, so a held template is built from its file only once.
    mutable std::unique_ptr<QQmlComponent> component_;
};
