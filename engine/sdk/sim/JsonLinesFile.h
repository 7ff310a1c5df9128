#pragma once
// JsonLinesFile: appends records to a JSON Lines file (one compact JSON
// object per line), the form of analytics.jsonl and attribution.jsonl.
// An empty path keeps nothing on disk. A file that cannot be opened is
// logged once and the records are dropped; the game goes on.

#include <filesystem>
#include <string>

namespace vel::sdk {

class JsonLinesFile {
  public:
    explicit JsonLinesFile(std::filesystem::path path = {}) : path_(std::move(path)) {}
    // Appends one line (the compact JSON text of a record, without newline).
    bool Append(const std::string& jsonLine);
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    bool warned_ = false;
};

}  // namespace vel::sdk
