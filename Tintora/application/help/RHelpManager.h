#pragma once

#include <memory>

#include "Tintora/application/help/ExplanationBalloon.h"
#include "Tintora/application/help/HintBalloon.h"
#include "Tintora/application/hosts/Help.h"
#include "Tintora/application/messaging/CListener.h"

namespace Tintora {

class RAutoHelpHandler;
class RCoach;
class RExtendedHelpHandler;

// The program's help for a child: hints on what the mouse rests on, help mode, which explains what is pointed at, and
// the coach, which offers tips when nothing happens for a while.
// The application owns the one manager and hands it its help messages (AppMessage 5579 to 5596); the easel and the
// picker start and stop it as they open and close.
class RHelpManager : public CListener, public Help {
public:
    RHelpManager();
    ~RHelpManager() override;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    void Start();
    void Stop();
    // Reads on threads of their own what Start shows first, for a screen still to come.
    static void LoadAhead();

    // Made on first use.
    RAutoHelpHandler& GetAutoHelpHandler();
    RAutoHelpHandler* FindAutoHelpHandler() const { return mAutoHelpHandler.get(); }
    RExtendedHelpHandler& GetExtendedHelpHandler();
    // Null while no screen with help is open.
    RCoach* GetCoach() const { return mCoach.get(); }

    // Help mode, which the easel's and the picker's help commands begin.
    void ShowExtendedHelp() override;
    void StopExtendedHelp() override;
    bool IsExtendedHelpActive() const override;
    bool IsExtendedHelpEnabled() const;

    void AddItem(RAutoHelpItem& item) override;
    void RemoveItem(RAutoHelpItem& item) override;
    void AddItem(RExtendedHelpItem& item) override;
    void RemoveItem(RExtendedHelpItem& item) override;
    bool ShowHint(RAutoHelpItem& item) override;
    void HideHint(RAutoHelpItem& item) override;
    bool ShowExplanation(RExtendedHelpItem& item) override;
    void HideExplanation(RExtendedHelpItem& item) override;
    void RefreshShowingHint() override;
    // The text of the hint on the screen, and what the explanation on it says; null while there is none.
    const tString* ShowingHintText() const { return mHint.ShowingText(); }
    const std::string* ShowingExplanation() const { return mExplanation.ShowingText(); }

    void RefreshItemOrder();
    void PrepareAutoHelp();
    void PrepareExtendedHelp();

private:
    // Replaces the coach with a new one, started.
    void CreateCoach();
    void ReleaseHelpContent();

    // They outlive the handlers, which take down what they show as they go.
    HintBalloon mHint;
    ExplanationBalloon mExplanation;
    std::unique_ptr<RCoach> mCoach;
    std::unique_ptr<RAutoHelpHandler> mAutoHelpHandler;
    std::unique_ptr<RExtendedHelpHandler> mExtendedHelpHandler;
    bool mAutoHelpContentOpen = false;
    bool mEaselHelpContentOpen = false;
};

}  // namespace Tintora
