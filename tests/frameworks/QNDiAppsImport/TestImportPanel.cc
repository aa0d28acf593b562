// A panel kind whose window ends at once as its options say: "result" is the run's result, "urls" the files chosen,
// "raise" a status to raise (0 raises an error that carries none). Loading raises when TEST_PANEL_LOAD_RAISES is set.

#include <cstdlib>
#include <stdexcept>

#include "frameworks/QNDFoundation/EXStatusError.h"
#include "frameworks/QNDiAppsImport/iAppsImport.h"
#include "frameworks/QNDiAppsImport/iAppsImportPanelBase.h"

namespace {

// The window never shows it.
class EmptySource : public iAppsWindowControllerDataSource {
public:
    iAppsFolderView::Folder* GetRootFolder() override { return nullptr; }
};

class TestImportPanel : public iAppsImportPanelBase {
    std::unique_ptr<QNDiAppsImportBundleID> newBundleID() override {
        return std::make_unique<QNDiAppsImportBundleID>(EXBundleID::OfCodeAt(reinterpret_cast<void*>(&iAppsImportPanel)).bundle());
    }
    std::unique_ptr<iAppsWindowControllerDataSource> newDataSource() override {
        return std::make_unique<EmptySource>();
    }
    std::string optionsKeyInUserDefaults() const override { return "TestImportPanelOptions"; }

    void runWindow(iAppsWindowControllerDataSource&) override {
        const platform::Value& options = model().GetOptions();
        if (options.Contains("raise")) {
            if (options["raise"].AsInt() == 0) throw std::runtime_error("no status");
            EXOSStatusError::raiseError(options["raise"].AsInt(), "OSStatusError", "raised");
        }
        std::vector<std::filesystem::path> urls;
        for (const auto& url : options["urls"].AsArray()) {
            if (model().IsURLTypeDisplayable(url.AsString())) urls.emplace_back(url.AsString());
        }
        model().SetLastResult(options["result"].AsInt(-2));
        if (model().GetLastResult() == 1) model().SetLastSelectedURLs(urls);
        model().GetMutableOptions().Set("runs", options["runs"].AsInt() + 1);
    }

public:
    static std::unique_ptr<iAppsImportPanelBase> iAppsImportPanel() { return std::make_unique<TestImportPanel>(); }
};

}  // namespace

extern "C" void iAppsImportPanelClasses(std::vector<iAppsImportPanelClass>& classes) {
    if (const char* raises = std::getenv("TEST_PANEL_LOAD_RAISES")) {
        if (std::atoi(raises) == 0) throw std::runtime_error("no status");
        EXOSStatusError::raiseError(std::atoi(raises), "OSStatusError", "load");
    }
    classes.push_back({"TestImportPanel", &TestImportPanel::iAppsImportPanel, [] { return true; }});
}
