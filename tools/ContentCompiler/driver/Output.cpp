/*
 * Checks and stores what an entry compiles to. Serialize and Deserialize run the same Transfer,
 * once with a Writer and once with a Reader, so the two directions agree on the order of fields.
 * Both adapters offer Fields and List, and Transfer needs nothing else from them.
 */
#include "tools/ContentCompiler/driver/Output.h"

#include <QDataStream>
#include <QIODevice>

#include "tools/ContentCompiler/manifest/ContentError.h"

namespace content {
namespace {

constexpr int kLargestId = 0xFFFF;

// One description of the stored form serves both directions.
template <typename Stream, typename OutputType>
void Transfer(Stream& stream, OutputType& output) {
    // Adding or reordering fields here changes the stored form, so bytes stored before such a
    // change no longer match.
    const auto resource = [&](auto& r) { stream.Fields(r.type, r.id, r.data, r.name); };
    stream.List(output.resources, resource);
    stream.List(output.files, [&](auto& file) {
        stream.Fields(file.path, file.data);
        stream.List(file.resources, resource);
    });
    stream.List(output.pieces, [&](auto& piece) {
        stream.Fields(piece.animationId, piece.keepsNumbers);
        stream.List(piece.cels, [&](auto& cel) { stream.Fields(cel.bitmap, cel.origin.x, cel.origin.y); });
        stream.List(piece.sequences, resource);
    });
}

struct Writer {
    QDataStream stream;

    // As a plain function it wins over the template below for Bytes, which are stored as a
    // QByteArray with their length.
    void Field(const Bytes& bytes) { stream << ToByteArray(bytes); }
    void Field(const auto& value) { stream << value; }
    void Fields(const auto&... values) { (Field(values), ...); }
    void List(const auto& items, auto each) {
        stream << static_cast<quint32>(items.size());
        for (const auto& item : items) each(item);
    }
};

struct Reader {
    QDataStream stream;

    void Field(Bytes& bytes) {
        QByteArray stored;
        stream >> stored;
        bytes.resize(stored.size());
        std::copy_n(reinterpret_cast<const std::uint8_t*>(stored.constData()), stored.size(), bytes.data());
    }
    void Field(auto& value) { stream >> value; }
    void Fields(auto&... values) { (Field(values), ...); }
    void List(auto& items, auto each) {
        quint32 count = 0;
        // The count comes from the stored bytes, so items are made one at a time and a stream that
        // runs out ends the loop early.
        stream >> count;
        while (items.size() < count && stream.status() == QDataStream::Ok) each(items.emplace_back());
    }
};

}  // namespace

void Output::Add(FourCC type, int id, Bytes data, QString name) {
    if (id < 0 || id > kLargestId) throw ContentError(QString("the id %1 does not fit in 16 bits").arg(id));
    resources.push_back({type, id, std::move(data), std::move(name)});
}

QByteArray Output::Serialize() const {
    QByteArray stored;
    Writer writer{QDataStream(&stored, QIODevice::WriteOnly)};
    Transfer(writer, *this);
    return stored;
}

std::optional<Output> Output::Deserialize(const QByteArray& stored) {
    Output output;
    Reader reader{QDataStream(stored)};
    Transfer(reader, output);
    // Bytes left over are refused as well as bytes that run short, so a caller gets a whole output
    // or none.
    if (reader.stream.status() != QDataStream::Ok || !reader.stream.atEnd()) return std::nullopt;
    return output;
}

}  // namespace content
