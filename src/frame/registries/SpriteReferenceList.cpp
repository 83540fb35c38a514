/*
 * Walks the template's list in order and compares names made by spriteName, so with several
 * matches the earliest path wins.
 */
#include "SpriteReferenceList.h"

#include "Log.h"

#include <QtCore/QFileInfo>

QString SpriteReferenceList::spriteName(const QString& sprite)
{
    // Cuts only the last suffix: "ui/a.b.svg" gives "a.b".
    return QFileInfo(sprite).completeBaseName();
}

QString SpriteReferenceList::GetReference(const QString& name) const
{
    for (const QString& sprite : spriteReferences)
        if (spriteName(sprite) == name) return sprite;
    return {};
}

QString SpriteReferenceList::FindItem(const QString& name) const
{
    // An empty name is held by every name, so it gives the first sprite.
    for (const QString& sprite : spriteReferences)
        if (spriteName(sprite).contains(name)) return sprite;
    engine::Log::error("Can't find item " + name.toStdString());
    return {};
}
