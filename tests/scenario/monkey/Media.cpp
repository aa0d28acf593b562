/*
 * Fills a home folder with small movies, pictures, sounds and songs, some of them damaged on
 * purpose, and reports the first failure as text. Three functions list the commands for ffmpeg,
 * convert and sox without running them; MakeMedia creates the folders, runs the commands one after
 * another, and then writes the Flash animations and the damaged files itself. The folders are
 * addressed by their position in the list from MediaFolders, so the two functions have to agree on
 * its order.
 */
#include "tests/scenario/monkey/Media.h"

#include "Gravix/flash/writer/movieWriter.h"
#include "platform/graphics/Image.h"
#include "tests/Gravix/flash/Movies.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace test::monkey {
namespace {

namespace fs = std::filesystem;

// A command that is still to be run, kept as data so that MakeMedia can run the same one again
// when it fails.
struct Made {
    std::string program;
    std::vector<std::string> arguments;
};

// Each is one second or less, so that making them all takes a moment.
std::vector<Made> MoviesInto(const fs::path& folder) {
    const auto in = [&](const char* name) { return (folder / name).string(); };
    const auto ffmpeg = [](std::vector<std::string> arguments) {
        // The -y lets ffmpeg overwrite a file that a failed attempt left behind, where it would
        // otherwise ask or give up.
        arguments.insert(arguments.begin(), {"-loglevel", "error", "-y"});
        return Made{"ffmpeg", std::move(arguments)};
    };
    // The lavfi input draws the picture from a description, so no source files are needed.
    const auto picture = [](const std::string& source) {
        return std::vector<std::string>{"-f", "lavfi", "-i", source};
    };
    // Takes the first list by value, so that tone can be joined to several commands unchanged.
    // Inputs must come first, since ffmpeg applies options to the next file named.
    const auto joined = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> tone{"-f", "lavfi", "-i", "sine=frequency=440:duration=1"};
    // H.264 in yuv420p takes even sides only, because its colour is halved both ways. That is why
    // the 13 by 7 movie uses yuv444p, while those of 198 by 98 and 720 by 20 can use yuv420p.
    return {
        // The colour source makes nothing smaller than two by two.
        ffmpeg(joined(picture("color=c=red:s=2x2:d=1:r=10"), {"-vf", "scale=1:1", "-c:v", "png", in("Dot.mov")})),
        ffmpeg(joined(picture("testsrc=s=13x7:d=1:r=10"), {"-c:v", "libx264", "-pix_fmt", "yuv444p", in("Bee.mp4")})),
        ffmpeg(joined(joined(picture("color=c=red:s=198x98:d=1:r=10"), tone),
                      {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", in("Red.mp4")})),
        // Shown 556 wide on the page.
        ffmpeg(
            joined(picture("testsrc=s=720x20:d=1:r=25"), {"-c:v", "libx264", "-pix_fmt", "yuv420p", in("Strip.mp4")})),
        ffmpeg(joined(picture("testsrc=s=556x34:d=1:r=10"), {"-c:v", "mpeg4", in("Wide.mov")})),
        ffmpeg(joined(picture("testsrc=s=721x13:d=1:r=10"), {"-c:v", "qtrle", in("Ribbon.mov")})),
        ffmpeg(joined(joined(picture("testsrc=s=352x240:d=1:r=25"), tone),
                      {"-c:v", "mpeg1video", "-c:a", "mp2", "-shortest", "-f", "mpeg", in("Old.mpg")})),
        ffmpeg(joined(tone, {"-c:a", "aac", in("Song only.mov")})),
    };
}

std::vector<Made> PicturesInto(const fs::path& holiday, const fs::path& pets) {
    // ImageMagick writes to the file named last, so the path is added after all the other
    // arguments.
    const auto convert = [](std::vector<std::string> arguments, const fs::path& file) {
        arguments.push_back(file.string());
        return Made{"convert", std::move(arguments)};
    };
    // The two colours given for flag.gif become two frames. Between them the files cover grey,
    // palette and sixteen-bit pictures, and sizes from a single pixel to 300 by 7.
    return {
        convert({"-size", "64x48", "gradient:yellow-blue"}, holiday / "beach.png"),
        convert({"-size", "120x80", "gradient:orange-purple", "-quality", "70"}, holiday / "sunset.jpg"),
        convert({"-size", "40x30", "xc:red", "xc:blue", "-delay", "50"}, holiday / "flag.gif"),
        convert({"-size", "33x17", "gradient:green-white"}, holiday / "boat.bmp"),
        convert({"-size", "50x50", "radial-gradient:white-navy"}, holiday / "sea.tiff"),
        convert({"-size", "1x1", "xc:black"}, pets / "ant.png"),
        convert({"-size", "300x7", "gradient:brown-tan", "-colorspace", "Gray"}, pets / "snake.jpg"),
        convert({"-size", "20x90", "gradient:pink-gold", "-depth", "16"}, pets / "giraffe.tif"),
        convert({"-size", "17x13", "xc:gray", "-type", "Palette"}, pets / "mouse.gif"),
    };
}

// Eight and sixteen bits, one and two channels, from eight thousand to forty-eight thousand samples a second.
std::vector<Made> SoundsInto(const fs::path& sounds, const fs::path& band) {
    // The order matters to sox: no input, the format, the file, then the effect. For beep.wav it
    // becomes -n -r 8000 -b 8 -c 1 beep.wav synth 0.5 sine 440.
    const auto sox = [](const fs::path& file, std::vector<std::string> format, std::vector<std::string> effect) {
        format.insert(format.begin(), "-n");
        format.push_back(file.string());
        format.insert(format.end(), effect.begin(), effect.end());
        return Made{"sox", std::move(format)};
    };
    // ffmpeg picks the encoder from the file's extension, so the same command makes both the mp3
    // and the m4a.
    const auto song = [](const fs::path& file, const char* tone, const char* title, const char* album) {
        return Made{"ffmpeg",
                    {"-loglevel", "error", "-y", "-f", "lavfi", "-i", tone, "-metadata", std::string("title=") + title,
                     "-metadata", "artist=The Crayons", "-metadata", std::string("album=") + album, file.string()}};
    };
    // hush.wav is trimmed to no length at all: a valid file without a sample in it. whistle.wav is
    // the one with 24 bits.
    return {
        sox(sounds / "beep.wav", {"-r", "8000", "-b", "8", "-c", "1"}, {"synth", "0.5", "sine", "440"}),
        sox(sounds / "chord.wav", {"-r", "44100", "-b", "16", "-c", "2"},
            {"synth", "0.5", "sine", "300", "sine", "500"}),
        sox(sounds / "whistle.wav", {"-r", "48000", "-b", "24", "-c", "1"}, {"synth", "0.3", "sine", "2000"}),
        sox(sounds / "hush.wav", {"-r", "8000", "-b", "16", "-c", "1"}, {"trim", "0", "0"}),
        sox(sounds / "hum.aiff", {"-r", "22050", "-b", "16", "-c", "1"}, {"synth", "1", "sine", "300"}),
        sox(sounds / "buzz.aiff", {"-r", "11025", "-b", "8", "-c", "2"}, {"synth", "0.5", "square", "200"}),
        sox(sounds / "click.au", {"-r", "16000", "-b", "16", "-c", "1"}, {"synth", "0.2", "pinknoise"}),
        song(band / "sunny.mp3", "sine=frequency=440:duration=3", "Sunny", "Colours"),
        song(band / "rainy.m4a", "sine=frequency=660:duration=2", "Rainy", "Grey"),
    };
}

// Written as the program writes an animation: a picture, and a square that crosses it a step in each frame.
platform::Bytes Animation(int frames) {
    swf::fixtures::Movie source;
    // Flash measures in twentieths of a pixel, so 2000 by 1600 is 100 by 80 pixels, the size of
    // the picture below.
    source.data->frameRect = {0, 0, 2000, 1600};
    source.square(1, swf::fixtures::kRed, 400);
    // Each step is 160 units, or 8 pixels. With ten frames the offset runs from 0 to 1440, within
    // the width of 2000.
    for (int frame = 0; frame < frames; ++frame) source.place(1, 1, {.tx = frame * 160}).show();
    swf::movieWriter writer({0, 0, 2000, 1600});
    platform::Image picture(platform::Size{100, 80}, 0xFF2060E0);
    // An empty result stands for failure, and MakeMedia checks for it before it writes anything.
    if (writer.addBitmap(picture.View(), {}, 1) != kNoError) return {};
    // With a single frame the square is left out and the picture stands alone, which gives the
    // still.
    if (frames > 1) writer.embedSyncedMovie(source.end(), {}, 2);
    return swf::fixtures::fileOf(writer);
}

}  // namespace

// MakeMedia uses these by number: 0 for movies, 1 and 2 for pictures, 3 for sounds and 4 for
// songs. A new folder belongs at the end, or those numbers must change too.
std::vector<fs::path> MediaFolders(const fs::path& home) {
    return {home / "Documents", home / "Pictures" / "Holiday", home / "Pictures" / "Pets", home / "Music" / "Sounds",
            home / "Music" / "Band"};
}

std::string MakeMedia(const fs::path& home) {
    const std::vector<fs::path> folders = MediaFolders(home);
    // The programs do not create folders, so these must exist before the first command runs.
    for (const fs::path& folder : folders) fs::create_directories(folder);
    std::vector<Made> made = MoviesInto(folders[0]);
    for (Made& more : PicturesInto(folders[1], folders[2])) made.push_back(std::move(more));
    for (Made& more : SoundsInto(folders[3], folders[4])) made.push_back(std::move(more));
    // A maker that fails without a word (about once in a thousand runs on a loaded machine, the program ending
    // before it says anything) is run again; one that fails three times is the afternoon's failure.
    for (const Made& one : made) {
        // The loop looks at the status before the first run, so a fresh result has to count as
        // failed.
        ProgramResult result;
        for (int attempt = 0; attempt < 3 && result.exitStatus != 0; ++attempt) {
            result = RunProgram(one.program, one.arguments);
            // A program that explains its failure would fail the same way again, so only silent
            // failures are repeated.
            if (result.exitStatus != 0 && !result.errors.empty()) break;
        }
        if (result.exitStatus != 0)
            return one.program + " " + one.arguments.back() + " (" + std::to_string(result.exitStatus) +
                   "): " + result.errors;
    }

    const fs::path documents = folders[0];
    const platform::Bytes hop = Animation(10);
    const platform::Bytes still = Animation(1);
    if (hop.empty() || still.empty()) return "The Flash writer wrote nothing.";
    WriteFile(documents / "Hop.swf", hop);
    WriteFile(documents / "Still.swf", still);
    // Cut off in the middle, as by a full card in a camera.
    platform::Bytes cut = ReadFile(documents / "Red.mp4");
    // ffmpeg normally writes an MP4's index at the end, so the first half has picture data but
    // nothing to find it by. Red.mp4 must have been made by now.
    cut.resize(cut.size() / 2);
    WriteFile(documents / "Broken.mov", cut);
    WriteFile(documents / "Empty.mov", std::string_view());
    // The name promises a movie and the content is plain text, so going by the extension is not
    // enough here.
    WriteFile(documents / "Letter.mov", std::string_view("Dear Grandma, this is no movie."));
    WriteFile(folders[2] / "torn.jpg", std::string_view("this is no photograph"));
    return {};
}

}  // namespace test::monkey
