#pragma once

#include "Tintora/Sources/Interface/dialogs/RDlgTextEntry.h"
#include "Tintora/document/projects/SlideEntry.h"

namespace Tintora {

class RPage;

// Chooses when the show leaves a slide. OK stores it in the slide and its project.
class RDlgTiming : public RDlgTextEntry {
public:
    RDlgTiming(CListener* owner, MessageCode replyCode);

    [[nodiscard]] Status Open(RPage* page);
    RPage* GetPage() const { return mPage; }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    bool Accept() override;
    void TextChanged() override;

private:
    double GetSeconds() const;
    void ShowSeconds(double seconds);
    void ChooseMode(SlideEntry::TimingMode mode);

    RPage* mPage = nullptr;
    SlideEntry::TimingMode mMode = SlideEntry::TimingMode::kAfterInterval;
};

}  // namespace Tintora
