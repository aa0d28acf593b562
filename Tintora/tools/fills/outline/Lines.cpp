/*
 * Sorts the runs of each row, then walks from one open end to the next, down left ends and up
 * right ends, until it is back at the start. Each end is closed as it is passed, so it belongs to
 * one contour only. The corners go to the builder, which decides what the contour keeps, and Draw
 * paints whatever path MakePath forms from the result.
 */
#include "Tintora/tools/fills/outline/Lines.h"

#include <algorithm>

#include "Gravix/BasicTypes.h"
#include "Tintora/tools/fills/outline/OutlineBuilders.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

std::unique_ptr<OutlineBuilder> MakeBuilder(Lines::Method method) {
    switch (method) {
        case Lines::Method::kDistance:
            return std::make_unique<OBDist>();
        case Lines::Method::kAngle:
            return std::make_unique<OBAngle>();
        case Lines::Method::kBestFitFloat:
            return std::make_unique<OBBestFit_Float>();
        case Lines::Method::kBestFitInt:
            return std::make_unique<OBBestFit_Int>();
        case Lines::Method::kExact:
            break;
    }
    return std::make_unique<OBExact>();
}

}  // namespace

Lines::Lines(Method method) : mBuilder(MakeBuilder(method)) {}

// Rows skipped on the way stay empty. Runs of one row must not overlap, as the searches below need
// both their left and right ends in ascending order.
void Lines::AddSpan(int row, int left, int right) {
    if (row >= std::ssize(mRows)) mRows.resize(row + 1);
    mRows[row].push_back({left, right});
}

void Lines::Clear() {
    mRows.clear();
    mContours.clear();
    mBuilder->Reset();
}

// Closes the ends it traces, so a second call without Clear adds nothing for the same runs. The
// walk keeps pointers into mRows, and no run may be added until it is done.
void Lines::Build() {
    for (std::vector<Span>& row : mRows) std::ranges::sort(row, {}, &Span::left);
    for (int row = 0; row < std::ssize(mRows); ++row) {
        for (Span& span : mRows[row]) {
            // An end still open here is on a contour not yet walked, such as the edge of a hole.
            if (span.leftOpen) Trace({&span, row, true});
            if (span.rightOpen) Trace({&span, row, false});
        }
    }
}

void Lines::Trace(End start) {
    mBuilder->Reset();
    mBuilder->SetRow(start.row);
    Contour contour;
    for (End end = start; end.Open(); end = end.left ? StepDown(end, contour) : StepUp(end, contour))
        end.Open() = false;
    // Repeats the first corner. A lone run from 2 to 3 in row 0 hands the builder (2, 0), (2, 1),
    // (3, 1) and (3, 0), and this adds (2, 0) again.
    contour.push_back(start.At(start.row));
    mBuilder->Refine(contour);
    mContours.push_back(std::move(contour));
}

// Goes on to the run below, or along it to a neighbour in the same row, or around the bottom of the run itself.
Lines::End Lines::StepDown(End end, Contour& contour) {
    const int below = end.row + 1;
    End turn{end.span, end.row, false};
    if (below < std::ssize(mRows)) {
        // The leftmost run below that can touch this one, as those before it end too far left.
        const auto next = std::ranges::lower_bound(mRows[below], end.span->left, {}, &Span::right);
        if (next != mRows[below].end() && next->Touches(*end.span)) {
            // If the left neighbour rests on the same run, the gap between them is closed from
            // below. With 0 to 2 and 5 to 7 above 0 to 7, the walk goes down at 5, along to 2 and
            // up the neighbour's right end.
            if (end.span == &mRows[end.row].front() || !end.span[-1].Touches(*next)) {
                mBuilder->AddSegment(end.At(end.row), end.At(below), contour);
                return {&*next, below, true};
            }
            --turn.span;
        }
    }
    for (const auto point : {end.At(end.row), end.At(below), turn.At(below)}) mBuilder->AddPoint(point, contour);
    return turn;
}

Lines::End Lines::StepUp(End end, Contour& contour) {
    End turn{end.span, end.row, true};
    if (end.row > 0) {
        std::vector<Span>& above = mRows[end.row - 1];
        // The mirror of StepDown: the run before `beyond` is the rightmost above that can touch
        // this one.
        const auto beyond = std::ranges::upper_bound(above, end.span->right, {}, &Span::left);
        if (beyond != above.begin() && beyond[-1].Touches(*end.span)) {
            const End next{&beyond[-1], end.row - 1, false};
            if (end.span == &mRows[end.row].back() || !end.span[1].Touches(*next.span)) {
                mBuilder->AddSegment(end.At(end.row), next.At(end.row), contour);
                return next;
            }
            // The right neighbour hangs from the same run above, so the walk crosses the gap and
            // goes down that neighbour's left end.
            ++turn.span;
        }
    }
    // One corner is enough, since StepDown begins by adding the top of the end it is given.
    mBuilder->AddPoint(end.At(end.row), contour);
    return turn;
}

platform::Path Lines::MakePath() const {
    platform::Path path;
    for (const Contour& contour : mContours) path.AddPolygon(contour);
    return path;
}

// MakePath is virtual, so a subclass can change the shape without touching the tracing.
void Lines::Draw(platform::Canvas& canvas) const {
    constexpr Pixel kWhite = MakePixel(255, 255, 255);
    const platform::Path path = MakePath();
    canvas.Fill(path, kWhite);
    canvas.Stroke(path, kWhite);
}

}  // namespace Tintora
