#include "platform/system/Mail.h"

#include "platform/system/Programs.h"

namespace platform {

bool ComposeMailWithAttachment(const std::string& subject, const std::filesystem::path& attachment) {
    return StartProgram("xdg-email", {"--subject", subject, "--attach", attachment.string()});
}

}  // namespace platform
