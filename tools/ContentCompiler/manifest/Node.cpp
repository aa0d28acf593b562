/*
 * Gives typed access to JSON values and turns a wrong type, size or range into a ContentError with
 * the path of the value. Lookups and Items() hand out child nodes with a longer path, and the
 * readers end in Fail or FailExpecting when the value does not suit. Each lookup is also reported
 * to KeyCheck, whether or not the key exists.
 */
#include "tools/ContentCompiler/manifest/Node.h"

#include <QJsonArray>
#include <QtEndian>
#include <cmath>
#include <limits>

#include "tools/ContentCompiler/manifest/KeyCheck.h"

namespace content {

// Looking into something that is not an object gives an absent node too, so lookups can be
// chained. Key "size" below "icon" gets the path "icon.size".
Node Node::operator[](const char* key) const {
    const QString name = QString::fromUtf8(key);
    KeyCheck::NoteAsked(name);
    return Node(mValue[name], mPath.isEmpty() ? name : mPath + '.' + name);
}

double Node::Number() const {
    if (!IsNumber()) FailExpecting("a number");
    return mValue.toDouble();
}

int Node::Int() const {
    return IntIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Rounds before it tests: with a low of 1, 0.5 passes as 1 and 0.4 fails.
int Node::IntIn(int low, int high) const {
    const double value = std::round(Number());
    // Tested before the cast, as converting a double that does not fit an int is undefined. The
    // negated form also refuses NaN.
    if (!(value >= low && value <= high)) Fail(QString("must lie between %1 and %2").arg(low).arg(high));
    return static_cast<int>(value);
}

bool Node::Bool(bool fallback) const {
    if (!*this) return fallback;
    // A number stands for a truth value as well: 0 is false, any other is true.
    if (IsNumber()) return Number() != 0;
    if (!mValue.isBool()) FailExpecting("true or false");
    return mValue.toBool();
}

QString Node::Text() const {
    if (IsNumber()) return QString::number(Number());
    if (!IsText()) FailExpecting("a text");
    return mValue.toString();
}

std::uint32_t Node::FourCharacterCode() const {
    const QByteArray code = Text().toLatin1();
    if (code.size() != 4) FailExpecting("four characters");
    // The first character lands in the highest byte: "ABCD" gives 0x41424344.
    return qFromBigEndian<std::uint32_t>(code.constData());
}

std::vector<Node> Node::Items() const {
    if (!*this) return {};
    // Lets a manifest write "a" where ["a"] is meant. The lone node keeps its path, without an
    // index.
    if (!IsList()) return {*this};
    std::vector<Node> items;
    for (const QJsonValue item : mValue.toArray()) {
        items.emplace_back(item, QString("%1[%2]").arg(mPath).arg(items.size()));
    }
    return items;
}

std::vector<double> Node::Numbers(std::size_t count) const {
    std::vector<double> numbers;
    for (const Node& item : Items()) numbers.push_back(item.Number());
    if (numbers.size() != count) Fail(QString("must be a list of %1 numbers").arg(count));
    return numbers;
}

void Node::Fail(const QString& problem) const {
    throw ContentError(mPath.isEmpty() ? problem : QString("\"%1\" %2").arg(mPath, problem));
}

void Node::FailExpecting(const char* what) const {
    // Tested first, so that an absent value is called missing and not of the wrong type.
    if (!*this) Fail("is missing");
    Fail(QString("must be ") + what + (IsText() ? ", not \"" + mValue.toString() + '"' : QString()));
}

}  // namespace content
