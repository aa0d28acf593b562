#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

#include "platform/dialogs/FileIcons.h"
#include "platform/windows/Application.h"
#include "tests/support/Folders.h"

namespace {

QImage Drawn(const QIcon& icon) {
    return icon.pixmap(64).toImage();
}

// Sounds and movies are told by their names in any case, and each kind has a picture of its own; every other file has
// the plain sheet.
TEST(FileIcons, SoundsAndMoviesHavePicturesOfTheirOwn) {
    platform::StartApplication();
    const test::TemporaryFolder folder;
    const platform::FileIcons icons;
    const auto of = [&](const char* name) {
        return Drawn(icons.icon(QFileInfo(QString::fromStdString((folder.Path() / name).string()))));
    };

    const QImage file = Drawn(icons.icon(QAbstractFileIconProvider::File));
    const QImage sound = of("Song.wav");
    const QImage movie = of("Kite.mov");
    ASSERT_FALSE(sound.isNull());
    EXPECT_NE(sound, file);
    EXPECT_NE(movie, file);
    EXPECT_NE(movie, sound);
    std::filesystem::create_directory(folder.Path() / "Folder");
    EXPECT_EQ(of("Folder"), Drawn(icons.icon(QAbstractFileIconProvider::Folder)));

    const struct {
        const char* name;
        const QImage& icon;
    } cases[] = {
        {"Tune.MP3", sound}, {"Bell.aiff", sound}, {"Drum.m4a", sound}, {"Boat.mp4", movie},
        {"Trip.MPG", movie}, {"Sea.png", file},    {"Notes.txt", file}, {"NoExtension", file},
    };
    for (const auto& item : cases) EXPECT_EQ(of(item.name), item.icon) << item.name;
}

}  // namespace
