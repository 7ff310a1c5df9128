#pragma once
// Preferences: the player's small settings, a string key-value store kept in
// one file of the data folder, "preferences.json" — a JSON object of
// key → string value, readable by a person or a tool.
//
// - Get/Set work in memory; Save() writes the whole file atomically. Numbers
//   are stored as their text (GetInt/GetFloat parse it, giving the default
//   when the text is not a number).
// - A file that cannot be read or parsed is logged, moved aside
//   ("preferences.json.damaged") and the store starts empty: never a crash,
//   and the damaged file is never overwritten.
// - A file that exists but cannot be read (permission, I/O error) is not
//   damage: the real reason is logged, the file stays where it is, and the
//   store runs in memory without ever writing over it (read-only).
// - SetReadOnly(reason): Save() writes nothing (logged once with the reason);
//   the engine sets it when another instance holds the data folder.
// - Keys keep their insertion order in the file; lookups go through an index
//   (a file of 100,000 keys opens in a fraction of a second).

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/BackgroundWriter.h"

namespace vel {

class Preferences {
  public:
    static constexpr const char* kFileName = "preferences.json";

    Preferences() = default;  // in memory only until Open
    // Reads <folder>/preferences.json (missing: empty store).
    void Open(const std::filesystem::path& folder);

    bool HasKey(std::string_view key) const;
    // False for a key whose stored value was no JSON string (a hand-edited
    // number or list: GetString gives its JSON text) until it is set again.
    bool IsText(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file; false (logged) when it could not be written or the
    // store is read-only. With a writer set (the engine's), the file is
    // handed to it: true once handed over, a failure logged when it happens;
    // lastWrite() then says how that write went.
    bool Save();
    using Writer = std::function<std::shared_ptr<const WriteTicket>(const std::filesystem::path&, std::string,
                                                                    BackgroundWriter::DoneCallback)>;
    void SetWriter(Writer writer) { writer_ = std::move(writer); }
    // The last Save's write (settled at once without a writer); null before any, or when refused.
    const std::shared_ptr<const WriteTicket>& lastWrite() const { return lastWrite_; }
    void SetReadOnly(std::string reason);
    bool readOnly() const { return !readOnlyReason_.empty(); }
    const std::filesystem::path& filePath() const { return file_; }

  private:
    std::optional<size_t> Find(std::string_view key) const;
    std::filesystem::path file_;
    Writer writer_;
    std::shared_ptr<const WriteTicket> lastWrite_;
    std::string readOnlyReason_;
    bool readOnlyLogged_ = false;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    void Add(std::string key, std::string value);
    std::vector<std::pair<std::string, std::string>> entries_;                 // file order
    std::vector<std::string> notText_;                                         // keys read from non-strings
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> index_;  // key → position
};

}  // namespace vel
