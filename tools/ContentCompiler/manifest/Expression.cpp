/*
 * Works out the ${...} placeholders in manifest texts. Interpolate finds them and hands the inside
 * to Evaluate, which runs a recursive descent parser that computes while it reads. The parser's
 * methods call one another from the loosest binding to the tightest, sharing one position in the
 * text. A parameter that is not known gives Undefined and leaves the placeholder standing, whereas
 * a malformed expression throws ContentError.
 */
#include "tools/ContentCompiler/manifest/Expression.h"

#include <QJsonArray>
#include <QtMath>
#include <cmath>

#include "tools/ContentCompiler/manifest/ContentError.h"

namespace content {
namespace {

// Thrown for an unknown parameter. It is a type apart from ContentError so that Evaluate can catch
// it and let real mistakes through.
struct Unbound {};

// Keeps references to the text and the parameters, so both must outlive it.
class Parser {
public:
    Parser(const QString& text, const QJsonObject& parameters) : mText(text), mParameters(parameters) {}

    QJsonValue Whole() {
        const QJsonValue value = Comparison();
        SkipSpaces();
        // Anything left over is an error, as in "1 2", where the parser stops after the 1.
        if (mAt != mText.size()) Fail();
        return value;
    }

private:
    // Takes at most one comparison, so "a == b == c" fails as leftover text. The result is the
    // number 1 or 0.
    QJsonValue Comparison() {
        const QJsonValue left = Sum();
        if (Take("==")) return left == Sum() ? 1 : 0;
        if (Take("!=")) return left != Sum() ? 1 : 0;
        return left;
    }

    // A lone operand passes through untouched, so words and lists survive; an operator demands
    // numbers. The loop groups from the left: 10 - 3 - 2 is 5.
    QJsonValue Sum() {
        for (QJsonValue value = Product();;) {
            if (Take("+"))
                value = AsNumber(value) + AsNumber(Product());
            else if (Take("-"))
                value = AsNumber(value) - AsNumber(Product());
            else
                return value;
        }
    }

    QJsonValue Product() {
        for (QJsonValue value = Term();;) {
            if (Take("*"))
                value = AsNumber(value) * AsNumber(Term());
            else if (Take("/"))
                value = AsNumber(value) / AsNumber(Term());
            else if (Take("%"))
                value = std::fmod(AsNumber(value), AsNumber(Term()));
            else
                return value;
        }
    }

    QJsonValue Term() {
        // The minus binds to the next term alone, so -2 + 5 is 3.
        if (Take("-")) return -AsNumber(Term());
        if (Take("(")) return UpToParenthesis();
        if (Take("'")) {
            const QString word = Span([](QChar c) { return c != '\''; });
            if (!Take("'")) Fail();
            return word;
        }
        const QString word = Span([](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '.'; });
        if (word.isEmpty()) Fail();
        // The first character decides: a letter starts a name, and everything else must read as a
        // number, such as 12 or .5.
        if (!word[0].isLetter()) {
            bool isNumber = false;
            const double number = word.toDouble(&isNumber);
            if (!isNumber) Fail();
            return number;
        }
        // The parenthesis is checked before the parameters, so a parameter named "sin" does not
        // hide the function.
        if (Take("(")) return Call(word, AsNumber(UpToParenthesis()));
        // Parsing stops at the first unknown name, so an error further on shows up only once the
        // parameter is known.
        if (!mParameters.contains(word)) throw Unbound{};
        return mParameters[word];
    }

    QJsonValue UpToParenthesis() {
        const QJsonValue value = Comparison();
        if (!Take(")")) Fail();
        return value;
    }

    // Angles are in degrees: sin(90) is 1.
    double Call(const QString& function, double argument) const {
        if (function == "sin") return std::sin(qDegreesToRadians(argument));
        if (function == "cos") return std::cos(qDegreesToRadians(argument));
        if (function == "floor") return std::floor(argument);
        if (function == "abs") return std::abs(argument);
        Fail();
    }

    // Booleans count as 1 and 0. A string fails even if it looks like a number.
    double AsNumber(const QJsonValue& value) const {
        if (value.isBool()) return value.toBool() ? 1 : 0;
        if (!value.isDouble()) Fail();
        return value.toDouble();
    }

    template <typename Predicate>
    QString Span(Predicate belongs) {
        const qsizetype start = mAt;
        while (mAt < mText.size() && belongs(mText[mAt])) ++mAt;
        return mText.mid(start, mAt - start);
    }

    void SkipSpaces() {
        Span([](QChar c) { return c.isSpace(); });
    }

    // Skips spaces first and moves past the symbol only on a match, so callers can try one symbol
    // after another.
    bool Take(const char* symbol) {
        SkipSpaces();
        const QLatin1String wanted(symbol);
        if (!QStringView(mText).mid(mAt).startsWith(wanted)) return false;
        mAt += wanted.size();
        return true;
    }

    [[noreturn]] void Fail() const { throw ContentError("cannot work out ${" + mText + "}"); }

    const QString& mText;
    const QJsonObject& mParameters;
    qsizetype mAt = 0;
};

// Eight significant digits hide the noise of binary fractions: 0.1 + 0.2 reads "0.3". Tiny
// remainders, such as cos(90) at about 6e-17, would still show an exponent and are written as 0.
QString Spelt(const QJsonValue& value) {
    constexpr int kDigits = 8;
    constexpr double kRoundingDust = 1e-9;
    if (!value.isDouble()) return value.toVariant().toString();
    return QString::number(std::abs(value.toDouble()) < kRoundingDust ? 0.0 : value.toDouble(), 'g', kDigits);
}

}  // namespace

QJsonValue Evaluate(const QString& expression, const QJsonObject& parameters) {
    try {
        return Parser(expression, parameters).Whole();
    } catch (const Unbound&) {
        return QJsonValue::Undefined;
    }
}

// Unknown placeholders are copied as they stand, so a later call with more parameters can fill
// them. Inserted values are not searched again. With n = 3, "x${n}y" becomes "x3y".
QJsonValue Interpolate(const QString& text, const QJsonObject& parameters) {
    QString result;
    qsizetype done = 0;
    for (qsizetype open = text.indexOf("${"); open >= 0; open = text.indexOf("${", done)) {
        // The first brace closes the placeholder, even inside quotes, so an expression cannot
        // contain one.
        const qsizetype close = text.indexOf('}', open);
        if (close < 0) throw ContentError("\"${\" is never closed in \"" + text + '"');
        const QJsonValue value = Evaluate(text.mid(open + 2, close - open - 2), parameters);
        // A placeholder that is the whole text keeps the type of its value: "${n}" yields the
        // number 3, not "3".
        if (open == 0 && close == text.size() - 1 && !value.isUndefined()) return value;
        result += value.isUndefined() ? text.mid(done, close + 1 - done) : text.mid(done, open - done) + Spelt(value);
        done = close + 1;
    }
    return QString(result + text.mid(done));
}

void RequireNoPlaceholder(const QString& text) {
    const qsizetype open = text.indexOf("${");
    if (open < 0) return;
    throw ContentError("unknown parameter in " + text.mid(open, text.indexOf('}', open) + 1 - open));
}

// Zero and empty strings, lists and objects are false, and so are null and undefined, for which
// toBool returns false. The string "0" is true.
bool IsTruthy(const QJsonValue& value) {
    if (value.isString()) return !value.toString().isEmpty();
    if (value.isDouble()) return value.toDouble() != 0;
    if (value.isArray()) return !value.toArray().isEmpty();
    if (value.isObject()) return !value.toObject().isEmpty();
    return value.toBool();
}

}  // namespace content
