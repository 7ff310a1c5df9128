/*
 * Turns one console entry into what a list row shows: its local time, the first line of its text
 * cut to a limit, and a colour by kind. Fill() puts these on the label, and a click passes the
 * row's data index to onClicked. RowText() is static, so DebugConsole can measure a row by the
 * same text that Fill() draws.
 */
#include "game/console/ConsoleRow.h"

#include <ctime>

std::string ConsoleRow::TimeText(const ConsoleEntry& entry, bool withMilliseconds) {
    const std::time_t t = std::chrono::system_clock::to_time_t(entry.time);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%H:%M:%S", &local);
    std::string out = buffer;
    if (withMilliseconds) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(entry.time.time_since_epoch()).count() % 1000;
        char tail[8];
        std::snprintf(tail, sizeof tail, ".%03d", static_cast<int>(ms));
        std::strftime(buffer, sizeof buffer, "%Y-%m-%d ", &local);
        out = std::string(buffer) + out + tail;
    }
    return out;
}

std::string ConsoleRow::RowText(const ConsoleEntry& entry) {
    std::string first = entry.text.substr(0, entry.text.find('\n'));
    const bool cut = first.size() < entry.text.size() || first.size() > kMaxShown;
    if (first.size() > kMaxShown) {
        // The limit counts bytes, so it may fall inside a character: if a three-byte one starts at
        // 298, n goes 300, 299, 298 and it is dropped whole.
        size_t n = kMaxShown;
        while (n > 0 && (static_cast<unsigned char>(first[n]) & 0xC0) == 0x80) --n;  // whole UTF-8 characters
        first.resize(n);
    }
    return TimeText(entry) + "  " + first + (cut ? " …" : "");
}

vel::Color ConsoleRow::ColorOf(ConsoleKind kind) {
    switch (kind) {
        case ConsoleKind::Warning:
            return {1.0f, 0.85f, 0.35f, 1};
        case ConsoleKind::Error:
            return {1.0f, 0.45f, 0.45f, 1};
        default:
            return {0.92f, 0.92f, 0.92f, 1};
    }
}

void ConsoleRow::Fill(const ConsoleEntry& entry) {
    if (auto* t = label.Get()) {
        t->SetText(RowText(entry));
        t->SetColor(ColorOf(entry.kind));
    }
}

void ConsoleRow::OnPointerClick(vel::ui::PointerEventData&) {
    if (onClicked && dataIndex() >= 0) onClicked(dataIndex());
}
