#pragma once
// Takes its object off the scene: at the end of the frame, after a delay, or, with `seconds` set on
// the template, that many seconds after it appears. Effects end this way (floating numbers keep
// their own pool); an effect taken from the scene pool goes back to rest there.

#include "Behaviour.h"

class DestroyScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double seconds MEMBER seconds)

public:
    explicit DestroyScript(QObject* parent = nullptr);

    double seconds = 0;

    Q_INVOKABLE void destory();
    Q_INVOKABLE void destroyAfter(double seconds);
    // The game time its object last came on the scene.
    double shownAt() const { return shownAt_; }

protected:
    void onEnable() override;

private:
    double shownAt_ = 0;
};
