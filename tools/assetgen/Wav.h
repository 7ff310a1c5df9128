#pragma once
// RIFF/WAVE writer: 16-bit PCM, mono.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int rate);

}  // namespace assetgen
