/*
 * Expands a JSON value by recursion: texts go to Interpolate, objects to ExpandObject, and list
 * items through Append, which may drop an item or put several in its place. Repeat and Instantiate
 * return to the same recursion with other parameters. Repeat adds its bindings to those around it,
 * whereas a template body sees only its own arguments. Errors inside a template are raised within
 * a scope that bears its name.
 */
#include "tools/ContentCompiler/manifest/TemplateExpander.h"

#include "tools/ContentCompiler/manifest/ContentError.h"
#include "tools/ContentCompiler/manifest/Expression.h"

namespace content {
namespace {

// 32 calls may be open at once; one more inside them is taken for endless recursion.
constexpr int kDeepestNesting = 32;

// On a shared key `top` wins.
QJsonObject Overlaid(QJsonObject base, const QJsonObject& top) {
    for (auto it = top.begin(); it != top.end(); ++it) base[it.key()] = it.value();
    return base;
}

}  // namespace

QJsonValue TemplateExpander::Expand(const QJsonValue& value, const QJsonObject& parameters) {
    if (value.isString()) return Interpolate(value.toString(), parameters);
    if (value.isObject()) return ExpandObject(value.toObject(), parameters);
    if (!value.isArray()) return value;
    QJsonArray list;
    for (const QJsonValue item : value.toArray()) Append(list, item, parameters);
    return list;
}

QJsonValue TemplateExpander::ExpandObject(const QJsonObject& object, const QJsonObject& parameters) {
    // Handed over unexpanded, since "make" needs the values that are bound anew on each round.
    if (object.contains("each")) return Repeat(object, parameters);
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // "if" is tested by Append, for items of a list; here it is only kept out of the result.
        if (it.key() != "note" && it.key() != "if") result[it.key()] = Expand(it.value(), parameters);
    }
    // By now the arguments have been expanded with the caller's parameters, which the template
    // itself does not see.
    return result.contains("use") ? Instantiate(result) : result;
}

void TemplateExpander::Append(QJsonArray& list, const QJsonValue& item, const QJsonObject& parameters) {
    // Tested before the item is expanded, so a dropped item costs nothing and cannot fail. This
    // also lets a template that uses itself come to an end.
    if (const QJsonValue condition = item["if"]; !condition.isUndefined()) {
        const QJsonValue holds = Expand(condition, parameters);
        RequireNoPlaceholder(holds.toString());
        if (!IsTruthy(holds)) return;
    }
    const QJsonValue expanded = Expand(item, parameters);
    // An object that became a list, through "each" or a template, is spliced in: [1, {"each":
    // ...}] gives [1, a, b]. A list written as an item stays nested.
    if (item.isObject() && expanded.isArray()) {
        for (const QJsonValue part : expanded.toArray()) list.append(part);
    } else {
        list.append(expanded);
    }
}

QJsonArray TemplateExpander::Repeat(const QJsonObject& repetition, const QJsonObject& parameters) {
    const QJsonValue each = Expand(repetition["each"], parameters);
    const QJsonValue make = repetition["make"];
    if (!(each.isArray() || each.isDouble()) || make.isUndefined()) {
        throw ContentError(R"("each" needs a list or a count, and "make")");
    }
    const QJsonArray rows = each.toArray();
    const QJsonArray names = repetition["as"].toArray();
    const QJsonArray made = make.isArray() ? make.toArray() : QJsonArray{make};
    // A count is rounded, so 2.6 makes 3 rounds; zero or less makes an empty list.
    const qsizetype count = each.isArray() ? rows.size() : qRound(each.toDouble());

    QJsonArray list;
    for (qsizetype i = 0; i < count; ++i) {
        // Starts afresh on each round, so nothing bound for one row leaks into the next. Later
        // bindings win: the outer parameters, the index, the keys of an object row, "item", and
        // last the names in "as". With "as": ["x", "y"] the row [3, 4] binds x = 3 and y = 4.
        QJsonObject inner = parameters;
        inner[repetition["index"].toString("i")] = i;
        if (each.isArray()) {
            inner = Overlaid(inner, rows[i].toObject());
            inner["item"] = rows[i];
            for (qsizetype column = 0; column < names.size(); ++column)
                inner[names[column].toString()] = rows[i][column];
        }
        for (const QJsonValue item : made) Append(list, item, inner);
    }
    return list;
}

QJsonValue TemplateExpander::Instantiate(QJsonObject call) {
    const QString name = call.take("use").toString();
    if (!mTemplates.contains(name)) throw ContentError("there is no template \"" + name + '"');
    if (mDepth == kDeepestNesting) throw ContentError("templates use each other without end");

    return Within("template " + name, [&]() -> QJsonValue {
        const QJsonObject definition = mTemplates.value(name).toObject();
        const QJsonObject defaults = definition["params"].toObject();
        QJsonObject arguments;
        // Takes the declared parameters out of the call, so that only keys meant for the body
        // remain. With "params": {"w": null}, a call with w = 3 and id = 7 leaves id to be laid
        // over the body.
        for (auto it = defaults.begin(); it != defaults.end(); ++it) {
            if (call.contains(it.key())) arguments[it.key()] = call.take(it.key());
        }
        ++mDepth;
        // Runs after all given arguments are in place, so a default may refer to them. Keys come
        // in sorted order, so it may also refer to a default whose name sorts before its own.
        for (auto it = defaults.begin(); it != defaults.end(); ++it) {
            if (arguments.contains(it.key())) continue;
            // A null default marks a parameter that the call must give.
            if (it.value().isNull()) throw ContentError("needs \"" + it.key() + '"');
            arguments[it.key()] = Expand(it.value(), arguments);
        }
        const QJsonValue body = Expand(definition["body"], arguments);
        --mDepth;
        // Keys left in the call override those of the body.
        return body.isObject() ? Overlaid(body.toObject(), call) : body;
    });
}

}  // namespace content
