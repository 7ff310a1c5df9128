#pragma once
// ObjectDataSO: the catalogue asset — every picture the bouquet editor can
// place, in two ordered lists. The order is the order of the picture grids
// and, for flowers, decides which key gets which flower.
//
// - listObjectDatas: flowers, bows, pots and backgrounds.
// - listWrapperDatas: the wrappers.
// - GetListObjectData(type, isShare, theme): a fresh list, in catalogue
//   order, of the entries of `type` — of every theme when `isShare` is true,
//   else only of `theme`. The entries' own isShare field plays no part.
// - GetListWrapperData(): a fresh list of the wrapper list's entries whose
//   type is Wrapper, whatever their theme.
//
// Storage: a JSON data asset, "ObjectDataSO" under the asset root:
//   {"listObjectDatas":[{"id","objectType":int,"isShare","theme":int,"icon","sprite"}],
//    "listWrapperDatas":[{... the same six ..., "topSprite"}]}
// Load() reads it through vel::Resources (cached, one instance per run).
// A missing file gives null (logged); a damaged file gives an empty or
// partial catalogue with one log line per skipped entry — never a crash.
// The catalogue is never changed at run time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/LevelTheme.h"
#include "game/core/ObjectData.h"
#include "game/core/ObjectType.h"
#include "game/core/WrapperData.h"

class ObjectDataSO {
  public:
    static constexpr const char* kResourcePath = "ObjectDataSO";

    std::vector<std::shared_ptr<ObjectData>> listObjectDatas;
    std::vector<std::shared_ptr<WrapperData>> listWrapperDatas;

    // Entries of one type: all themes with isShare, else those of `theme`.
    std::vector<std::shared_ptr<ObjectData>> GetListObjectData(ObjectType type, bool isShare, LevelTheme theme) const;
    // The wrapper list's entries of type Wrapper.
    std::vector<std::shared_ptr<WrapperData>> GetListWrapperData() const;

    // Builds a catalogue from its JSON text; `source` names it in log lines.
    // Unparsable text gives an empty catalogue (logged).
    static std::shared_ptr<ObjectDataSO> Parse(std::string_view text, std::string_view source);
    // Registers the loader for this type with vel::Resources (once; cheap after).
    static void RegisterLoader();
    // The catalogue at `path` through the resource cache; null (logged) when missing.
    static std::shared_ptr<ObjectDataSO> Load(std::string_view path = kResourcePath);
};
