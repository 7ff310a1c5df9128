/*
 * Opens the file anew for each record, so no handle is held between calls.
 */
#include "engine/sdk/sim/JsonLinesFile.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace vel::sdk {

bool JsonLinesFile::Append(const std::string& jsonLine) {
    if (path_.empty()) return false;
    std::error_code ec;
    // An error here is not checked, because a missing folder then makes the open below fail and be
    // reported.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (out) out << jsonLine << '\n';
    if (!out) {
        if (!warned_) Log::Warning("[SdkLog] cannot write " + path_.string() + "; events are not kept");
        warned_ = true;
        return false;
    }
    return true;
}

}  // namespace vel::sdk
