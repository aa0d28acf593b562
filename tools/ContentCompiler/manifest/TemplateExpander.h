// Rewrites "use", "each", "if" and "${...}" away, leaving plain JSON.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace content {

// One expander serves one thread at a time, because the depth of the current expansion is a
// member.
class TemplateExpander {
public:
    explicit TemplateExpander(QJsonObject templates) : mTemplates(std::move(templates)) {}

    QJsonValue Expand(const QJsonValue& value, const QJsonObject& parameters = {});

private:
    QJsonValue ExpandObject(const QJsonObject& object, const QJsonObject& parameters);
    void Append(QJsonArray& list, const QJsonValue& item, const QJsonObject& parameters);
    QJsonArray Repeat(const QJsonObject& repetition, const QJsonObject& parameters);
    // Takes a copy, because it removes "use" and the parameters from the call as it goes.
    QJsonValue Instantiate(QJsonObject call);

    // By name; each holds a "body" and optional "params".
    QJsonObject mTemplates;
    // Template calls that are open now.
    int mDepth = 0;
};

}  // namespace content
