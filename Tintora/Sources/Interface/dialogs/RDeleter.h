#pragma once

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"

namespace Tintora {

// Asks, as an alert, before something is deleted for good, and replies like a dialog: OK means delete.
class RDeleter : public RDlgBase {
public:
    // A key of the table "RDeleter". Its text names the project as $file$.
    static constexpr int kDeleteProjectText = 7813;

    RDeleter(CListener* owner, MessageCode replyCode);

    void Open(int textID);
};

}  // namespace Tintora
