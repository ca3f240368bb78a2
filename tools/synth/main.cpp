// Synthesises the game's sounds. After changing one, run: skyrend-synth assets/sounds

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "sounds.h"
#include "wav_file.h"

// Takes the target folder as its one argument and creates it if need be.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: skyrend-synth FOLDER\n";
        return EXIT_FAILURE;
    }
    // An exception from creating the folder, composing or writing ends the run with a message and
    // a failure code. Sounds written before it are not removed here.
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto& [name, clip] : skyrend::synth::composeSounds()) {
            skyrend::synth::writeWavFile(folder / (name + ".wav"), clip);
        }
    } catch (const std::exception& error) {
        std::cerr << "skyrend-synth: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
