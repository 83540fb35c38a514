#pragma once
// The one instance of a screen, a popup or a panel that the rest of the game reaches as
// `T::instance()`. The class names it as its second base, `public OneInstance<T>` after its
// behaviour (moc and QML see only the first), and claims the place from the moment it must be
// found: in its constructor when it is asked for while its node is still inactive, as a closed
// popup is, otherwise in onCreate. It gives the place up in onDestroy, or else as it is destroyed.
//
// The last one to claim wins, and an older one going leaves a newer one in place.

#include <QtCore/QPointer>

template <class T>
class OneInstance
{
public:
    // The instance that claimed the place last and is still there, or none.
    static T* instance() { return instance_; }

protected:
    OneInstance() = default;
    ~OneInstance() { releaseInstance(); }

    void claimInstance() { instance_ = static_cast<T*>(this); }
    void releaseInstance()
    {
        // Compared as this base, so that a class half destroyed is never taken for the whole.
        if (instance_ && static_cast<OneInstance*>(instance_.data()) == this) instance_ = nullptr;
    }

private:
    static inline QPointer<T> instance_;
};
