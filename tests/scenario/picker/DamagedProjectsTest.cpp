#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/picker/RPicker.h"
#include "tests/scenario/picker/PickerSteps.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class DamagedProjects : public Scenario {
protected:
    static fs::path Shows() { return UserFolder() / "My Slide Shows"; }
};

// Cut at every length, but not at the end of a line where what is left still reads as a whole project: before the
// slides, as a project without any, or after the line of the highest slide, as one with fewer.
std::vector<Bytes> Damaged(const Bytes& saved) {
    const std::string_view text = AsText(saved);
    const std::size_t slides = text.find("[Pages]");
    const std::size_t highest = text.find("Page3=");
    std::vector<Bytes> damaged;
    for (std::size_t length = 1; length < saved.size(); ++length) {
        const bool atLineEnd = text[length - 1] == '\r' || text[length - 1] == '\n';
        if (atLineEnd && (length <= slides || length > highest)) continue;
        damaged.emplace_back(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(length));
    }
    for (const std::string_view part : {"[Pages]", "Page_highnumber", "Page2=", "Page3=", ",1,1,", "\rPage1"}) {
        std::size_t at = text.find(part);
        EXPECT_NE(at, std::string_view::npos) << part;
        for (const std::size_t offset : {std::size_t{1}, part.size() - 2}) {
            Bytes flipped = saved;
            flipped.at(at + offset) ^= 0x21;
            damaged.push_back(flipped);
        }
    }
    return damaged;
}

TEST_F(DamagedProjects, AProjectThatDoesNotReadWholeIsCalledDamagedAndIsNotSavedOver) {
    Run([] {
        MakeTrip();
        PutIntoSlot(3, "Apple");
        Click("Save");
        const Bytes saved = ReadFile(Shows() / "Trip.cnp");
        for (const Bytes& damaged : Damaged(saved)) {
            SCOPED_TRACE(AsText(damaged));
            WriteFile(Shows() / "Torn.cnp", damaged);
            Tintora::App().RequestDocument(Shows() / "Torn.cnp");
            WaitUntil([] { return !AlertText().empty(); });
            EXPECT_THAT(AlertText(), HasSubstr("“Torn.cnp” can't be opened"));
            Answer("OK");
            EXPECT_EQ(Project().GetPath().getFileName(), "Trip.cnp");
            EXPECT_EQ(ReadFile(Shows() / "Torn.cnp"), damaged);
        }
        EXPECT_EQ(Slots(), "ABA");
    });
}

}  // namespace
}  // namespace test
