#pragma once
// The contact sheet: every generated asset as a labelled thumbnail, grouped
// in sections, on one PNG for review.

#include "AssetWriter.h"

#include <filesystem>
#include <string>

namespace assetgen {

// `onlyGroup` non-empty: only the sections whose name starts with it.
void WriteSheet(const AssetWriter& assets, const std::filesystem::path& file, const std::string& onlyGroup = "");

}  // namespace assetgen
