// A value of a manifest that knows its own path, so that asking it for the wrong thing gives a useful error.
#pragma once

#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <vector>

#include "tools/ContentCompiler/manifest/ContentError.h"

namespace content {

class Node {
public:
    Node() = default;
    explicit Node(QJsonValue value, QString path = {}) : mValue(std::move(value)), mPath(std::move(path)) {}

    // A missing key gives an absent node: false when tested, an error when read without a fallback.
    Node operator[](const char* key) const;
    explicit operator bool() const { return !mValue.isUndefined() && !mValue.isNull(); }

    bool IsText() const { return mValue.isString(); }
    bool IsNumber() const { return mValue.isDouble(); }
    bool IsList() const { return mValue.isArray(); }
    bool IsObject() const { return mValue.isObject(); }

    double Number() const;
    double Number(double fallback) const { return *this ? Number() : fallback; }
    int Int() const;
    int Int(int fallback) const { return *this ? Int() : fallback; }
    int IntIn(int low, int high) const;
    bool Bool(bool fallback = false) const;
    QString Text() const;
    QString Text(const QString& fallback) const { return *this ? Text() : fallback; }
    std::uint32_t FourCharacterCode() const;

    // Nothing for an absent node, the node itself when it is not a list.
    std::vector<Node> Items() const;
    std::vector<double> Numbers(std::size_t count) const;

    const QJsonValue& Json() const { return mValue; }
    [[noreturn]] void Fail(const QString& problem) const;

private:
    [[noreturn]] void FailExpecting(const char* what) const;

    QJsonValue mValue{QJsonValue::Undefined};
    QString mPath;
};

}  // namespace content
