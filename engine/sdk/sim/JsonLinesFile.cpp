#include "engine/sdk/sim/JsonLinesFile.h"

#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace vel::sdk {

bool JsonLinesFile::Append(const std::string& jsonLine) {
    if (path_.empty()) return false;
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    // Opened without blocking and only as a regular file: a FIFO in its place never stops the game.
    if (!AppendToFile(path_, jsonLine + '\n', &ec)) {
        if (!warned_)
            Log::Warning("[SdkLog] cannot write " + EscapedForLog(path_.string()) + " (" + ec.message() +
                         "); events are not kept");
        warned_ = true;
        return false;
    }
    return true;
}

}  // namespace vel::sdk
