/*
 * Collects the outputs of many entries and joins them into one. Add files resources and loose
 * files at once but only groups animation pieces by animation id; Finish then renumbers and merges
 * each group into ordinary resources. Given or assembled, a resource passes through AddResource,
 * which refuses a type and id seen before. Finish moves the collected data out, so it comes once,
 * after the last Add.
 */
#include "tools/ContentCompiler/driver/Linker.h"

#include <set>

#include "Tintora/Sources/vDriver/vdAnimationFormat.h"
#include "platform/base/BigEndian.h"
#include "tools/ContentCompiler/manifest/ContentError.h"
#include "tools/ContentCompiler/media/AnimationBuilder.h"

namespace content {
namespace {

using Tintora::vdFrameRecord;

// Shifts a piece's own cel numbers to their place in the joined animation: after 5 earlier cels,
// its cel 1 becomes 6.
void RaiseCelNumbers(Bytes& sequence, int by) {
    const vdFrameRecord record(sequence);
    record.forEachCommand([&](const vdFrameRecord::Command& command) {
        for (int i = 0; i < command.entryCount; ++i) {
            const vdFrameRecord::Entry entry = record.entry(command, i);
            record.setEntry(command, i, {entry.cel + by, entry.offset});
        }
    });
}

// Lays out a count padded to the header size, a table of offsets and then the bitmaps. Offsets
// count from the start of the data: two cels of 100 and 60 bytes start at header + 8 and header +
// 108.
Bytes FrameSet(const std::vector<Cel>& cels) {
    Bytes data;
    platform::BigEndianWriter out(data);
    out.U16(cels.size());
    out.Zeros(Tintora::kFrameSetHeaderSize - out.Position());
    std::size_t offset = Tintora::kFrameSetHeaderSize + sizeof(std::uint32_t) * cels.size();
    for (const Cel& cel : cels) {
        out.U32(offset);
        offset += cel.bitmap.size();
    }
    for (const Cel& cel : cels) out.Write(cel.bitmap);
    return data;
}

Bytes Registration(const std::vector<Cel>& cels, int Point::*axis) {
    Bytes data;
    platform::BigEndianWriter out(data);
    out.U16(0);  // Cels count from 1.
    for (const Cel& cel : cels) out.U16(cel.origin.*axis);
    return data;
}

}  // namespace

void Linker::Add(const QString& place, Output output) {
    for (Resource& resource : output.resources) AddResource(place, std::move(resource));
    for (LooseFile& file : output.files) mFiles.push_back(std::move(file));
    for (AnimationPiece& piece : output.pieces) {
        std::vector<PlacedPiece>& pieces = mAnimations[piece.animationId];
        // The piece that keeps its numbers goes first, where the shift is 0. Two such pieces
        // cannot both be first.
        const auto where = piece.keepsNumbers ? pieces.begin() : pieces.end();
        if (piece.keepsNumbers && !pieces.empty() && pieces.front().piece.keepsNumbers) {
            throw ContentError(place + ": the same animation as " + pieces.front().place);
        }
        pieces.insert(where, {place, std::move(piece)});
    }
}

Output Linker::Finish() {
    // This fills mResources, so it must precede the loop that empties them.
    for (auto& [id, pieces] : mAnimations) Assemble(id, pieces);
    Output linked;
    for (auto& [key, resource] : mResources) linked.Add(key.first, key.second, std::move(resource.data), resource.name);
    linked.files = std::move(mFiles);
    return linked;
}

void Linker::AddResource(const QString& place, Resource resource) {
    const auto [found, isNew] = mResources.try_emplace({resource.type, resource.id},
                                                       PlacedResource{place, std::move(resource.data), resource.name});
    if (isNew) return;
    throw ContentError(QString("%1: '%2' %3 is already made by %4")
                           .arg(place, QString::fromStdString(platform::FourCCToText(resource.type)),
                                QString::number(resource.id), found->second.place));
}

void Linker::Assemble(int animationId, std::vector<PlacedPiece>& pieces) {
    std::vector<Cel> cels;
    // Starting one below the first id keeps the set from being empty, and without sequences the
    // filling loop below does not run.
    std::set<int> used{animationId - 1};
    for (auto& [place, piece] : pieces) {
        for (Resource& sequence : piece.sequences) {
            if (sequence.id < animationId || sequence.id >= animationId + Tintora::kMaxFrameRecords) {
                throw ContentError(QString("%1: sequence %2 is not among the %3 ids from %4 on")
                                       .arg(place)
                                       .arg(sequence.id)
                                       .arg(Tintora::kMaxFrameRecords)
                                       .arg(animationId));
            }
            // Must come before this piece's cels are appended, as the shift is the count of cels
            // from earlier pieces.
            RaiseCelNumbers(sequence.data, static_cast<int>(cels.size()));
            used.insert(sequence.id);
            AddResource(place, std::move(sequence));
        }
        std::ranges::move(piece.cels, std::back_inserter(cels));
        if (std::ssize(cels) > vdFrameRecord::kCelMask) throw ContentError(place + ": too many cels in one animation");
    }

    const QString& place = pieces.front().place;
    // Loading stops at the first missing id.
    for (int id = animationId; id < *used.rbegin(); ++id) {
        // Sequences 200 and 203 of animation 200 get empty ones at 201 and 202.
        if (used.contains(id)) continue;
        AddResource(place + " (an unused id)", {vdFrameRecord::kResourceType, id, EmptySequence(animationId)});
    }
    AddResource(place, {Tintora::kFrameSetType, animationId, FrameSet(cels)});
    AddResource(place, {Tintora::kRegistrationType, animationId, Registration(cels, &Point::x)});
    // The vertical table takes the next id, so animations 200 and 201 would clash here.
    AddResource(place, {Tintora::kRegistrationType, animationId + 1, Registration(cels, &Point::y)});
}

}  // namespace content
