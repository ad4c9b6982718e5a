#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An 8-bit unsigned mono 22050 Hz RIFF WAV whose sample data starts exactly
// at byte 100: a padding chunk fills the header to that size, so ordinary
// players open the file and the game's 100-byte skip lands on the samples.
bool WriteEffectWav(const std::string& path, const std::vector<uint8_t>& samples);

// A 16-bit stereo RIFF WAV, for listening to rendered music.
bool WriteStereoWav(const std::string& path, const std::vector<int16_t>& interleaved, int rate);

constexpr int kEffectRate = 22050;
constexpr size_t kEffectDataOffset = 100;
