#include "platform/system/Mail.h"

#include "platform/system/Programs.h"

namespace platform {

bool ComposeMailWithAttachment(const std::string& subject, const std::filesystem::path& attachment) {
    // Without a mail program it ends at once with a failure; with one, it hands the message over or waits for it.
    constexpr std::chrono::milliseconds kTimeToFail(1500);
    return StartProgramThatMayFail("xdg-email", {"--subject", subject, "--attach", attachment.string()}, kTimeToFail);
}

}  // namespace platform
