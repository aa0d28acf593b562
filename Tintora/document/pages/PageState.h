#pragma once

namespace Tintora {

// What a page knows about its unsaved changes, as the undo record reads it at the start of an undo or redo.
struct PageState {
    bool modified = false;
    // Unchanged since it was made or wiped.
    bool pristine = false;
    // There was nothing to save before the last undoable edit.
    bool cleanBeforeEdit = false;
    // Wiped since it was saved, so the next save must ask for a name.
    bool saveState = false;
};

}  // namespace Tintora
