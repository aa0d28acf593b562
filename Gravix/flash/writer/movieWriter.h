#pragma once

#include "Gravix/flash/movieData.h"
#include "Gravix/flash/records/shape.h"

struct dcPixelMap;

namespace swf {

// Scales and turns `bounds` about its centre, with its scaled top left corner at x, y; a negative scale mirrors it
// there.
matrix makeMatrix(const rect& bounds, double x, double y, double degrees = 0, double xScale = 1, double yScale = 1);

// Builds a movie for any Flash player out of pictures, other movies and sounds, all of which begin in its first frame.
// An operation that fails adds nothing.
class movieWriter {
public:
    // One white frame, at 12 frames a second.
    explicit movieWriter(const rect& frameRect);

    [[nodiscard]] Status write(stream& out) const { return mMovie.write(out); }
    int firstFreeId(int start = 1) const;

    [[nodiscard]] Status addBitmap(PixelView pixels, const matrix& placement, int depth);
    [[nodiscard]] Status addBitmap16(const dcPixelMap& pixels, const matrix& placement, int depth);
    // The source, read to its end, plays by itself.
    void addSprite(std::unique_ptr<movieData> source, const matrix& placement, int depth);
    // The same, but this movie gets as many frames as the source and shows them in step.
    void embedSyncedMovie(std::unique_ptr<movieData> source, const matrix& placement, int depth);
    // A sound in the engine's chunked format.
    [[nodiscard]] Status addSound(ByteSpan engineSound);
    // An invisible button that opens `url` in the same window.
    void addLinkButton(const rect& area, int depth, std::string_view url);

private:
    int define(std::unique_ptr<tagObject> character);
    int defineRectangle(tagCode code, std::int32_t width, std::int32_t height, const fillStyle& fill);
    int defineSprite(std::unique_ptr<movieData> source);
    void place(int id, const matrix& placement, int depth, std::optional<std::string> name = {});
    void addToFrame(int frame, std::unique_ptr<tag> added);

    movieData mMovie;
};

}  // namespace swf
