#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Gravix/flash/tags/tag.h"

namespace swf {

class xtagColorXTable;

// A Flash movie as its file has it: the header, the tags in order, and the dictionary of its characters. The timeline
// of a sprite is one too, with the enclosing movie as its parent. It must outlive the players that show it.
class movieData {
public:
    using tagList = std::vector<std::unique_ptr<tag>>;

    explicit movieData(const movieData* parent = nullptr) : mParent(parent), mWhole(parent && parent->mWhole) {}
    movieData(const movieData&) = delete;
    movieData& operator=(const movieData&) = delete;

    // The stream must last until the End tag has been read. Compressed files are refused.
    [[nodiscard]] Status readHeader(stream& in);
    [[nodiscard]] Status readTag();
    [[nodiscard]] Status readAll();
    // As readHeader and readAll, for a file that this engine wrote, so that each part of it has exactly the length
    // that frames it: the header's length is the file's, every tag (in sprites too) reads to the end of its body and
    // the End tag is the last byte; and every shape's fills close. The format holds no checksum; this is what is left
    // to tell damage by.
    [[nodiscard]] Status readWhole(stream& in);
    [[nodiscard]] Status write(stream& out) const;

    const tagList& tags() const { return mTags; }
    // At the end, unless a place is given. Insert only while no player is part of the way through the movie.
    tag& attach(std::unique_ptr<tag> added, std::optional<std::size_t> index = {});
    // Leaves the movie without tags.
    tagList detachAll();
    void setParent(const movieData* parent) { mParent = parent; }
    void visitIds(const tag::idVisitor& visit);

    // The first character of that id and class, in this movie or else in those around it.
    template <typename Character = tagObject>
    Character* findCharacter(int id) const {
        for (auto [entry, end] = mDictionary.equal_range(id); entry != end; ++entry)
            if (auto* character = dynamic_cast<Character*>(entry->second)) return character;
        return mParent ? mParent->findCharacter<Character>(id) : nullptr;
    }
    // The frame, from 0, that has the label.
    std::optional<int> findLabel(std::string_view label) const;
    ByteSpan jpegTables() const;
    const xtagColorXTable* colorTable() const { return mColorTable; }
    // Adds the table, and the marker before it, when the movie has none.
    xtagColorXTable& requireColorTable();

    // Counts the pixels that a bitmap takes once decoded against what the whole movie may hold. False past that.
    bool takePixels(std::size_t count) const;

    int framesLoaded() const { return mFramesLoaded; }
    // Of the longest timeline: the movie's own as its header counts them, or a sprite's as it holds them.
    int longestTimeline() const;
    // In 16.16 frames a second. A sprite has the rate of the outermost movie.
    std::uint32_t effectiveFrameRate() const { return mParent ? mParent->effectiveFrameRate() : frameRate; }

    int version = 0;
    rect frameRect;
    std::uint32_t frameRate = 0;
    int frameCount = 0;

private:
    std::unique_ptr<tag> makeTag(tagCode code) const;
    int nestingDepth() const { return mParent ? mParent->nestingDepth() + 1 : 0; }

    const movieData* mParent = nullptr;
    bool mWhole = false;
    std::size_t mStatedLength = 0;
    stream* mStream = nullptr;
    tagList mTags;
    std::multimap<int, tagObject*> mDictionary;
    std::map<std::string, int, std::less<>> mLabels;
    int mFramesLoaded = 0;
    const tagJPEGTables* mJpegTables = nullptr;
    const tag* mExtensionMarker = nullptr;
    xtagColorXTable* mColorTable = nullptr;
    mutable std::size_t mDecodedPixels = 0;
};

}  // namespace swf
