/*
 * Turns an effect's atom container into an EffectDescription and back. Parse() opens the outer
 * 'sean' atom with ReadAtom(), then walks its children with the same function, while ToContainer()
 * writes the same layout through WriteAtomHeader(). Both directions rest on the same header
 * layout, so a change to one needs the same change in the other.
 */
#include "Gravix/graphics/effects/EffectDescription.h"

#include <algorithm>

#include "platform/base/BigEndian.h"

namespace {

constexpr std::size_t kContainerHeaderSize = 12;
constexpr std::size_t kAtomHeaderSize = 20;
constexpr std::size_t kValueAtomSize = kAtomHeaderSize + 4;
constexpr std::uint32_t kAtomID = 1;
constexpr int kMostCount = 200;

struct Atom {
    FourCC type = 0;
    std::uint32_t id = 0;
    ByteSpan data;
};

std::optional<Atom> ReadAtom(platform::BigEndianReader& in) {
    const std::uint32_t size = in.U32();
    Atom atom{in.U32(), in.U32()};
    in.Skip(8);
    // The size counts the header too, so a smaller one would wrap around in the subtraction below.
    if (size < kAtomHeaderSize) return {};
    atom.data = in.Take(size - kAtomHeaderSize);
    return in.Ok() ? std::optional(atom) : std::nullopt;
}

void WriteAtomHeader(platform::BigEndianWriter& out, std::size_t size, FourCC type, std::size_t children) {
    out.U32(size);
    out.U32(type);
    out.U32(kAtomID);
    // These 32 bits cover both the 16 zero bits and the 16-bit count, which holds for counts below
    // 65536.
    out.U32(children);
    out.Zeros(4);
}

}  // namespace

std::optional<EffectDescription> EffectDescription::Parse(ByteSpan container) {
    platform::BigEndianReader outer(container, kContainerHeaderSize);
    const std::optional<Atom> root = ReadAtom(outer);
    if (!root || root->type != "sean"_cc) return {};

    EffectDescription effect;
    for (platform::BigEndianReader in(root->data); in.Remaining() > 0;) {
        const std::optional<Atom> atom = ReadAtom(in);
        if (!atom) return {};
        if (atom->id != kAtomID) continue;
        const std::int32_t value = platform::BigEndianReader(atom->data).I32();
        if (atom->type == "what"_cc) effect.type = static_cast<FourCC>(value);
        // The remainder keeps its sign: 450 becomes 90 and -90 stays -90. When a type occurs
        // twice, the last atom counts.
        if (atom->type == "angl"_cc) effect.angle = value % 360;
        if (atom->type == "cont"_cc) effect.count = std::clamp(value, 1, kMostCount);
        if (atom->type == "soft"_cc) effect.softness = std::clamp(value, 0, 100);
    }
    return effect.type != 0 ? std::optional(effect) : std::nullopt;
}

Bytes EffectDescription::ToContainer() const {
    const std::pair<FourCC, std::int64_t> atoms[] = {
        {"what"_cc, type}, {"angl"_cc, angle}, {"cont"_cc, count}, {"soft"_cc, softness}};
    Bytes container;
    platform::BigEndianWriter out(container);
    out.Zeros(kContainerHeaderSize);
    // With four children the size is 20 + 4 * 24 = 116, and the container takes 128 bytes.
    WriteAtomHeader(out, kAtomHeaderSize + std::size(atoms) * kValueAtomSize, "sean"_cc, std::size(atoms));
    for (const auto& [atomType, value] : atoms) {
        WriteAtomHeader(out, kValueAtomSize, atomType, 0);
        out.U32(value);
    }
    return container;
}
