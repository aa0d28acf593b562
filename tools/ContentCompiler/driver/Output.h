// What compiling one entry gives. It is cached as it is, and joined with the other entries' into an archive.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "Gravix/BasicTypes.h"

namespace content {

struct Resource {
    FourCC type = 0;
    int id = 0;
    Bytes data;
    QString name;
};

struct LooseFile {
    QString path;  // relative to the program's data folder
    Bytes data;
    std::vector<Resource> resources{};  // when there are any, the file is an archive of them
};

struct Cel {
    Bytes bitmap;
    Point origin;
};

// Some cels and sequences of an animation. The sequences count the piece's own cels from 1.
struct AnimationPiece {
    int animationId = 0;
    bool keepsNumbers = false;
    std::vector<Cel> cels;
    std::vector<Resource> sequences;
};

struct Output {
    std::vector<Resource> resources;
    std::vector<LooseFile> files;
    std::vector<AnimationPiece> pieces;

    void Add(FourCC type, int id, Bytes data, QString name = {});

    QByteArray Serialize() const;
    static std::optional<Output> Deserialize(const QByteArray& stored);
};

inline QByteArray ToByteArray(ByteSpan bytes) {
    return {AsText(bytes).data(), static_cast<qsizetype>(bytes.size())};
}

}  // namespace content
