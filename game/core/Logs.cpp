#include "game/core/Logs.h"

void Logs::Write(vel::LogLevel level, std::string_view text, const vel::Node* /*context*/) {
    // The context only matters to an editor console that can select the node;
    // the runtime's log has none, and the line must stay the fixed text.
    vel::Log::Write(level, text);
}
