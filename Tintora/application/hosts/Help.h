#pragma once

namespace Tintora {

class RAutoHelpItem;
class RExtendedHelpItem;

// The help number of what has no hint or explanation.
inline constexpr int kNoHelp = -1;

// The help of the shell as every level reaches it. The application's help manager is the one object of this class.
class Help {
public:
    Help(const Help&) = delete;
    Help& operator=(const Help&) = delete;
    virtual ~Help() = default;

    // The application's, made on first use; null while no application holds one.
    static Help* Find();

    // Help mode, which the easel's and the picker's help commands begin.
    virtual void ShowExtendedHelp() = 0;
    virtual void StopExtendedHelp() = 0;
    virtual bool IsExtendedHelpActive() const = 0;

    // The items of hints and of help mode, each while it lives. An item that goes takes its hint or explanation
    // with it.
    virtual void AddItem(RAutoHelpItem& item) = 0;
    virtual void RemoveItem(RAutoHelpItem& item) = 0;
    virtual void AddItem(RExtendedHelpItem& item) = 0;
    virtual void RemoveItem(RExtendedHelpItem& item) = 0;
    // The balloon of an item's hint, of which one at a time is on the screen: false when one is showing already or
    // this one cannot be shown. Hiding also silences a hint being read aloud.
    virtual bool ShowHint(RAutoHelpItem& item) = 0;
    virtual void HideHint(RAutoHelpItem& item) = 0;
    // The explanation of an item in help mode, in place of any other; false when it cannot be shown.
    virtual bool ShowExplanation(RExtendedHelpItem& item) = 0;
    virtual void HideExplanation(RExtendedHelpItem& item) = 0;
    // A hint on the screen, which may tell of a button that has just changed, goes, and the next waits for the mouse
    // to rest again.
    virtual void RefreshShowingHint() = 0;

protected:
    Help() = default;
};

// Whether help mode is on; never while there is no application.
bool IsExtendedHelpActive();

}  // namespace Tintora
