/*
 * Runs the plug-in's open panel for a single file: it loads the bundle, passes the options, and
 * turns the selected URL back into a path.
 */
#include "Tintora/application/panels/zfxOpenPanel.h"

#include "frameworks/QNDFoundation/EXFileURL.h"

namespace Tintora {

using platform::Value;

zfxOpenPanel::Answer zfxOpenPanel::choose(const Options& options, bool useAdapter) {
    // The default Answer has `ran` false, by which the caller can tell a missing panel from a
    // cancelled one.
    if (!loadPanel("CRNOpenPanel.bundle", useAdapter)) return {};
    Value::Dictionary settings;
    // Empty options are left out altogether, so the panel finds no key for them.
    if (!options.title.empty()) settings.emplace("OpenPanelTitleKey", options.title);
    if (!options.defaultButton.empty()) settings.emplace("DefaultButtonTitleKey", options.defaultButton);
    if (!options.cancelButton.empty()) settings.emplace("CancelButtonTitleKey", options.cancelButton);
    if (!options.folder.empty()) settings.emplace("RunForDirectoryKey", FileURLOfPath(options.folder));
    if (!options.fileTypes.empty()) {
        Value::Array types(options.fileTypes.begin(), options.fileTypes.end());
        settings.emplace("FileTypesKey", std::move(types));
    }
    setOptions(std::move(settings));
    const Value result = runPanel();
    // A panel that died is as good as cancelled: the child has seen it go.
    Answer answer{.ran = true};
    // A missing result reads as -1, so only an explicit 0 counts as a choice.
    if (result["UPPanelResult"].AsInt(-1) != 0) return answer;
    const Value& selection = result["UsersSelectionKey"];
    // Only the first selected file is taken.
    if (selection.IsArray() && !selection.AsArray().empty()) answer.chosen = PathOfFileURL(selection.At(0).AsString());
    return answer;
}

}  // namespace Tintora
