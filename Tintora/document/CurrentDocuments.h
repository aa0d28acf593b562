#pragma once

namespace Tintora {

class RDocument;
class RPage;

// The page on the screen and the open project, which every level reads here. The screen that shows a page makes it
// current and keeps it; the portfolio makes current the project that it owns. The application holds the one object,
// which starts empty with it.
struct CurrentDocuments {
    RPage* page = nullptr;
    RDocument* project = nullptr;
};

// Null while no application holds them.
CurrentDocuments* FindCurrentDocuments();
// Each is null while there is none, and while there is no application.
RPage* GetCurrentPage();
RDocument* GetCurrentProject();
// Answers the page that was current. Nothing happens while there is no application.
RPage* SetCurrentPage(RPage* page);

}  // namespace Tintora
