#pragma once

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"

namespace Tintora {

// Asks which objects to stick into the picture for good. Unless cancelled, its result is the message for the open
// panel and GetObjectType that message's parameter.
class RFlattenDlg : public RDlgBase {
public:
    static constexpr int kFlattenSelected = 1600;
    static constexpr int kFlattenAllOfType = 1601;

    // `selectedType` is the type of the selected page object, or 0.
    RFlattenDlg(CListener* owner, MessageCode replyCode, FourCC selectedType);

    [[nodiscard]] Status Open();
    FourCC GetObjectType() const { return mObjectType; }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    int GetAcceptedResult() const override { return mCommand; }

private:
    FourCC mSelectedType = 0;
    FourCC mObjectType = 0;
    int mCommand = kFlattenAllOfType;
};

}  // namespace Tintora
