/*
 * Compiles animations and single sequences into an output. An AnimationReader first adds the
 * listed cels to its builder, then turns each sequence into steps that refer to cels by number,
 * name or a picture given in place. The builder collects both until Finish writes them out, so
 * sequences must be read before that.
 */
#include <map>

#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/AnimationBuilder.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

using CelEntry = Tintora::vdFrameRecord::Entry;

// Keeps a value that is not given apart from a given 0.
std::optional<int> OptionalInt(const Node& node) {
    return node ? std::optional(node.Int()) : std::nullopt;
}

class AnimationReader {
public:
    AnimationReader(int animationId, const Node& cels, const Sources& sources)
        : mBuilder(animationId), mSources(sources) {
        for (const Node& cel : cels.Items()) {
            mNames[cel["name"].Text("")] = mBuilder.AddCel(RenderPicture(cel, mSources), ReadPoint(cel["origin"]));
        }
        // Fixed here because invisible and shared cels may be added later, and a script's numbers
        // must reach only the listed ones.
        mListedCels = mBuilder.CelCount();
    }

    // The picture, the frames and the steps follow one another in that order; parts, period and
    // sound then go to the first step, replacing a period or sound of its own.
    void ReadSequence(const Node& sequence) {
        std::vector<Step> steps;
        if (sequence["picture"]) steps.push_back({{ReadEntry(sequence["picture"])}});
        for (const Node& frame : sequence["frames"].Items()) steps.push_back({{ReadEntry(frame)}});
        for (const Node& step : sequence["steps"].Items()) AppendStep(step, steps);
        // The code below uses the first step, so there must be one.
        if (steps.empty()) steps.emplace_back();

        for (const Node& part : sequence["parts"].Items()) {
            const Rect rect = ReadRect(part);
            steps.front().cels.push_back({mBuilder.AddInvisibleCel(rect.GetSize()), rect.TopLeft()});
        }
        if (sequence["period"]) steps.front().period = sequence["period"].Int();
        if (sequence["sound"]) steps.front().soundId = sequence["sound"].Int();
        mBuilder.AddSequence(sequence["id"].Int(), ReadPoint(sequence["at"]), steps);
    }

    AnimationBuilder& Builder() { return mBuilder; }

private:
    void AppendStep(const Node& node, std::vector<Step>& steps) {
        Step step{.period = OptionalInt(node["period"]),
                  .soundId = OptionalInt(node["sound"]),
                  .notice = OptionalInt(node["notify"]),
                  .tag = OptionalInt(node["tag"]),
                  .waitForSound = node["waitForSound"].Bool()};
        for (const Node& cel : node["cels"].Items()) step.cels.push_back(ReadEntry(cel));
        // A script cannot list no cels, so a blank step shows one that has no pixels.
        if (node["cels"] && step.cels.empty()) step.cels.push_back({mBuilder.AddInvisibleCel({1, 1}), {}});
        steps.push_back(step);
        // A hold of 3 adds two empty steps after this one, and the default of 1 adds none.
        for (int held = 1; held < node["hold"].Int(1); ++held) steps.emplace_back();
    }

    CelEntry ReadEntry(const Node& node) {
        if (!node.IsList()) return {CelNumber(node), {}};
        const std::vector<Node> items = node.Items();
        if (items.size() != 3) node.Fail("must be [cel, dx, dy]");
        return {CelNumber(items[0]), {items[1].Int(), items[2].Int()}};
    }

    // A number picks a listed cel, a text looks up a name, and anything else is drawn as a
    // picture.
    int CelNumber(const Node& cel) {
        if (cel.IsNumber()) return cel.IntIn(1, mListedCels);
        if (!cel.IsText()) return mBuilder.ShareCel(RenderPicture(cel, mSources), ReadPoint(cel["origin"]));
        const auto found = mNames.find(cel.Text());
        if (found == mNames.end()) cel.Fail("names no cel of this entry: " + cel.Text());
        return found->second;
    }

    AnimationBuilder mBuilder;
    const Sources& mSources;
    std::map<QString, int> mNames;
    int mListedCels = 0;
};

void CompileAnimation(const Node& entry, const Sources& sources, Output& output) {
    AnimationReader reader(entry["id"].Int(), entry["cels"], sources);
    for (const Node& sequence : entry["sequences"].Items()) reader.ReadSequence(sequence);
    reader.Builder().Finish(output, true);
}

void CompileSequence(const Node& entry, const Sources& sources, Output& output) {
    // Without "animation" the sequence belongs to the animation of its own id. The entry is both
    // the holder of the cels and the sequence itself.
    AnimationReader reader(entry["animation"].Int(entry["id"].Int()), entry["cels"], sources);
    reader.ReadSequence(entry);
    reader.Builder().Finish(output);
}

const Kind kAnimation("animation", CompileAnimation);
const Kind kSequence("sequence", CompileSequence);

}  // namespace
}  // namespace content
