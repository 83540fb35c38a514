#pragma once
// A small private set of sprites that a screen carries in its template, found by the sprites'
// own names: a sprite's name is its file name without folder or extension, so
// "ui/button_disabled.svg" is "button_disabled".

#include "Behaviour.h"

#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

class SpriteReferenceList : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // Art paths, as pictures show them; empty when the template sets none.
    Q_PROPERTY(QStringList spriteReferences MEMBER spriteReferences NOTIFY spriteReferencesChanged)

public:
    explicit SpriteReferenceList(QObject* parent = nullptr) : Behaviour(parent) {}

    QStringList spriteReferences;

    // The first sprite whose name is exactly `name`, or empty.
    QString GetReference(const QString& name) const;
    // The first sprite whose name holds `name`; with none it logs the error and gives empty.
    QString FindItem(const QString& name) const;

    static QString spriteName(const QString& sprite);

Q_SIGNALS:
    void spriteReferencesChanged();
};
