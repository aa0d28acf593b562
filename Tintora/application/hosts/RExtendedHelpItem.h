#pragma once

#include "Tintora/application/hosts/HelpItem.h"

namespace Tintora {

// Something on the screen that help mode can explain: pointed at, it gets a balloon with its explanation, read aloud.
// Items register with the help of the shell while they live, which plays the explanation of one of them at a time.
// Its help id is the key of its text in the table "HelpStrings", and of its sound in "HelpSounds".
class RExtendedHelpItem : public HelpItem {
public:
    RExtendedHelpItem();
    ~RExtendedHelpItem() override;

    virtual int getExtendedHelpItemLayer() const { return 0; }
    virtual bool canStartExtendedHelpAtPoint(Point point) const;

    // False when the explanation cannot be shown.
    bool startExtendedHelp();
    void stopExtendedHelp();
};

}  // namespace Tintora
