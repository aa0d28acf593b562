#pragma once

#include <map>
#include <memory>

#include "Gravix/flash/types.h"

namespace swf {

class movie;
class player;
class tagObject;

// A character at a depth. What a sprite or a button shows hangs under its entry.
struct displayEntry {
    displayEntry* parent = nullptr;
    int depth = 0;
    int level = 0;  // The number of entries above this one.
    tagObject* object = nullptr;
    swf::matrix matrix;
    swf::cxform cxform;
    std::string_view name;  // Kept by the tag that placed it.
    std::unique_ptr<movie> sprite;
    // From back to front.
    std::map<int, std::unique_ptr<displayEntry>> children;
};

// What a player shows: a tree of entries over a background.
class displayList {
public:
    explicit displayList(player& owner);
    ~displayList();

    const player& getOwner() const { return mOwner; }
    displayEntry& root() { return mRoot; }
    const displayEntry& root() const { return mRoot; }

    // Null when the tree has grown too deep or too large, as a movie that places itself makes it.
    displayEntry* findOrInsert(displayEntry& parent, int depth);
    // Gives the entry a character in place of the one it has.
    [[nodiscard]] Status place(displayEntry& entry, tagObject& character, movie& instance);
    void removeEntry(displayEntry& entry);
    // Removes what hangs under the entry.
    void clear(displayEntry& entry);
    // Names are separated by "/"; one in front starts at the root, and "../" goes up. Null when nothing has the name.
    displayEntry* findByPath(displayEntry& from, std::string_view path);

    // Counts the changes to the picture since the player last drew it.
    void markChanged() { ++mChangeCount; }
    void clearChanges() { mChangeCount = 0; }
    bool isChanged() const { return mChangeCount != 0; }

    color background{0, 0, 0, 0};

private:
    void empty(displayEntry& entry);

    player& mOwner;
    displayEntry mRoot;
    int mEntryCount = 0;
    std::uint32_t mChangeCount = 0;
};

}  // namespace swf
