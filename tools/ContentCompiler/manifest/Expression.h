// The little arithmetic between "${" and "}".
#pragma once

#include <QJsonObject>
#include <QString>

namespace content {

// Undefined when the expression names something that `parameters` lacks; an inner repetition may still bind it.
QJsonValue Evaluate(const QString& expression, const QJsonObject& parameters);

// Fills in the placeholders that can be evaluated. A text that is one placeholder takes the type of its value.
QJsonValue Interpolate(const QString& text, const QJsonObject& parameters);

// Throws when `text` still holds a placeholder.
void RequireNoPlaceholder(const QString& text);

bool IsTruthy(const QJsonValue& value);

}  // namespace content
