/*
 * Builds a movie by inserting tags into a finished one-frame movie. Definitions and placements go
 * into the first frame in the order they are made, which puts a character ahead of the tags that
 * place it. Imported movies become sprites: their ids are renumbered to free ones, their
 * definitions move to the main timeline, and their control tags stay behind as the sprite's own
 * timeline. Free ids are found by asking the movie, so an id counts as taken only once its
 * character is attached.
 */
#include "Gravix/flash/writer/movieWriter.h"

#include <cmath>
#include <numbers>

#include "Gravix/flash/tags/bitmapTags.h"
#include "Gravix/flash/tags/buttonTags.h"
#include "Gravix/flash/tags/controlTags.h"
#include "Gravix/flash/tags/drawingTags.h"
#include "Gravix/flash/tags/jpeg.h"
#include "Gravix/flash/tags/tagDefineSprite.h"
#include "Gravix/flash/writer/engineSound.h"
#include "Gravix/graphics/dcTypes.h"
#include "platform/graphics/PictureCodecs.h"

namespace swf {
namespace {

constexpr int kVersion = 3;
constexpr int kFramesPerSecond = 12;
constexpr int kJpegQuality = 100;

// A sprite's timeline may hold nothing but these.
bool belongsInSprite(tagCode code) {
    using enum tagCode;
    constexpr tagCode kControlTags[] = {kEnd,           kShowFrame, kPlaceObject, kPlaceObject2, kRemoveObject,
                                        kRemoveObject2, kDoAction,  kStartSound,  kFrameLabel};
    return std::ranges::count(kControlTags, code) > 0;
}

// The two button tags add to a button defined by another tag, so they must follow it to the main
// timeline.
bool isDefinition(const tag& one) {
    return dynamic_cast<const tagObject*>(&one) || one.code == tagCode::kDefineButtonCxform ||
           one.code == tagCode::kDefineButtonSound;
}

// A movie has only one set of shared tables, so a bitmap from elsewhere brings its own.
std::unique_ptr<tag> withOwnTables(const tagDefineBits& bitmap, ByteSpan tables) {
    auto joined = std::make_unique<tagDefineBitsJPEG2>();
    joined->id = bitmap.id;
    // The tables must come before the image data that is decoded with them.
    joined->data.assign(tables.begin(), tables.end());
    joined->data.insert(joined->data.end(), bitmap.data.begin(), bitmap.data.end());
    return joined;
}

}  // namespace

matrix makeMatrix(const rect& bounds, double x, double y, double degrees, double xScale, double yScale) {
    const double halfWidth = std::trunc(bounds.width() / 2);
    const double halfHeight = std::trunc(bounds.height() / 2);
    const double angle = degrees * std::numbers::pi / 180;
    const double a = std::cos(angle) * xScale, b = -std::sin(angle) * xScale;
    const double c = std::sin(angle) * yScale, d = std::cos(angle) * yScale;
    const double centerX = bounds.xmin + halfWidth, centerY = bounds.ymin + halfHeight;
    // For bounds from 0 to 200 across, x = 0 and an xScale of -1, tx is 0 + 100 + 100 = 200, so
    // the left edge lands on 200 and the right edge on 0.
    return {truncated(a * kFixedOne), truncated(b * kFixedOne), truncated(c * kFixedOne), truncated(d * kFixedOne),
            // A negative scale mirrors the object about its middle, which stays over the scaled rectangle at x, y.
            truncated(x + halfWidth * std::abs(xScale) - a * centerX - c * centerY),
            truncated(y + halfHeight * std::abs(yScale) - b * centerX - d * centerY)};
}

movieWriter::movieWriter(const rect& frameRect) {
    mMovie.version = kVersion;
    mMovie.frameRect = frameRect;
    mMovie.frameRate = kFramesPerSecond * kFixedOne;
    mMovie.frameCount = 1;
    mMovie.attach(std::make_unique<tagSetBackgroundColor>(color{255, 255, 255}));
    mMovie.attach(std::make_unique<tagShowFrame>());
    // `addToFrame` relies on End being the last tag.
    mMovie.attach(std::make_unique<tag>(tagCode::kEnd));
}

int movieWriter::firstFreeId(int start) const {
    while (mMovie.findCharacter(start)) ++start;
    return start;
}

// Frames count from 0. The movie grows to have the frame.
void movieWriter::addToFrame(int frame, std::unique_ptr<tag> added) {
    // New frames go in just before the closing End tag.
    for (; mMovie.frameCount <= frame; ++mMovie.frameCount)
        mMovie.attach(std::make_unique<tagShowFrame>(), mMovie.tags().size() - 1);
    // Each ShowFrame passed uses up one of `frame`, so for frame 1 the search passes the first and
    // stops at the second. Inserting before it puts the tag after whatever the frame already has.
    std::size_t index = 0;
    while (mMovie.tags()[index]->code != tagCode::kShowFrame || frame-- > 0) ++index;
    mMovie.attach(std::move(added), index);
}

int movieWriter::define(std::unique_ptr<tagObject> character) {
    // The next call finds a different id only because this character is attached before returning.
    const int id = character->id = firstFreeId();
    addToFrame(0, std::move(character));
    return id;
}

int movieWriter::defineRectangle(tagCode code, std::int32_t width, std::int32_t height, const fillStyle& fill) {
    auto rectangle = std::make_unique<tagDefineShape>(code);
    rectangle->bounds = {0, 0, width, height};
    rectangle->shape = rectangleShape(width, height, fill);
    return define(std::move(rectangle));
}

void movieWriter::place(int id, const matrix& placement, int depth, std::optional<std::string> name) {
    // Only PlaceObject2 can carry a name.
    auto placed = std::make_unique<tagPlaceObject>(name ? tagCode::kPlaceObject2 : tagCode::kPlaceObject);
    placed->characterId = id;
    placed->matrix = placement;
    placed->depth = depth;
    placed->name = std::move(name);
    addToFrame(0, std::move(placed));
}

Status movieWriter::addBitmap(PixelView pixels, const matrix& placement, int depth) {
    auto bitmap = std::make_unique<tagDefineBitsJPEG2>();
    bitmap->data = jpegSplitTables(platform::EncodePicture({pixels}, platform::PictureFormat::kJpeg, kJpegQuality));
    // Tested before anything is defined, so a failed encoding leaves the movie as it was.
    if (bitmap->data.empty()) return kBadBitmap;
    // A pixel of the bitmap covers 20 twips, so the fill scales by 20, and a picture 100 pixels
    // wide gets a shape of 2000 twips. The bitmap is defined within this initializer, ahead of the
    // shape that refers to it.
    const fillStyle fill{.type = fillStyle::kind::kClippedBitmap,
                         .matrix = {.a = kTwipsPerPixel * kFixedOne, .d = kTwipsPerPixel * kFixedOne},
                         .bitmapId = define(std::move(bitmap))};
    place(defineRectangle(tagCode::kDefineShape3, pixels.width * kTwipsPerPixel, pixels.height * kTwipsPerPixel, fill),
          placement, depth);
    return kNoError;
}

Status movieWriter::addBitmap16(const dcPixelMap& pixels, const matrix& placement, int depth) {
    const platform::Image wide(pixels.size());
    for (int y = 0; y < pixels.height; ++y)
        std::transform(pixels.row<std::uint16_t>(y), pixels.row<std::uint16_t>(y) + pixels.width, wide.View().Row(y),
                       dcWidenPixel);
    return addBitmap(wide.View(), placement, depth);
}

int movieWriter::defineSprite(std::unique_ptr<movieData> source) {
    std::map<int, int> newIds;
    int lastId = 0;
    // New ids are not in the movie yet, so the search for each one starts after the last one
    // given. If 1 and 2 are taken, a source that names 1, 5 and 1 gets 3, 4 and 3.
    source->visitIds([&](int& id) {
        const auto [entry, isNew] = newIds.emplace(id, 0);
        if (isNew) entry->second = lastId = firstFreeId(lastId + 1);
        id = entry->second;
    });

    // Copied while the source still has its tags.
    const Bytes tables(source->jpegTables().begin(), source->jpegTables().end());
    // Definitions keep their order in the main movie's first frame, and control tags go back to
    // the emptied source. Whatever is neither, such as the shared tables, is dropped.
    for (std::unique_ptr<tag>& one : source->detachAll()) {
        if (one->code == tagCode::kDefineBits)
            addToFrame(0, withOwnTables(static_cast<const tagDefineBits&>(*one), tables));
        else if (isDefinition(*one))
            addToFrame(0, std::move(one));
        else if (belongsInSprite(one->code))
            source->attach(std::move(one));
    }

    auto sprite = std::make_unique<tagDefineSprite>();
    // After every id that the source names, even one that it never defines.
    const int id = sprite->id = firstFreeId(lastId + 1);
    sprite->timeline = std::move(source);
    // Comes after the definitions that the sprite's timeline uses.
    addToFrame(0, std::move(sprite));
    return id;
}

void movieWriter::addSprite(std::unique_ptr<movieData> source, const matrix& placement, int depth) {
    place(defineSprite(std::move(source)), placement, depth);
}

void movieWriter::embedSyncedMovie(std::unique_ptr<movieData> source, const matrix& placement, int depth) {
    // Must be read before the source is moved away.
    const int frames = source->framesLoaded();
    const int id = defineSprite(std::move(source));
    // The id keeps the name apart from those of other sprites embedded here.
    const std::string name = "sprite_" + std::to_string(id);
    place(id, placement, depth, name);
    // Three source frames give actions in frames 0 to 2, and `addToFrame` lengthens the movie to
    // match.
    for (int frame = 0; frame < frames; ++frame) {
        actionList actions{action::setTarget(name), action::gotoFrame(frame), action::setTarget("")};
        // Placed after the target is set, so that it stops the sprite and not the main movie. From
        // then on the sprite moves by the gotoFrame actions.
        if (frame == 0) actions.insert(actions.begin() + 1, action{actionCode::kStop, {}});
        addToFrame(frame, std::make_unique<tagDoAction>(std::move(actions)));
    }
}

Status movieWriter::addSound(ByteSpan engineSound) {
    auto definition = std::make_unique<tagDefineSound>();
    soundReference start;
    if (const Status status = convertEngineSound(engineSound, *definition, start)) return status;
    // `start` needs the id before it is handed to its tag.
    start.soundId = define(std::move(definition));
    addToFrame(0, std::make_unique<tagStartSound>(start));
    return kNoError;
}

void movieWriter::addLinkButton(const rect& area, int depth, std::string_view url) {
    auto button = std::make_unique<tagDefineButton>(tagCode::kDefineButton2);
    const int face = defineRectangle(tagCode::kDefineShape, truncated(area.width()), truncated(area.height()), {});
    // The shape serves only as the hit area, so the button itself shows nothing.
    button->records = {{buttonRecord::kHitTest, face, depth}};
    button->actions = {{conditionActions::kPressed, {action::getUrl(url, "_self")}}};
    // The shape begins at 0, 0, so the placement alone carries it to the area's corner.
    place(define(std::move(button)), {.tx = area.xmin, .ty = area.ymin}, depth);
}

}  // namespace swf
