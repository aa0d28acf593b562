#pragma once

#include "Gravix/flash/movieData.h"

namespace swf {

// A movie within the movie. Each placement of it plays by itself.
class tagDefineSprite : public tagObject {
public:
    tagDefineSprite() : tagObject(tagCode::kDefineSprite) {}

    void visitIds(const idVisitor& visit) override;
    [[nodiscard]] Status place(displayEntry& entry, movie& instance) override;

    std::unique_ptr<movieData> timeline;

private:
    void parseDefinition(stream& body) override;
    void writeDefinition(stream& body) const override;
};

}  // namespace swf
