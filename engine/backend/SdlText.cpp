#include "engine/backend/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#ifdef __EMSCRIPTEN__
#include <filesystem>
#endif

#include "engine/core/Log.h"
#include "engine/core/Sanitizers.h"

namespace vel {

namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans";

// Bytes of the UTF-8 sequence starting at s[i].
size_t CharLength(std::string_view s, size_t i) {
    // Unsigned, because a plain char may be negative for bytes from 0x80 up and would then pass
    // the one-byte test.
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so 2 bytes; 0xE2 >> 4 is 0xE, so
    // 3. A stray continuation byte counts as 1, which keeps the caller's loop moving.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the string is shortened to the bytes that remain.
    return std::min(n, s.size() - i);
}

class SdlTextRasterizer : public TextRasterizer {
  public:
    SdlTextRasterizer() {
        // TTF_Init counts its callers, so several rasterizers may live at once.
        inited_ = TTF_Init() == 0;
        if (!inited_) Log::Error(std::string("SdlText: TTF_Init failed: ") + TTF_GetError());
    }
    // Fonts are closed while SDL_ttf is still up, and TTF_Quit runs only after a successful
    // TTF_Init so that the library's count stays balanced.
    ~SdlTextRasterizer() override {
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
        fonts_.clear();
        if (inited_) TTF_Quit();
    }

    int LineHeight(const TextStyle& style) override {
        TTF_Font* font = inited_ ? FontFor(style) : nullptr;
        // Negative spacing counts as 0 and the fraction is dropped: a line skip of 35 at spacing
        // 1.5 gives 52.
        return font ? static_cast<int>(TTF_FontLineSkip(font) * std::max(0.0f, style.lineSpacing)) : 0;
    }

    // The same line breaks and sizes as Render, with no glyphs drawn.
    TextExtent Measure(std::string_view utf8, const TextStyle& style) override {
        if (utf8.empty()) return {};
        TTF_Font* font = inited_ ? FontFor(style) : nullptr;
        if (!font) return {};
        const std::vector<std::string> lines = BreakLines(font, utf8, style.wrapWidth, style.pixelSize);
        int width = 0;
        for (const auto& line : lines) width = std::max(width, Width(font, line));
        const int skip = static_cast<int>(TTF_FontLineSkip(font) * std::max(0.0f, style.lineSpacing));
        const int height = TTF_FontHeight(font) + skip * static_cast<int>(lines.size() - 1);
        if (width <= 0 || height <= 0) return {};
        return {width, height};
    }

    Image Render(std::string_view utf8, const TextStyle& style) override {
        Image out;
        if (utf8.empty()) return out;
        TTF_Font* font = inited_ ? FontFor(style) : nullptr;
        if (!font) return out;
        const std::vector<std::string> lines = BreakLines(font, utf8, style.wrapWidth, style.pixelSize);
        std::vector<std::shared_ptr<const LineBitmap>> bitmaps;
        int width = 0;
        for (const auto& line : lines) {
            bitmaps.push_back(LineFor(font, line));
            width = std::max(width, bitmaps.back()->w);
        }
        const int skip = LineSkip(font, style);
        const int height = TTF_FontHeight(font) + skip * static_cast<int>(lines.size() - 1);
        if (width > 0 && height > 0) {
            out = BlankWhite(width, height);
            for (size_t li = 0; li < bitmaps.size(); ++li)
                Blit(*bitmaps[li], style.align, static_cast<int>(li) * skip, height, out);
        }
        return out;
    }

    std::optional<RowSpan> RenderInto(std::string_view utf8, const TextStyle& style, TextCanvas& canvas) override {
        TTF_Font* font = inited_ && !utf8.empty() ? FontFor(style) : nullptr;
        if (!font) {
            canvas = {};
            return RowSpan{};
        }
        std::vector<std::string> lines = BreakLines(font, utf8, style.wrapWidth, style.pixelSize);
        std::vector<std::shared_ptr<const LineBitmap>> bitmaps;
        int width = 0;
        for (const auto& line : lines) {
            bitmaps.push_back(LineFor(font, line));
            width = std::max(width, bitmaps.back()->w);
        }
        const int fontHeight = TTF_FontHeight(font);
        const int skip = LineSkip(font, style);
        const int height = fontHeight + skip * static_cast<int>(lines.size() - 1);
        if (width <= 0 || height <= 0) {
            canvas = {};
            return RowSpan{};
        }
        RowSpan changed;
        size_t same = 0;  // lines at the top that are drawn already
        if (canvas.image.empty() || style != canvas.style || width != canvas.width || height > canvas.image.height) {
            // Room for a quarter more, so a growing text is not drawn whole on every new line.
            canvas.image = BlankWhite(width, height + height / 4 + 2 * skip);
            changed = {0, canvas.image.height};
        } else {
            while (same < lines.size() && same < canvas.lines.size() && lines[same] == canvas.lines[same]) ++same;
            if (same == lines.size() && same == canvas.lines.size()) return RowSpan{};
            changed = {static_cast<int>(same) * skip, std::min(canvas.image.height, std::max(canvas.height, height))};
            ClearRows(canvas.image, changed.first, changed.end);
            // A line above may reach into the cleared rows (a line taller than
            // the line skip): drawn again too; coverage is combined with max, so
            // its rows above stay as they were.
            for (size_t li = 0; li < same; ++li)
                if (static_cast<int>(li) * skip + bitmaps[li]->h > changed.first)
                    Blit(*bitmaps[li], style.align, static_cast<int>(li) * skip, height, canvas.image, width);
        }
        for (size_t li = same; li < bitmaps.size(); ++li)
            Blit(*bitmaps[li], style.align, static_cast<int>(li) * skip, height, canvas.image, width);
        canvas.lines = std::move(lines);
        canvas.style = style;
        canvas.width = width;
        canvas.height = height;
        return changed;
    }

  private:
    // One line's glyph coverage, as TTF_RenderUTF8_Blended draws it.
    struct LineBitmap {
        int w = 0, h = 0;
        std::vector<uint8_t> alpha;
    };
    static constexpr size_t kLineCacheBytes = 8u << 20;

    // Lines are drawn once and kept (up to kLineCacheBytes of coverage, then
    // the cache starts over): a text that changes in one line draws one line.
    std::shared_ptr<const LineBitmap> LineFor(TTF_Font* font, const std::string& line) {
        static const auto kEmpty = std::make_shared<const LineBitmap>();
        if (line.empty()) return kEmpty;
        std::string key(reinterpret_cast<const char*>(&font), sizeof font);
        key += line;
        if (auto it = lines_.find(key); it != lines_.end()) return it->second;
        auto bitmap = std::make_shared<LineBitmap>();
        if (SDL_Surface* raw = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
            SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
            if (s) {
                SDL_LockSurface(s);
                bitmap->w = s->w;
                bitmap->h = s->h;
                bitmap->alpha.resize(size_t(s->w) * size_t(s->h));
                for (int y = 0; y < s->h; ++y) {
                    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
                    for (int x = 0; x < s->w; ++x) bitmap->alpha[size_t(y) * size_t(s->w) + size_t(x)] = row[x * 4 + 3];
                }
                SDL_UnlockSurface(s);
                SDL_FreeSurface(s);
            }
        }
        if (lineBytes_ + bitmap->alpha.size() > kLineCacheBytes) {
            lines_.clear();
            lineBytes_ = 0;
        }
        lineBytes_ += bitmap->alpha.size();
        lines_.emplace(std::move(key), bitmap);
        return bitmap;
    }

    static int LineSkip(TTF_Font* font, const TextStyle& style) {
        return static_cast<int>(TTF_FontLineSkip(font) * std::max(0.0f, style.lineSpacing));
    }

    // White, fully transparent.
    static Image BlankWhite(int width, int height) {
        Image out = Image::Blank(width, height, 4);
        ClearRows(out, 0, height);
        return out;
    }
    static void ClearRows(Image& img, int first, int end) {
        if (first >= end || img.width <= 0) return;
        const size_t row = size_t(img.width) * 4;
        uint8_t* start = img.pixels.data() + row * size_t(first);
        for (size_t i = 0; i < row; i += 4) start[i] = start[i + 1] = start[i + 2] = 255, start[i + 3] = 0;
        for (int y = first + 1; y < end; ++y) std::memcpy(start + row * size_t(y - first), start, row);
    }

    // Adds a line's coverage at row y0, aligned in `width` (the image's by default), cut at row `height`.
    static void Blit(const LineBitmap& b, HorizontalAlign align, int y0, int height, Image& out, int width = -1) {
        if (b.alpha.empty()) return;
        if (width < 0) width = out.width;
        const int x0 = align == HorizontalAlign::Left     ? 0
                       : align == HorizontalAlign::Center ? (width - b.w) / 2
                                                          : width - b.w;
        for (int y = 0; y < b.h && y0 + y < height; ++y) {
            const uint8_t* row = b.alpha.data() + size_t(y) * size_t(b.w);
            for (int x = 0; x < b.w && x0 + x < width; ++x) {
                uint8_t* px = out.At(x0 + x, y0 + y);
                px[3] = std::max(px[3], row[x]);
            }
        }
    }

    // Widths are kept too (up to kWidthCacheEntries, then started over): a
    // text wrapped again after a small edit measures the same candidates.
    static constexpr size_t kWidthCacheEntries = 1u << 16;
    int Width(TTF_Font* font, const std::string& text) {
        if (text.empty()) return 0;
        std::string key(reinterpret_cast<const char*>(&font), sizeof font);
        key += text;
        if (auto it = widths_.find(key); it != widths_.end()) return it->second;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
        if (widths_.size() >= kWidthCacheEntries) widths_.clear();
        widths_.emplace(std::move(key), w);
        return w;
    }

    // Whether a paragraph fits in wrapWidth. A long one is first tried by a
    // prefix: one already a font size past the width cannot fit whole.
    bool Fits(TTF_Font* font, const std::string& para, int wrapWidth, int pixelSize) {
        constexpr size_t kPrefix = 256;
        if (para.size() > 2 * kPrefix) {
            size_t cut = kPrefix;
            while (cut < para.size() && (static_cast<unsigned char>(para[cut]) & 0xC0) == 0x80) ++cut;
            if (Width(font, para.substr(0, cut)) > wrapWidth + pixelSize) return false;
        }
        return Width(font, para) <= wrapWidth;
    }

    // Splits at '\n', then greedily at spaces to fit wrapWidth (0: no wrapping).
    std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int wrapWidth, int pixelSize) {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string para(text.substr(start, end - start));
            if (!para.empty() && para.back() == '\r') para.pop_back();
            if (wrapWidth <= 0 || Fits(font, para, wrapWidth, pixelSize))
                lines.push_back(para);
            else
                WrapParagraph(font, para, wrapWidth, pixelSize, lines);
            start = end + 1;
        }
        return lines;
    }

    void WrapParagraph(TTF_Font* font, const std::string& para, int wrapWidth, int pixelSize,
                       std::vector<std::string>& lines) {
        std::string line;
        size_t i = 0;
        while (i < para.size()) {
            size_t sp = para.find(' ', i);
            if (sp == std::string::npos) sp = para.size();
            const std::string word = para.substr(i, sp - i);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (Fits(font, candidate, wrapWidth, pixelSize)) {
                line = candidate;
            } else {
                if (!line.empty()) lines.push_back(line);
                line.clear();
                // A word wider than the line is cut between characters.
                std::string piece;
                for (size_t k = 0; k < word.size();) {
                    const size_t n = CharLength(word, k);
                    const std::string next = piece + word.substr(k, n);
                    if (!piece.empty() && Width(font, next) > wrapWidth) {
                        lines.push_back(piece);
                        piece = word.substr(k, n);
                    } else {
                        piece = next;
                    }
                    k += n;
                }
                line = piece;
            }
            i = sp + 1;
        }
        if (!line.empty()) lines.push_back(line);
    }

    std::string FileOf(const std::string& family) {
        auto it = files_.find(family);
        if (it != files_.end()) return it->second;
        std::string file = FindFontFile(family);
        if (file.empty() && family != kFallbackFamily) {
            if (warned_.insert(family).second)
                Log::Warning("SdlText: font family '" + family + "' not found; using " + kFallbackFamily);
            file = FindFontFile(kFallbackFamily);
        }
        // Stored under the family asked for, even when the fallback or nothing was found, so
        // fontconfig is searched once per name.
        files_[family] = file;
        return file;
    }

    TTF_Font* FontFor(const TextStyle& style) {
        const int size = std::clamp(style.pixelSize, 1, 1024);
        const std::string file = FileOf(style.font);
        if (file.empty()) {
            if (warned_.insert("<none>").second) Log::Error("SdlText: no font file found (install fonts-dejavu-core)");
            return nullptr;
        }
        // Keyed by file, not family, so missing families that share the fallback also share its
        // open font.
        const auto key = std::make_tuple(file, size, style.bold);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(file.c_str(), size);
        if (!font) {
            Log::Error("SdlText: cannot open font " + file + ": " + TTF_GetError());
        } else if (style.bold) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        // A failed open is stored as null too; later calls return it without retrying or logging
        // again.
        fonts_[key] = font;
        return font;
    }

    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
    std::map<std::string, std::string> files_;
    std::set<std::string> warned_;
    std::unordered_map<std::string, std::shared_ptr<const LineBitmap>> lines_;  // by font and text
    size_t lineBytes_ = 0;
    std::unordered_map<std::string, int> widths_;  // by font and text
    bool inited_ = false;
};

std::unique_ptr<TextRasterizer>& DefaultSlot() {
    static std::unique_ptr<TextRasterizer> r;
    return r;
}

}  // namespace

#if VEL_ADDRESS_SANITIZER
// fontconfig 2.14 loses a few hundred bytes while parsing its XML
// configuration on first use (nothing of ours to free); keep the leak
// checker of sanitizer builds quiet about that library only.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// The GL driver that SDL loads is unloaded again at exit, and the leak
// checker's record of the driver's dynamic thread-local blocks can then point
// at freed memory: its stop-the-world tracer crashed on it ("Tracer caught
// signal 11") in some builds, on every run of the same binary. Dynamic TLS is
// not tracked; static TLS, stacks and the heap are scanned as before.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

#ifdef __EMSCRIPTEN__
// The browser build packs its fonts as /fonts/<family without spaces>.ttf.
std::string FindFontFile(const std::string& family) {
    std::string file = "/fonts/";
    for (char c : family)
        if (c != ' ') file += c;
    file += ".ttf";
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? file : std::string();
}
#else
std::string FindFontFile(const std::string& family) {
    if (!FcInit()) return {};
    std::string out;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return {};
    // Only the family is asked for; FcDefaultSubstitute would add language and
    // size defaults (and keeps process-wide caches that leak-checkers flag).
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* fam = nullptr;
        FcChar8* file = nullptr;
        // fontconfig always answers with something; only accept the family asked for.
        if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcStrCmpIgnoreCase(fam, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            out = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return out;
}
#endif

std::unique_ptr<TextRasterizer> CreateSdlTextRasterizer() { return std::make_unique<SdlTextRasterizer>(); }

// Creates the SDL_ttf rasterizer on the first call that finds the slot empty, so one set earlier
// through SetDefault is used instead.
TextRasterizer& TextRasterizer::Default() {
    auto& r = DefaultSlot();
    if (!r) r = CreateSdlTextRasterizer();
    return *r;
}

// Destroys the previous rasterizer, so references obtained from Default before this call must not
// be used afterwards. Passing null makes the next Default call create a new one.
void TextRasterizer::SetDefault(std::unique_ptr<TextRasterizer> rasterizer) { DefaultSlot() = std::move(rasterizer); }

}  // namespace vel
