#pragma once

// Small Flash movies, put together tag by tag.

#include "Gravix/flash/movieData.h"
#include "Gravix/flash/streams/mstream.h"
#include "Gravix/flash/tags/controlTags.h"
#include "Gravix/flash/tags/drawingTags.h"
#include "Gravix/flash/tags/tagDefineSprite.h"

namespace swf::fixtures {

inline constexpr color kRed{255, 0, 0};
inline constexpr color kBlue{0, 0, 255};

// Twenty by twenty pixels, at twelve frames a second.
class Movie {
public:
    Movie() {
        data->version = 3;
        data->frameRect = {0, 0, 400, 400};
        data->frameRate = 12 * kFixedOne;
    }

    Movie& add(std::unique_ptr<tag> one) {
        data->attach(std::move(one));
        return *this;
    }
    Movie& define(int id, std::unique_ptr<tagObject> character) {
        character->id = id;
        return add(std::move(character));
    }
    Movie& outline(int id, const shape& drawn) {
        auto definition = std::make_unique<tagDefineShape>(tagCode::kDefineShape3);
        definition->bounds = {0, 0, 400, 400};
        definition->shape = drawn;
        return define(id, std::move(definition));
    }
    Movie& square(int id, color fill, int side = 200) {
        return outline(id, rectangleShape(side, side, {.color = fill}));
    }
    Movie& sprite(int id, Movie& timeline) {
        auto definition = std::make_unique<tagDefineSprite>();
        definition->timeline = timeline.end();
        return define(id, std::move(definition));
    }
    Movie& place(int id, int depth, matrix at = {}, std::optional<std::string> name = {}) {
        auto placed = std::make_unique<tagPlaceObject>();
        placed->characterId = id;
        placed->depth = depth;
        placed->matrix = at;
        placed->name = std::move(name);
        return add(std::move(placed));
    }
    Movie& act(actionList actions) { return add(std::make_unique<tagDoAction>(std::move(actions))); }
    Movie& show(int frames = 1) {
        for (data->frameCount += frames; frames > 0; --frames) add(std::make_unique<tagShowFrame>());
        return *this;
    }
    std::unique_ptr<movieData> end() {
        add(std::make_unique<tag>(tagCode::kEnd));
        return std::move(data);
    }

    std::unique_ptr<movieData> data = std::make_unique<movieData>();
};

template <typename Writable>
Bytes fileOf(const Writable& movie) {
    mstream out;
    return movie.write(out) == kNoError ? out.detachBuffer() : Bytes();
}

inline Status parse(ByteSpan file, movieData& movie) {
    mstream in(file);
    const Status status = movie.readHeader(in);
    return status != kNoError ? status : movie.readAll();
}

}  // namespace swf::fixtures
