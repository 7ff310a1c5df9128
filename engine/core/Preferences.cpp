/*
 * Keeps preferences as strings in memory and as one JSON object on disk. Open fills a list of
 * entries and an index from key to list position; getters parse the text at each call, setters
 * store text, and only Save writes the file. Add and DeleteKey keep list and index in step, which
 * every look-up relies on. A file that cannot be read makes the store read-only, while a damaged
 * one is put aside and the store starts empty.
 */
#include "engine/core/Preferences.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace vel {

namespace {

constexpr const char* kBytesKey = "bytes";

// A value that is not UTF-8 (a folder name in Latin-1, say) cannot be a JSON
// string: it is stored as {"bytes": "<hex>"} and read back byte for byte.
Json StoredValue(const std::string& value) {
    if (IsUtf8(value)) return value;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(value.size() * 2);
    for (unsigned char c : value) {
        // The high half of the byte comes first: 0xE9 gives 14 and 9, hence "e9", which BytesValue
        // turns back into 14 * 16 + 9 = 233.
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    Json j = Json::object();
    j[kBytesKey] = hex;
    return j;
}

// Accepts just the shape StoredValue writes: a single member holding an even number of lower-case
// hex digits. Any other object gives nothing, and Open then keeps it as JSON text.
std::optional<std::string> BytesValue(const Json& v) {
    if (!v.is_object() || v.size() != 1 || !v.contains(kBytesKey) || !v[kBytesKey].is_string()) return std::nullopt;
    const std::string& hex = v[kBytesKey].get_ref<const std::string&>();
    if (hex.size() % 2) return std::nullopt;
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& folder) {
    file_ = folder / kFileName;
    entries_.clear();
    index_.clear();
    notText_.clear();
    readOnlyReason_.clear();
    readOnlyLogged_ = false;
    std::error_code ec;
    auto text = ReadFile(file_, &ec, read_limit::kPreferences);
    // No file yet is a normal start: the store is empty and can be saved.
    if (!text && ec == std::errc::no_such_file_or_directory) return;
    if (!text) {
        // Unreadable is not damaged: what is in the file may be fine.
        SetReadOnly(PathForLog(file_.string()) + " cannot be read (" + ec.message() + ")");
        Log::Error("Preferences: " + readOnlyReason_ +
                   "; the file is left as it is and the preferences stay in memory");
        // Already reported as an error, so Save need not warn again. This must follow SetReadOnly,
        // which resets the flag.
        readOnlyLogged_ = true;
        return;
    }
    Json j;
    std::string error;
    bool ok = ParseJson(*text, j, &error) && j.is_object();
    if (ok) {
        for (auto& [k, v] : j.items()) {
            if (v.is_string()) {
                Add(k, v.get<std::string>());
            } else if (auto bytes = BytesValue(v)) {
                Add(k, std::move(*bytes));
            } else if (!v.is_null()) {
                Add(k, DumpJson(v));  // a hand-edited number stays usable
                // Remembered so that IsText can tell it from a real string. StoredValue knows no
                // such difference: the next Save writes the value as a JSON string.
                notText_.push_back(k);
            }
        }
        return;
    }
    auto kept = KeepDamagedFile(file_);
    Log::Error("Preferences: cannot read " + PathForLog(file_.string()) + (error.empty() ? "" : " (" + error + ")") +
               "; starting with empty preferences, damaged file kept as " +
               (kept ? kept->filename().string() : std::string("(not moved)")));
}

void Preferences::Add(std::string key, std::string value) {
    // The key must not be present yet, as emplace would keep the old position. The size is taken
    // before the push, so it is the new entry's place, and the key is moved from only after the
    // index has its copy.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
}

std::optional<size_t> Preferences::Find(std::string_view key) const {
    auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

bool Preferences::HasKey(std::string_view key) const { return Find(key).has_value(); }

// Also true for a key that does not exist; use HasKey to tell the two apart.
bool Preferences::IsText(std::string_view key) const {
    return std::find(notText_.begin(), notText_.end(), key) == notText_.end();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto i = Find(key);
    return i ? entries_[*i].second : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto i = Find(key);
    if (!i) return fallback;
    const std::string& s = entries_[*i].second;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number that fits an int: "12" reads as 12, while "12px", "3.0",
    // "+5" and an empty value give the fallback.
    return (ec == std::errc() && p == s.data() + s.size()) ? v : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto i = Find(key);
    if (!i) return fallback;
    const std::string& s = entries_[*i].second;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    return (end && *end == '\0' && !s.empty()) ? v : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // Whatever is set from here on is text, even if the file held a number under this key.
    std::erase(notText_, key);
    if (auto i = Find(key)) {
        entries_[*i].second = std::string(value);
    } else {
        Add(std::string(key), std::string(value));
    }
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::SetFloat(std::string_view key, float value) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // such as "0.1".
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    SetString(key, std::string_view(buf, ec == std::errc() ? static_cast<size_t>(p - buf) : 0));
}

void Preferences::DeleteKey(std::string_view key) {
    std::erase(notText_, key);
    auto i = Find(key);
    if (!i) return;
    index_.erase(index_.find(key));
    entries_.erase(entries_.begin() + static_cast<long>(*i));
    // Entries behind the gap have moved down by one: after deleting the first of a, b, c, the
    // index must say b = 0 and c = 1 instead of 1 and 2.
    for (size_t k = *i; k < entries_.size(); ++k) index_.find(entries_[k].first)->second = k;
}

void Preferences::DeleteAll() {
    notText_.clear();
    entries_.clear();
    index_.clear();
}

void Preferences::SetReadOnly(std::string reason) {
    readOnlyReason_ = reason.empty() ? std::string("read-only") : std::move(reason);
    // A new reason earns a new warning at the next Save.
    readOnlyLogged_ = false;
}

bool Preferences::Save() {
    lastWrite_.reset();
    if (file_.empty()) {  // in-memory store
        lastWrite_ = WriteTicket::Settled(true);
        return true;
    }
    if (readOnly()) {
        if (!readOnlyLogged_) Log::Warning("Preferences: not saved, " + readOnlyReason_);
        readOnlyLogged_ = true;
        return false;
    }
    Json j = Json::object();
    for (auto& [k, v] : entries_) {
        if (!IsUtf8(k)) {
            Log::Error("Preferences: the key " + EscapedForLog(k) + " is not UTF-8 text; it is not saved");
            // One bad key is left out so that the others can still be saved.
            continue;
        }
        j[k] = StoredValue(v);
    }
    std::string text = j.dump(2) + "\n";
    // Holds its own copy of the path, since a writer may call it after Save has returned.
    auto logFailure = [file = file_](bool ok, const std::error_code& ec) {
        if (!ok) Log::Error("Preferences: cannot write " + PathForLog(file.string()) + " (" + ec.message() + ")");
    };
    if (writer_) {
        lastWrite_ = writer_(file_, std::move(text), logFailure);
        // A write still under way counts as success here; its real outcome is known only from
        // lastWrite_ once that is done.
        return !lastWrite_->done() || lastWrite_->ok();
    }
    std::error_code ec;
    const bool ok = WriteFileAtomic(file_, text, &ec);
    logFailure(ok, ec);
    lastWrite_ = WriteTicket::Settled(ok, ec);
    return ok;
}

}  // namespace vel
