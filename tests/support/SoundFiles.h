#pragma once

// Sound files of every shape that a child may bring, made by sox, and their samples as another program reads them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace test {

struct SoundFileShape {
    std::int64_t frames = 0;
    int channels = 1;
    int bits = 16;
    int rate = 22050;
    const char* container = "wav";  // Or "aiff".
    bool looped = false;
};

// The shapes that every import and export is tried with: lengths about the edges of the time line's grain of 16
// frames and the slice of 512, mono and stereo, 8 and 16 bits, 11025 to 88200 Hz.
inline const std::vector<SoundFileShape>& SoundFileShapes() {
    static const std::vector<SoundFileShape> kShapes = {
        {1, 1, 16, 22050, "wav"},     {15, 2, 8, 11025, "aiff"},          {16, 1, 8, 44100, "wav"},
        {17, 2, 16, 88200, "aiff"},   {511, 1, 16, 11025, "aiff"},        {512, 2, 16, 22050, "wav"},
        {1000, 1, 16, 44100, "aiff"}, {1001, 1, 16, 22050, "aiff"},       {1001, 1, 16, 22050, "aiff", true},
        {22050, 2, 8, 22050, "wav"},  {22050, 1, 8, 44100, "aiff", true},
    };
    return kShapes;
}

std::string Describe(const SoundFileShape& shape);
// A tone of a few hundred hertz at two thirds of full scale, with every channel different, in `shape`.
void MakeSoundFile(const std::filesystem::path& file, const SoundFileShape& shape);
// A sound file as ffmpeg reads it: its codec, rate and channels, and every sample of every channel, interleaved,
// from -1 to 1 (exactly k / 2^(bits - 1) for plain integers).
struct ReadSound {
    std::string codec;
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::int64_t Frames() const { return channels > 0 ? std::ssize(samples) / channels : 0; }
};
// All the files by one run of ffmpeg, in their order.
std::vector<ReadSound> ReadSounds(const std::vector<std::filesystem::path>& files);

}  // namespace test
