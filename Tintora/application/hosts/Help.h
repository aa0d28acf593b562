#pragma once

namespace Tintora {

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

protected:
    Help() = default;
};

// Whether help mode is on; never while there is no application.
bool IsExtendedHelpActive();

}  // namespace Tintora
