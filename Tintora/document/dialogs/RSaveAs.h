#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "Gravix/Sources/ZFX/files/FileDesignator.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"

namespace Tintora {

// Asks where a picture, a project or a template is to be saved.
class RPage;

class RSaveAs final : public FileDesignator {
public:
    // The chosen file, which has the document's extension and may be replaced; the caller writes it. An invalid path
    // when the chosen name cannot be made into one. With `quiet`, nothing is said when there is no folder to start in.
    static std::optional<tFilePath> SaveAs(DialogKind kind, std::string_view name, bool quiet = false);

    // Writes a page into a chosen file, as the screen that shows it saves it.
    using PageWriter = std::function<Status(RPage& page, const tFilePath& file)>;
    // Asks, and has `write` write `page`. True when that is done; `path` is then the template's.
    static bool SaveAsTemplate(RPage& page, const PageWriter& write, tFilePath& path);
};

}  // namespace Tintora
