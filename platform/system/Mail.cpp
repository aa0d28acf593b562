#include "platform/system/Mail.h"

#include <QProcess>

namespace platform {

bool ComposeMailWithAttachment(const std::string& subject, const std::filesystem::path& attachment) {
    return QProcess::startDetached(QStringLiteral("xdg-email"),
                                   {QStringLiteral("--subject"), QString::fromStdString(subject),
                                    QStringLiteral("--attach"), QString::fromStdString(attachment.string())});
}

}  // namespace platform
