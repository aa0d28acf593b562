/*
 * Keeps the tree of entries that a player shows, each one below the root owned by the children map
 * of its parent. An entry is first found or made, then given a character. Removal works from the
 * leaves up, and the player drops its own pointers to an entry before that entry is freed.
 */
#include "Gravix/flash/player/displayList.h"

#include "Gravix/flash/player/player.h"

namespace swf {
namespace {

constexpr int kMaxLevel = 32;
constexpr int kMaxEntries = 8192;

// From front to back, and at any depth.
displayEntry* findByName(displayEntry& under, std::string_view name) {
    for (auto child = under.children.rbegin(); child != under.children.rend(); ++child) {
        if (child->second->name == name) return child->second.get();
        if (displayEntry* deeper = findByName(*child->second, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

displayList::displayList(player& owner) : mOwner(owner) {}

displayList::~displayList() = default;

// An entry already at the depth is returned even when the tree is full; the limits stop only new
// ones, the deepest being at level 32.
displayEntry* displayList::findOrInsert(displayEntry& parent, int depth) {
    if (!mOwner.spendEffort()) return nullptr;
    if (const auto found = parent.children.find(depth); found != parent.children.end()) return found->second.get();
    if (parent.level >= kMaxLevel || mEntryCount >= kMaxEntries) return nullptr;
    ++mEntryCount;
    auto& entry = parent.children[depth] = std::make_unique<displayEntry>(&parent, depth, parent.level + 1);
    return entry.get();
}

Status displayList::place(displayEntry& entry, tagObject& character, movie& instance) {
    empty(entry);
    entry.object = &character;
    return character.place(entry, instance);
}

void displayList::empty(displayEntry& entry) {
    clear(entry);
    mOwner.forget(entry);
    entry.object = nullptr;
    markChanged();
}

void displayList::removeEntry(displayEntry& entry) {
    empty(entry);
    --mEntryCount;
    // The key is copied, since erase takes it by reference and frees the entry that holds it.
    entry.parent->children.erase(int{entry.depth});
}

void displayList::clear(displayEntry& entry) {
    while (!entry.children.empty()) removeEntry(*entry.children.begin()->second);
}

// "/a/b" starts at the root with an empty name, which is skipped, then finds "a" and, under it,
// "b".
displayEntry* displayList::findByPath(displayEntry& from, std::string_view path) {
    displayEntry* entry = path.empty() ? nullptr : path.starts_with('/') ? &mRoot : &from;
    while (entry && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        if (path.starts_with("../") && entry->parent)
            entry = entry->parent;
        else if (!name.empty())
            entry = findByName(*entry, name);
        path.remove_prefix(std::min(name.size() + 1, path.size()));
    }
    return entry;
}

}  // namespace swf
