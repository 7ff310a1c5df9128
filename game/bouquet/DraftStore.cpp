/*
 * Keeps one draft file for the editor: Save and Clear queue writes on the engine, and Load reads
 * the file directly. Because a queued write may not have landed yet, Clear also remembers the path
 * in ClearedPath, which Load consults first and the next Save resets.
 */
#include "game/bouquet/DraftStore.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/core/Logs.h"

namespace {
bool Writable() { return vel::Engine::Exists() && vel::Engine::Get().dataFolder().writable(); }
// A bouquet of a few hundred objects is some tens of kilobytes.
constexpr std::uintmax_t kMaxDraftBytes = 4u << 20;
// The draft cleared in this run while its empty file may still wait in the
// writer's queue: a Load before that write lands finds no draft all the same.
std::filesystem::path& ClearedPath() {
    static std::filesystem::path path;
    return path;
}
}  // namespace

std::filesystem::path DraftStore::Path() { return vel::Engine::Get().dataFolder().path() / kFileName; }

void DraftStore::Save(const Bouquet& bouquet) {
    if (!Writable()) return;
    const auto path = Path();
    // Lifts the mark left by Clear; otherwise Load would go on reporting no draft after this save.
    if (ClearedPath() == path) ClearedPath().clear();
    // The callback holds its own copy of the path, so it does not depend on this call's locals.
    vel::Engine::Get().WriteStoredFile(path, bouquet.ToJson(), [path](bool ok, const std::error_code& ec) {
        if (!ok)
            Logs::LogError("[DRAFT] Write failed.\n <path>: " + vel::PathForLog(path.string()) +
                           "\n <error>: " + ec.message());
    });
}

void DraftStore::Clear() {
    if (!Writable()) return;
    ClearedPath() = Path();
    vel::Engine::Get().WriteStoredFile(Path(), std::string(), [](bool, const std::error_code&) {});
}

std::optional<Bouquet> DraftStore::Load() {
    if (!vel::Engine::Exists()) return std::nullopt;
    const auto path = Path();
    if (ClearedPath() == path) return std::nullopt;
    std::error_code readError;
    const std::optional<std::string> text = vel::ReadFile(path, &readError, kMaxDraftBytes);
    if (!text) {
        // A missing file is the normal case before the first save, so it gets no warning.
        if (readError != std::errc::no_such_file_or_directory)
            Logs::LogWarning("[DRAFT] The draft could not be read; the editor starts fresh.\n <path>: " +
                             vel::PathForLog(path.string()) + "\n <error>: " + readError.message());
        return std::nullopt;
    }
    // Must precede parsing: an empty file is not JSON and would be set aside as damaged.
    if (text->empty()) return std::nullopt;
    std::string why;
    std::optional<Bouquet> bouquet = Bouquet::FromJson(*text, &why);
    if (bouquet) return bouquet;
    Logs::LogWarning("[DRAFT] The draft is damaged; the editor starts fresh.\n <path>: " +
                     vel::PathForLog(path.string()) + "\n <error>: " + why);
    // Reading works in a read-only folder, but moving the file aside does not.
    if (Writable()) {
        if (auto kept = vel::KeepDamagedFile(path))
            Logs::LogWarning("[DRAFT] The damaged draft was kept as " + vel::PathForLog(kept->string()));
    }
    return std::nullopt;
}
