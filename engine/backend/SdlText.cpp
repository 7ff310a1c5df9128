#include "engine/backend/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#ifdef __EMSCRIPTEN__
#include <filesystem>
#endif

#include "engine/core/Log.h"

namespace vel {

namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans";

// Bytes of the UTF-8 sequence starting at s[i].
size_t CharLength(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

class SdlTextRasterizer : public TextRasterizer {
public:
    SdlTextRasterizer() {
        // TTF_Init counts its callers, so several rasterizers may live at once.
        inited_ = TTF_Init() == 0;
        if (!inited_) Log::Error(std::string("SdlText: TTF_Init failed: ") + TTF_GetError());
    }
    ~SdlTextRasterizer() override {
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
        fonts_.clear();
        if (inited_) TTF_Quit();
    }

    int LineHeight(const TextStyle& style) override {
        TTF_Font* font = inited_ ? FontFor(style) : nullptr;
        return font ? static_cast<int>(TTF_FontLineSkip(font) * std::max(0.0f, style.lineSpacing)) : 0;
    }

    // The same line breaks and sizes as Render, with no glyphs drawn.
    TextExtent Measure(std::string_view utf8, const TextStyle& style) override {
        if (utf8.empty()) return {};
        TTF_Font* font = inited_ ? FontFor(style) : nullptr;
        if (!font) return {};
        const std::vector<std::string> lines = BreakLines(font, utf8, style.wrapWidth);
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
        const std::vector<std::string> lines = BreakLines(font, utf8, style.wrapWidth);
        std::vector<SDL_Surface*> surfaces;
        int width = 0;
        for (const auto& line : lines) {
            SDL_Surface* s = nullptr;
            if (!line.empty()) {
                SDL_Surface* raw = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
                if (raw) {
                    s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
                    SDL_FreeSurface(raw);
                }
            }
            surfaces.push_back(s);
            if (s) width = std::max(width, s->w);
        }
        const int fontHeight = TTF_FontHeight(font);
        const int skip = static_cast<int>(TTF_FontLineSkip(font) * std::max(0.0f, style.lineSpacing));
        const int height = fontHeight + skip * static_cast<int>(lines.size() - 1);
        if (width > 0 && height > 0) {
            out = Image::Blank(width, height, 4);
            for (size_t i = 0; i < out.pixels.size(); i += 4) out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = 255;
            for (size_t li = 0; li < surfaces.size(); ++li) {
                SDL_Surface* s = surfaces[li];
                if (!s) continue;
                const int x0 = style.align == HorizontalAlign::Left     ? 0
                               : style.align == HorizontalAlign::Center ? (width - s->w) / 2
                                                                        : width - s->w;
                const int y0 = static_cast<int>(li) * skip;
                SDL_LockSurface(s);
                for (int y = 0; y < s->h && y0 + y < height; ++y) {
                    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
                    for (int x = 0; x < s->w && x0 + x < width; ++x) {
                        uint8_t* px = out.At(x0 + x, y0 + y);
                        px[3] = std::max(px[3], row[x * 4 + 3]);
                    }
                }
                SDL_UnlockSurface(s);
            }
        }
        for (SDL_Surface* s : surfaces)
            if (s) SDL_FreeSurface(s);
        return out;
    }

private:
    int Width(TTF_Font* font, const std::string& text) {
        int w = 0, h = 0;
        if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    // Splits at '\n', then greedily at spaces to fit wrapWidth (0: no wrapping).
    std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int wrapWidth) {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string para(text.substr(start, end - start));
            if (!para.empty() && para.back() == '\r') para.pop_back();
            if (wrapWidth <= 0 || Width(font, para) <= wrapWidth)
                lines.push_back(para);
            else
                WrapParagraph(font, para, wrapWidth, lines);
            start = end + 1;
        }
        return lines;
    }

    void WrapParagraph(TTF_Font* font, const std::string& para, int wrapWidth, std::vector<std::string>& lines) {
        std::string line;
        size_t i = 0;
        while (i < para.size()) {
            size_t sp = para.find(' ', i);
            if (sp == std::string::npos) sp = para.size();
            const std::string word = para.substr(i, sp - i);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (Width(font, candidate) <= wrapWidth) {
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
        const auto key = std::make_tuple(file, size, style.bold);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(file.c_str(), size);
        if (!font) {
            Log::Error("SdlText: cannot open font " + file + ": " + TTF_GetError());
        } else if (style.bold) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        fonts_[key] = font;
        return font;
    }

    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
    std::map<std::string, std::string> files_;
    std::set<std::string> warned_;
    bool inited_ = false;
};

std::unique_ptr<TextRasterizer>& DefaultSlot() {
    static std::unique_ptr<TextRasterizer> r;
    return r;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// fontconfig 2.14 loses a few hundred bytes while parsing its XML
// configuration on first use (nothing of ours to free); keep the leak
// checker of sanitizer builds quiet about that library only.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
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

TextRasterizer& TextRasterizer::Default() {
    auto& r = DefaultSlot();
    if (!r) r = CreateSdlTextRasterizer();
    return *r;
}

void TextRasterizer::SetDefault(std::unique_ptr<TextRasterizer> rasterizer) { DefaultSlot() = std::move(rasterizer); }

}  // namespace vel
