#pragma once
// The information popup of a hero tier or an enemy variant: its picture, name and subtitle, the
// stats read straight from the tables, and a description for heroes. It reads and shows; it changes
// no game state. It lives in its screen and is filled each time it is shown.

#include "Behaviour.h"
#include "CharacterSheet.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

class HeroPopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isHero READ isHero NOTIFY changed)
    Q_PROPERTY(QString art READ art NOTIFY changed)
    Q_PROPERTY(double artScale READ artScale NOTIFY changed)
    // A hero's animation controller, for its live figure; empty for an enemy.
    Q_PROPERTY(QString controller READ controller NOTIFY changed)
    // A hero's kind, "Celeste": what its blows throw in the live figure.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString heroName READ heroName NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // The label key of the hero's description, or empty for an enemy.
    Q_PROPERTY(QString description READ description NOTIFY changed)
    // Each row: "value" and "visible"; the template holds the titles in the same order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // The loot goblin has no combat stats: its section titles change.
    Q_PROPERTY(bool lootGoblin READ lootGoblin NOTIFY changed)

public:
    explicit HeroPopup(QObject* parent = nullptr) : Behaviour(parent) {}

    // A hero by name at level 1 to 3 (its tier + 1), or an enemy by tier letter at level 1 to 3.
    Q_INVOKABLE void Init(const QString& name, int level, bool isHero);
    Q_INVOKABLE void InitHero(const QString& name, int level) { Init(name, level, true); }

    void CreateHero(const std::string& name, int level, bool isHero);
    void SetStats(const std::string& name, int level, bool isHero);

    bool isHero() const { return isHero_; }
    QString art() const { return art_; }
    double artScale() const { return artScale_; }
    QString controller() const { return controller_; }
    QString kind() const { return kind_; }
    QString heroName() const;
    QString subtitle() const;
    QString description() const { return description_; }
    QVariantList rows() const;
    bool lootGoblin() const { return lootGoblin_; }

Q_SIGNALS:
    void changed();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool isHero_ = true;
    bool lootGoblin_ = false;
    QString art_;
    QString controller_;
    QString kind_;
    double artScale_ = 1.0;
    QString description_;
    library::Sheet heroSheet_;
    library::Sheet enemySheet_;
};
