
/*
 * Checks how FontMenuLoader gets a picture for each installed font from a separate helper program,
 * keeps the records in a cache file and builds the font menu from them. The loader is steered from
 * two sides: a shell script can take the helper's place, and the cache can be altered between
 * loads. A new loader is built for each load, so what one learnt reaches the next through the
 * cache file. The last two tests go through the running program instead, by way of the popup and
 * the preferences window.
 */
#include "Tintora/Sources/Text/fonts/FontImages.h"
#include "Tintora/Sources/Text/fonts/FontMenuLoader.h"
#include "Tintora/Sources/Text/fonts/RFontPopup.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/panels/zfxPreferences.h"
#include "platform/base/BigEndian.h"
#include "platform/base/PropertyList.h"
#include "platform/events/TestDriver.h"
#include "platform/files/Folders.h"
#include "tests/support/scenario/Scenario.h"

namespace Tintora {
namespace {

using namespace test;
using platform::Value;
namespace fs = std::filesystem;

class FontMenu : public Scenario {
protected:
    static fs::path RealTool() { return platform::ProgramsFolder() / "GlyphCacheTool"; }
    static fs::path CacheFile() { return FontMenuLoader::MakeCacheURL(); }
    // A file that does not parse gives an empty Value, so a damaged cache shows up as a failed
    // comparison and not as a bad access.
    static Value ReadCache() { return platform::ParsePropertyList(ReadFile(CacheFile())).value_or(Value()); }
    static Value::Array LoadImages() { return FontMenuLoader(RealTool(), CacheFile()).GetFontImages(); }
    // Needs a cache that a load has already filled, and Andika among the installed fonts. The rest
    // of the cache is written back as it was read.
    static void ChangeRecord(const char* key, Value value) {
        Value cache = ReadCache();
        cache.EditDictionary()["Andika"].Set(key, std::move(value));
        WriteFile(CacheFile(), SerializePropertyList(cache));
    }

    // As the helper writes them to the program.
    static Bytes Framed(const std::vector<Value>& messages) {
        Bytes framed;
        for (const Value& message : messages) {
            const Bytes bytes = SerializePropertyList(message);
            platform::BigEndianWriter(framed).U32(bytes.size());
            framed.insert(framed.end(), bytes.begin(), bytes.end());
        }
        return framed;
    }

    // The script first changes to its own folder, so it can name files in Home, such as report,
    // without a path. Without the permissions set here the file could not be run.
    fs::path MakeTool(const std::string& script) const {
        WriteFile(Home() / "tool", "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" + script);
        permissions(Home() / "tool", fs::perms::owner_all);
        return Home() / "tool";
    }
};

TEST_F(FontMenu, TheHelperDrawsEveryFontOnceAndTheCacheServesLaterRuns) {
    const Value::Array images = LoadImages();
    const auto fonts = platform::ListFontFamilies();
    ASSERT_EQ(images.size(), fonts.size());
    // Images come in the order of the installed fonts. The helper's messages name a font by its
    // index in that same order.
    for (std::size_t index = 0; index < fonts.size(); ++index) {
        EXPECT_EQ(images[index][FontImageKey::kName].AsString(), fonts[index].name);
        EXPECT_FALSE(FontMenuLoader::CreateImageFromDictionary(images[index]).IsEmpty());
    }
    const Value record = ReadCache()["Andika"];
    EXPECT_EQ(record[FontImageKey::kCompression].AsInt(), 1);
    EXPECT_THAT(record[FontImageKey::kVersion].AsString(), testing::StartsWith("Version"));

    // The loader has no use for this key. It survives if the record is served from the cache and
    // would be lost if the font were drawn again.
    ChangeRecord("Untouched", true);
    EXPECT_TRUE(LoadImages() == images);
    EXPECT_TRUE(ReadCache()["Andika"].Contains("Untouched"));
}

TEST_F(FontMenu, ADamagedOrStaleCacheIsRebuilt) {
    const Value::Array images = LoadImages();
    const Value sound = ReadCache();
    const std::pair<const char*, Value> faults[] = {{FontImageKey::kVersion, "Version 0"},
                                                    {FontImageKey::kWidth, 2000},
                                                    {FontImageKey::kHeight, -30},
                                                    {FontImageKey::kCompression, 0},
                                                    {FontImageKey::kData, Bytes{1, 2, 3}}};
    // The load in each round must put the cache right again, so the next fault stands alone in an
    // otherwise sound file.
    for (const auto& [key, value] : faults) {
        ChangeRecord(key, value);
        EXPECT_TRUE(LoadImages() == images) << key;
        EXPECT_TRUE(ReadCache() == sound) << key;
    }
    // This has the opening bytes of a binary property list but no contents, so here the whole
    // cache has to be rebuilt, not one record.
    WriteFile(CacheFile(), "bplist00 and no more");
    EXPECT_TRUE(LoadImages() == images);
    EXPECT_TRUE(ReadCache() == sound);

    // The size in the record stays while the data shrinks to eight bytes. The result must be an
    // empty image, not a partly filled one.
    Value cutShort = images.front();
    cutShort.Set(FontImageKey::kData, Bytes(8));
    EXPECT_TRUE(FontMenuLoader::CreateImageFromDictionary(cutShort).IsEmpty());
}

TEST_F(FontMenu, AFontThatCrashesTheHelperIsLeftOutFromThenOn) {
    WriteFile(Home() / "report", Framed({FontImageMessage::Make(FontImageMessage::kCrashedOnFont, 0)}));
    // On the first launch report exists, so the script renames it, sends it on descriptor 3 and
    // ends. On the second it is gone, and exec turns the script into the real helper. Without the
    // rename, each launch would report the crash again.
    const fs::path crashesOnce =
        MakeTool("[ -e report ] || exec '" + RealTool().string() + "' \"$1\"\nmv report sent\ncat sent >&3\n");

    const auto installed = platform::ListFontFamilies();
    // The second round has a helper that reports no crash, so the font can be missing only because
    // the cache remembers it as bad.
    for (const fs::path& tool : {crashesOnce, RealTool()}) {
        FontMenuLoader loader(tool, CacheFile());
        ASSERT_EQ(loader.GetMenu().items.size(), installed.size() - 1);
        EXPECT_EQ(loader.WaitForFonts().front().name, installed[1].name);
        EXPECT_TRUE(loader.GetMenu().items.front().picture);
        EXPECT_TRUE(ReadCache()[installed[0].name].Contains(FontImageKey::kBadFont));
    }
}

TEST_F(FontMenu, ABadFontReportOutsideTheListChangesNothing) {
    using FontImageMessage::kCorruptedFont;
    const int count = static_cast<int>(platform::ListFontFamilies().size());
    // Valid indexes run from 0 to count - 1. These reports name the first index past the end, one
    // before the start, and a string where a number belongs.
    WriteFile(Home() / "report",
              Framed({FontImageMessage::Make(kCorruptedFont, count), FontImageMessage::Make(kCorruptedFont, -1),
                      FontImageMessage::Make(kCorruptedFont, "Andika")}));
    // The script sends the reports and then becomes the real helper, so the genuine messages
    // follow on the same descriptor.
    FontMenuLoader loader(MakeTool("cat report >&3\nexec '" + RealTool().string() + "' \"$1\"\n"), CacheFile());
    EXPECT_EQ(std::ssize(loader.WaitForFonts()), count);
    const Value cache = ReadCache();
    EXPECT_EQ(std::ssize(cache.AsDictionary()), count);
    for (const auto& [name, record] : cache.AsDictionary())
        EXPECT_FALSE(record.Contains(FontImageKey::kBadFont)) << name;
}

TEST_F(FontMenu, AHelperThatDiesOrIsMissingLeavesAMenuOfNames) {
    // The first helper kills itself without a word and the second does not exist. As no font was
    // blamed, none loses its place in the menu; only the pictures are lacking.
    for (const fs::path& tool : {MakeTool("kill -9 $$\n"), Home() / "missing"}) {
        FontMenuLoader loader(tool, CacheFile());
        ASSERT_EQ(loader.GetMenu().items.size(), platform::ListFontFamilies().size());
        EXPECT_EQ(loader.GetMenu().items.front().text, platform::ListFontFamilies().front().name);
        EXPECT_FALSE(loader.GetMenu().items.front().picture);
    }
}

TEST_F(FontMenu, IdleTimeAndQuittingNeverWaitForTheHelper) {
    // This helper reads descriptor 3 to its end and never answers, so a step that waited for a
    // reply would hang. The loader is destroyed at the end of the test with no answer received, as
    // when the program quits.
    FontMenuLoader loader(MakeTool("cat <&3 >/dev/null\n"), CacheFile());
    loader.SetActive(true);
    for (int call = 0; call < 100; ++call) loader.BuildStep();
    EXPECT_FALSE(exists(CacheFile()));
}

TEST_F(FontMenu, ThePopupReportsOnlyANewChoice) {
    struct Panel : CListener {
        void HandleMessage(const zfMessage& message, MessageWord) override { choices.push_back(message.shortParam); }
        std::vector<int> choices;
    };
    Run([] {
        Panel panel;
        RFontPopup popup(&panel);
        popup.SetBounds({150, 100, 300, 140});
        const auto& fonts = GetFontMenuLoader().WaitForFonts();
        // Font 0 is already chosen, so picking it sends nothing; 1 is new and is reported; the
        // second 1 is silent again. That leaves a single 1 in choices.
        for (const int index : {0, 1, 1}) {
            platform::AnswerNextPopUpMenu(fonts[index].name);
            Do([&] { popup.Track(); });
        }
        EXPECT_EQ(panel.choices, std::vector{1});
        // The menu belongs to the shared loader, so the popup must not leave its check mark there.
        EXPECT_FALSE(GetFontMenuLoader().GetMenu().items[1].checked);
        EXPECT_FALSE(GetFontMenuLoader().CopyDefaultFontImage().IsNull());
    });
}

TEST_F(FontMenu, ThePreferencesWindowAsksTheApplicationForEveryPreview) {
    Run([] {
        const Value answer = zfxPreferencesPanelDelegate().requestPanelOptions(Value::Array{"Font Data Array"});
        const Value::Array& previews = answer["Font Data Array"].AsArray();
        ASSERT_EQ(previews.size(), platform::ListFontFamilies().size());
        EXPECT_TRUE(App().getFontMenu() == Value(previews));
        EXPECT_FALSE(FontMenuLoader::CreateImageFromDictionary(previews.front()).IsEmpty());
    });
}

}  // namespace
}  // namespace Tintora
