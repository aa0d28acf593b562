#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "fuzz/Program.h"

using namespace Tintora;

namespace {

// The pictures that the seeds' slides name, beside the project.
void MakeSlides(const std::filesystem::path& folder) {
    for (const char* name : {"A.crn", "B.crn"}) {
        const auto page = RPage::CreateUntitled(tFilePath(folder));
        static_cast<void>(page->Save(tFilePath(folder / name), false, false));
    }
}

}  // namespace

// A project opened as the picker opens one, with its slides loaded.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Program();
    const std::filesystem::path file = AsFile({data, size}, "input.cnp");
    static const bool slides = (MakeSlides(file.parent_path()), true);
    static_cast<void>(slides);
    try {
        RDocument project(tFilePath(file), false);
        if (project.LoadSlides(true, false) != kNoError) return 0;
        project.GetConfig().ForEachPage(
            [&](const PageLine& line, int) { static_cast<void>(project.GetConfig().ResolvePagePath(line.path)); });
        for (RPage* page : project.GetPages()) static_cast<void>(page->GetSlideEntry());
    } catch (std::int16_t) {
        // Not a project.
    }
    return 0;
}
