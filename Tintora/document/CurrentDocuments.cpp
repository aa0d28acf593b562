/*
 * Finds the application's CurrentDocuments anew at each call, so no pointer to it is kept here and
 * each function copes with its absence.
 */
#include "Tintora/document/CurrentDocuments.h"

#include <utility>

#include "Tintora/Sources/Utility/ServiceHolder.h"

namespace Tintora {

CurrentDocuments* FindCurrentDocuments() {
    return ServiceHolder<CurrentDocuments>::Find();
}

RPage* GetCurrentPage() {
    const CurrentDocuments* const current = FindCurrentDocuments();
    return current ? current->page : nullptr;
}

RDocument* GetCurrentProject() {
    const CurrentDocuments* const current = FindCurrentDocuments();
    return current ? current->project : nullptr;
}

// The old page is returned so that a caller can put it back.
RPage* SetCurrentPage(RPage* page) {
    CurrentDocuments* const current = FindCurrentDocuments();
    return current ? std::exchange(current->page, page) : nullptr;
}

}  // namespace Tintora
