#include "tools/ContentCompiler/vector/Motion.h"

#include <QLineF>
#include <cmath>
#include <numbers>

#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

// Long edges are cut to this length, in the manifest's units, so that they can curve.
constexpr double kLongestEdge = 1.5;

QPointF ReadPair(const Node& pair) {
    const std::vector<double> numbers = pair.Numbers(2);
    return {numbers[0], numbers[1]};
}

// The keys are evenly spaced. They ease from one to the next and back to the first; steady ones run straight from the
// first to the last and start again.
double ValueAt(const Node& track, double moment, bool steady, double resting) {
    const std::vector<Node> keys = track.Items();
    if (keys.empty()) return resting;
    const double place = moment * static_cast<double>(steady ? keys.size() - 1 : keys.size());
    const auto index = static_cast<std::size_t>(place);
    const double rest = place - std::floor(place);
    return std::lerp(keys[index % keys.size()].Number(), keys[(index + 1) % keys.size()].Number(),
                     steady ? rest : (1 - std::cos(rest * std::numbers::pi)) / 2);
}

QPolygonF Subdivided(const QPolygonF& contour) {
    QPolygonF points;
    for (qsizetype i = 0; i < contour.size(); ++i) {
        const QLineF edge(contour[i], contour[(i + 1) % contour.size()]);
        const int steps = static_cast<int>(std::ceil(edge.length() / kLongestEdge));
        for (int step = 0; step < steps; ++step) points << edge.pointAt(1.0 * step / steps);
    }
    return points;
}

class Bend {
public:
    Bend(const Node& bend, double moment)
        : mWithin(ReadArea(bend["within"])),
          mBone(bend["from"] ? QLineF(ReadPair(bend["from"]), ReadPair(bend["to"])) : QLineF()),
          mPose(bend, moment, mBone.isNull() ? mWithin.center() : mBone.p1()),
          mOnly(bend["only"] ? ReadColor(bend["only"]) : QColor()),
          mExcept(bend["except"] ? ReadColor(bend["except"]) : QColor()) {}

    bool Takes(const QColor& color) const { return color != mExcept && (!mOnly.isValid() || color == mOnly); }

    // Pieces are chosen by where they rest, so that one bend does not carry them out of the next one's reach.
    void Apply(const QPolygonF& resting, QPolygonF& moved) const {
        if (mBone.isNull()) {
            if (mWithin.contains(resting.boundingRect())) moved = mPose.Transform().map(moved);
            return;
        }
        const QPointF along = mBone.p2() - mBone.p1();
        for (qsizetype i = 0; i < resting.size(); ++i) {
            const double reach =
                QPointF::dotProduct(resting[i] - mBone.p1(), along) / QPointF::dotProduct(along, along);
            if (reach > 0 && mWithin.contains(resting[i]))
                moved[i] = mPose.Transform(std::min(reach, 1.0)).map(moved[i]);
        }
    }

private:
    static QRectF ReadArea(const Node& area) {
        constexpr QRectF kEverywhere(-1e4, -1e4, 2e4, 2e4);
        if (!area) return kEverywhere;
        const std::vector<double> n = area.Numbers(4);
        return {n[0], n[1], n[2], n[3]};
    }

    QRectF mWithin;
    QLineF mBone;
    Pose mPose;
    QColor mOnly;
    QColor mExcept;
};

}  // namespace

Pose::Pose(const Node& keys, double moment, QPointF defaultPivot)
    : mPivot(keys["pivot"] ? ReadPair(keys["pivot"]) : defaultPivot) {
    const double turns = moment * keys["times"].Number(1) + keys["phase"].Number(0);
    const bool steady = keys["steady"].Bool();
    const auto value = [&](const char* track, double resting) {
        return ValueAt(keys[track], turns - std::floor(turns), steady, resting);
    };
    mShift = {value("x", 0), value("y", 0)};
    mScale = QPointF(value("wide", 1), value("tall", 1)) * value("grow", 1);
    mTurn = value("turn", 0);
    mOpacity = value("fade", 1);
}

QTransform Pose::Transform(double strength) const {
    const QPointF pivot = mPivot + mShift * strength;
    return QTransform::fromTranslate(pivot.x(), pivot.y())
        .rotate(mTurn * strength)
        .scale(std::lerp(1.0, mScale.x(), strength), std::lerp(1.0, mScale.y(), strength))
        .translate(-mPivot.x(), -mPivot.y());
}

std::vector<Fill> Bent(std::vector<Fill> fills, const Node& bends, double moment, const QTransform& toUnits) {
    std::vector<Bend> all;
    for (const Node& bend : bends.Items()) all.emplace_back(bend, moment);
    if (all.empty()) return fills;
    const QTransform fromUnits = toUnits.inverted();
    for (Fill& fill : fills) {
        for (QPolygonF& contour : fill.contours) {
            const QPolygonF resting = Subdivided(fromUnits.map(contour));
            contour = resting;
            for (const Bend& bend : all)
                if (bend.Takes(fill.color)) bend.Apply(resting, contour);
            contour = toUnits.map(contour);
        }
    }
    return fills;
}

}  // namespace content
