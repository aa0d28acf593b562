/*
 * Asks for the file in which a document is to be saved and returns the path without writing
 * anything. The kind decides the file type, and with it the extension, while the open document or
 * the kind's record supplies the start folder. An empty result means that the user gave up.
 */
#include "Tintora/document/dialogs/RSaveAs.h"

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/UserPortfolio.h"
#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"

namespace Tintora {
namespace {

// Kinds other than the project and the template count as pictures.
FourCC DocumentTypeOf(DialogKind kind) {
    if (kind == DialogKind::kSaveProject) return kProjectFileType;
    return kind == DialogKind::kSaveTemplate ? kTemplateFileType : kPictureFileType;
}

// Beside the open document, unless that is a template or one of the ideas.
tFilePath StartFolder(OpenDialogStuff* record) {
    const RPage* page = GetCurrentPage();
    if (page && !page->IsTemplate()) {
        // A page that belongs to a project starts beside the project's file, not its own.
        const RDocument* project = GetCurrentProject();
        const tFilePath& document = project ? project->GetPath() : page->GetPath();
        if (fileExists(document) == kNoError && !LiesInIdeaFolder(document)) return document.parent();
    }
    if (!record) return UserPortfolio::Get().GetEaselDocumentsPath();
    tFilePath folder;
    // An invalid path tells the caller that there is no folder to start in.
    return record->GetFolder(folder) == kNoError ? folder : tFilePath();
}

}  // namespace

std::optional<tFilePath> RSaveAs::SaveAs(DialogKind kind, std::string_view name, bool quiet) {
    const PlainUndoItemScope undoItem;
    OpenDialogStuff* record = OpenDialogStuff::ForKind(kind);
    const FourCC type = DocumentTypeOf(kind);

    RSaveAs dialog;
    platform::FileDialogOptions& options = dialog.Options();
    options.title = NavigationTitle("saveasDlgTitle");
    if (!name.empty()) options.saveName = ApplyFileTypeExtension(name, type, true);
    if (kind == DialogKind::kSaveTemplate) options.shortcuts = {GetIdeaFolder().native()};
    dialog.RequireExtension(std::string(FileTypeExtension(type)));
    // An answer other than OK ends the matter before the dialog appears; with `quiet` the dialog
    // runs regardless.
    if (dialog.MakeDefaultLocationOrFallBack(StartFolder(record)) != kNoError && !quiet &&
        ShowFileAlert("CantSave_PathMissing", options.saveName, AlertKind::kSaveAs) != AlertResult::kOK)
        return {};

    dialog.Run();
    const std::optional<tFilePath>& file = dialog.GetResult();
    // A name that cannot be made into a path comes back invalid, for the save to tell why.
    if (!file || !file->isValid()) return file;
    // SaveAsTemplate remembers the template folder itself, and only after the write has succeeded.
    if (record && kind != DialogKind::kSaveTemplate) record->SetFolder(file->parent());
    return file;
}

}  // namespace Tintora
