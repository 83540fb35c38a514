#pragma once
// The popup host: every popup opens under one background. The service client uses only the
// no-connection popup, which shows above every other popup.

// TODO(feature): the popup host with its background, the info popup and the no-connection popup
// itself; until then only whether it shows, and whether it offers its close control, are kept.
class PopupScript
{
public:
    // `closable` gives the popup a close control: after a refused request the connection is fine,
    // so nothing else would ever hide it.
    static void ShowNoConnection(bool closable = false)
    {
        showing_ = true;
        closable_ = closable;
    }
    static void HideNoConnection() { showing_ = closable_ = false; }
    static bool noConnectionShowing() { return showing_; }
    static bool noConnectionClosable() { return closable_; }

private:
    static inline bool showing_ = false;
    static inline bool closable_ = false;
};
