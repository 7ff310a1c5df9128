#pragma once
// The generation jobs, one per asset family. Each job draws or synthesises its
// assets, hands them to the writer and, for catalogue objects, records their
// entries in the catalogue model.

#include "AssetWriter.h"
#include "CatalogueModel.h"

namespace assetgen {

void GenerateFlowers(AssetWriter& out, CatalogueModel& catalogue);
void GenerateContinents(AssetWriter& out);
void GenerateWrappers(AssetWriter& out, CatalogueModel& catalogue);
void GenerateBowsAndPots(AssetWriter& out, CatalogueModel& catalogue);
void GenerateBackgrounds(AssetWriter& out, CatalogueModel& catalogue);
void GenerateUi(AssetWriter& out);
void GenerateIcons(AssetWriter& out);
void GenerateItems(AssetWriter& out);
void GenerateSkeletons(AssetWriter& out);
void GenerateSounds(AssetWriter& out);
void GenerateMusic(AssetWriter& out);
void GenerateAdPictures(AssetWriter& out);
void WriteCatalogue(AssetWriter& out, const CatalogueModel& catalogue);

}  // namespace assetgen
