/*
 * Makes sound files with sox and reads them back with ffmpeg. MakeSoundFile writes the bare
 * samples of a tone beside the target, has sox put them in the container and removes them.
 * ReadSounds has one run of ffmpeg decode every file to bare floats beside it, takes codec, rate
 * and channels from the text that ffmpeg prints, then loads and removes the float files. When
 * either program fails, the current test fails but the code carries on.
 */
#include "tests/support/SoundFiles.h"

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/Programs.h"

namespace test {

std::string Describe(const SoundFileShape& shape) {
    return std::to_string(shape.frames) + " frames, " + std::to_string(shape.channels) + " channels of " +
           std::to_string(shape.bits) + " bits at " + std::to_string(shape.rate) + " Hz in " + shape.container +
           (shape.looped ? ", looped" : "");
}

void MakeSoundFile(const std::filesystem::path& file, const SoundFileShape& shape) {
    const std::filesystem::path raw = file.string() + ".raw";
    {
        // Closed at the end of this block, so that all the samples are in the file before sox
        // opens it.
        std::ofstream out(raw, std::ios::binary);
        const int full = shape.bits == 8 ? 127 : 32767;
        for (std::int64_t frame = 0; frame < shape.frames; ++frame)
            for (int channel = 0; channel < shape.channels; ++channel) {
                // The first channel has 300 Hz and the second 600, so swapped or mixed channels
                // show.
                const double angle = 2 * M_PI * 300.0 * (channel + 1) * static_cast<double>(frame) / shape.rate;
                // A crest is 21845 at 16 bits and 85 at 8.
                const auto value = static_cast<int>(std::lround(std::sin(angle) * full * 2 / 3));
                if (shape.bits == 8) {
                    out.put(static_cast<char>(value));
                } else {
                    // Low byte first, as "-L" tells sox below.
                    out.put(static_cast<char>(value & 0xFF));
                    out.put(static_cast<char>((value >> 8) & 0xFF));
                }
            }
    }
    const std::string bits = std::to_string(shape.bits);
    const ProgramResult made = RunProgram(
        "sox", {"-t", "raw", "-e", "signed-integer", "-b", bits, "-L", "-r", std::to_string(shape.rate), "-c",
                std::to_string(shape.channels), raw.string(), "-t", shape.container, "-b", bits, file.string()});
    EXPECT_EQ(made.exitStatus, 0) << made.errors;
    std::filesystem::remove(raw);
}

std::vector<ReadSound> ReadSounds(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> arguments{"-v", "info", "-y"};
    for (const std::filesystem::path& file : files) arguments.insert(arguments.end(), {"-i", file.string()});
    // "-map 1:a:0" takes the first audio stream of the second file, so each output holds one
    // input's samples.
    for (std::size_t i = 0; i < files.size(); ++i)
        arguments.insert(arguments.end(),
                         {"-map", std::to_string(i) + ":a:0", "-f", "f32le", files[i].string() + ".f32"});
    const ProgramResult read = RunProgram("ffmpeg", arguments);
    EXPECT_EQ(read.exitStatus, 0) << read.errors;

    // The inputs are told before the mapping: "Stream #3:0: Audio: pcm_s16be, 22050 Hz, mono, s16, 352 kb/s".
    std::vector<ReadSound> sounds(files.size());
    // The outputs have "Stream #" lines of their own after the mapping, which would overwrite what
    // was read of the inputs.
    const std::string inputs = read.errors.substr(0, read.errors.find("Stream mapping:"));
    for (std::size_t at = inputs.find("Stream #"); at != std::string::npos; at = inputs.find("Stream #", at + 1)) {
        // The number ends at the colon: "3:0: Audio" gives 3, the file's place in the list.
        const std::size_t index = std::stoul(inputs.substr(at + 8));
        const std::size_t audio = inputs.find("Audio: ", at);
        if (index >= sounds.size() || audio == std::string::npos) continue;
        const std::string line = inputs.substr(audio + 7, inputs.find('\n', audio) - audio - 7);
        ReadSound& sound = sounds[index];
        sound.codec = line.substr(0, line.find_first_of(" ,"));
        const std::size_t hertz = line.find(" Hz, ");
        // In the example above " Hz, " is at 16 and the last comma before it at 9, so the rate
        // starts at 11 and "mono" at 21.
        sound.rate = std::stoi(line.substr(line.rfind(", ", hertz) + 2));
        sound.channels = line.compare(hertz + 5, 4, "mono") == 0 ? 1 : 2;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path raw = files[i].string() + ".f32";
        std::vector<float>& samples = sounds[i].samples;
        // A file that ffmpeg did not write gives no samples.
        samples.resize(std::filesystem::exists(raw) ? std::filesystem::file_size(raw) / sizeof(float) : 0);
        std::ifstream(raw, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size() * sizeof(float)));
        std::filesystem::remove(raw);
    }
    return sounds;
}

}  // namespace test
