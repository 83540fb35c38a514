#pragma once
// The store's sheet: what a store purchase would cost, that no money is charged here, and the
// buttons that approve or cancel it. It lies over everything while it is up.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

class StoreSheet : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* buyButton MEMBER buyButton REQUIRED)
    Q_PROPERTY(engine::Pressable* cancelButton MEMBER cancelButton REQUIRED)
    Q_PROPERTY(QString product READ product NOTIFY changed)
    Q_PROPERTY(QString image READ image NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)

public:
    // The store hears of the sheet as soon as it is made, while it is still down.
    explicit StoreSheet(QObject* parent = nullptr);
    ~StoreSheet() override;

    QString product() const { return product_; }
    QString image() const { return image_; }
    QString price() const { return price_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;

private:
    void answer(bool approved);

    engine::Pressable* buyButton = nullptr;
    engine::Pressable* cancelButton = nullptr;
    QString product_;
    QString image_;
    QString price_;
    std::function<void(bool)> answer_;
};
