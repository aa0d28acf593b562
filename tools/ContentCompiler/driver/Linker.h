// Joins the outputs of an archive's entries: assembles the animations from their pieces and refuses clashing ids.
#pragma once

#include <map>

#include "tools/ContentCompiler/driver/Output.h"

namespace content {

class Linker {
public:
    void Add(const QString& place, Output output);
    // Resources sorted by type and id, and loose files.
    Output Finish();

private:
    struct PlacedPiece {
        QString place;
        AnimationPiece piece;
    };
    struct PlacedResource {
        QString place;
        Bytes data;
        QString name;
    };

    void AddResource(const QString& place, Resource resource);
    void Assemble(int animationId, std::vector<PlacedPiece>& pieces);

    std::map<std::pair<FourCC, int>, PlacedResource> mResources;
    std::map<int, std::vector<PlacedPiece>> mAnimations;
    std::vector<LooseFile> mFiles;
};

}  // namespace content
