#include "tools/synth/loudness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "tools/synth/clip.h"
#include "tools/synth/sounds.h"
#include "tools/synth/wav_file.h"

namespace skyrend::synth {
namespace {

// A sound file holds 16 bits, so the tool's own clip and its file differ by half a step at most.
constexpr double kOneStep = 1.0 / 32767;
// What a peak keeps free, so that the file's rounding and the mixer's resampling do not clip.
constexpr double kHighestPeakDb = -1;
constexpr double kExplosionOverClickDb = 3;

/// A steady sine, faded in so that the filters do not ring at its start.
std::vector<double> sine(double hertz, double amplitude) {
    constexpr double kSeconds = 1.5;
    constexpr double kFadeInSeconds = 0.3;
    std::vector<double> samples(static_cast<std::size_t>(kSeconds * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double fade = std::min(time / kFadeInSeconds, 1.0);
        samples[i] = amplitude * fade * std::sin(2 * std::numbers::pi * hertz * time);
    }
    return samples;
}

struct Tone {
    double hertz;
    double level;  ///< Of a sine of half the full scale, as a loudness meter reads it.
};

TEST(LoudnessTest, WeighsTonesAsALoudnessMeterDoes) {
    for (const auto [hertz, level] : {Tone{20, -23.00}, Tone{40, -15.29}, Tone{100, -10.86}, Tone{440, -9.71},
                                      Tone{997, -9.03}, Tone{2000, -6.65}, Tone{5000, -5.71}}) {
        EXPECT_NEAR(weightedLevel(sine(hertz, 0.5)), level, 0.1) << hertz << " Hz";
    }
}

TEST(LoudnessTest, HearsTheLoudestStretchAndTheHighestSample) {
    std::vector<double> samples = sine(997, 0.5);
    samples.resize(samples.size() * 3);
    EXPECT_NEAR(weightedLevel(samples), -9.03, 0.1) << "a long silence after a sound counts for nothing";
    samples[samples.size() - 1] = -0.9;
    EXPECT_NEAR(peakLevel(samples), 20 * std::log10(0.9), 1e-9);
    EXPECT_LT(weightedLevel(std::vector<double>(100)), -150);
}

/// The committed sound files, by their names, which the game loads them by.
std::map<std::string, std::vector<double>> soundFiles() {
    std::map<std::string, std::vector<double>> files;
    for (const auto& entry : std::filesystem::directory_iterator(SKYREND_SOUND_FOLDER)) {
        if (entry.path().extension() == ".wav") files[entry.path().stem()] = readWavFile(entry.path());
    }
    return files;
}

TEST(SoundFilesTest, AreWhatTheToolMakesNow) {
    const auto files = soundFiles();
    const std::vector<Sound> sounds = composeSounds();
    EXPECT_EQ(files.size(), sounds.size());
    for (const auto& [name, clip] : sounds) {
        ASSERT_TRUE(files.contains(name)) << name << ": run skyrend-synth assets/sounds";
        const std::vector<double>& file = files.at(name);
        ASSERT_EQ(file.size(), clip.samples().size()) << name;
        for (std::size_t i = 0; i < file.size(); ++i) {
            ASSERT_NEAR(file[i], clip.samples()[i], kOneStep) << name << ": run skyrend-synth assets/sounds";
        }
    }
}

// An explosion is the loudest thing in play: louder than the click of a button, and the plane's own
// louder than every other sound, so that a loss is never drowned out by a coin.
TEST(SoundFilesTest, ExplosionsStandOutAndNothingClips) {
    const auto isExplosion = [](const std::string& name) {
        return name.starts_with("missile_explosion_") || name.starts_with("missiles_meeting_") ||
               name.starts_with("plane_explosion_");
    };
    const auto isPlaneExplosion = [](const std::string& name) {
        return name.starts_with("plane_explosion_");
    };
    const auto files = soundFiles();
    ASSERT_TRUE(files.contains("button"));
    const double click = weightedLevel(files.at("button"));

    double loudestOther = -200;
    double quietestPlane = 200;
    int explosions = 0;
    for (const auto& [name, samples] : files) {
        EXPECT_LT(peakLevel(samples), kHighestPeakDb) << name;
        const double level = weightedLevel(samples);
        if (isExplosion(name)) {
            ++explosions;
            EXPECT_GE(level, click + kExplosionOverClickDb) << name << " against the click's " << click;
        }
        if (isPlaneExplosion(name)) {
            quietestPlane = std::min(quietestPlane, level);
        } else {
            loudestOther = std::max(loudestOther, level);
        }
    }
    EXPECT_EQ(explosions, 9);
    EXPECT_GT(quietestPlane, loudestOther);
}

}  // namespace
}  // namespace skyrend::synth
