#pragma once

// A new message in the user's mail program, with a file attached. The program is started with an argument list,
// never through a shell.

#include <filesystem>
#include <string>

namespace platform {

// False when no mail program could be started, or it said at once that it could not take the message.
bool ComposeMailWithAttachment(const std::string& subject, const std::filesystem::path& attachment);

}  // namespace platform
