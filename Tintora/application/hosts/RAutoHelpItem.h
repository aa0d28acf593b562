#pragma once

#include "Tintora/application/hosts/HelpItem.h"

namespace Tintora {

// Something on the screen that has a hint: the short text shown in a balloon when the mouse rests on it, and read
// aloud a little later when the user wants that. Items register with the help of the shell while they live, which
// shows the hint of one of them at a time. Its help id is the key of its text in the table "HintStrings".
class RAutoHelpItem : public HelpItem {
public:
    RAutoHelpItem();
    ~RAutoHelpItem() override;

    virtual int getAutoHelpItemLayer() const { return 0; }
    virtual bool canStartAutoHelpAtPoint(Point point) const;

    // False when a hint is showing already, or the balloon cannot be shown.
    bool startAutoHelp();
    void stopAutoHelp();
};

}  // namespace Tintora
