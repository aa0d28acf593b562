#include "Tintora/export/MailCommand.h"

#include <memory>

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/export/ExportDocument.h"
#include "Tintora/export/TempExport.h"
#include "platform/system/Mail.h"

namespace Tintora {
namespace {

// The mail program reads the attachment after it has started, so the last one stays until the next message.
std::unique_ptr<TempExport>& LastAttachment() {
    static std::unique_ptr<TempExport> attachment;
    return attachment;
}

std::string PictureName(const RPage& page) {
    std::string name = page.GetPath().native().stem().string();
    return name.empty() ? page.GetData().GetName() : name;
}

}  // namespace

void SendPictureByMail() {
    const RPage* page = GetCurrentPage();
    if (!page || !FindEasel()) return;
    const std::string name = PictureName(*page);
    auto attachment = std::make_unique<TempExport>(name.empty() ? "Picture" : name, ExportType::kJpeg);
    ExportForMailFlag = true;
    attachment->Export();
    // The export's own failures show the mail alert, which clears the flag; a success must not leave it set for the
    // next export, and a failure before the export began has still to be told.
    const bool told = !ExportForMailFlag;
    ExportForMailFlag = false;
    LastAttachment().reset();
    if (attachment->GetStatus() != kNoError) {
        if (!told) ShowAlert(GetLocalizedString("FileStrings", "CantMailObject_DiskSpaceRequired"), AlertKind::kNotice);
        return;
    }
    if (!platform::ComposeMailWithAttachment(name, attachment->GetFiles().front().file)) {
        ShowAlert(GetLocalizedString("FileStrings", "CantMailObject_NoMailProgram"), AlertKind::kNotice);
        return;
    }
    LastAttachment() = std::move(attachment);
}

}  // namespace Tintora
