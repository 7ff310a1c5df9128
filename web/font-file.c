/* The font file the desktop build's text uses for a family: fontconfig's
 * match for the bare family name, as engine/backend/SdlText.cpp asks it.
 * Run on the host when the browser build is configured, so the page packs
 * the same files (web/CMakeLists.txt). */
#include <fontconfig/fontconfig.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc != 2 || !FcInit()) return 2;
    FcPattern* pattern = FcNameParse((const FcChar8*)argv[1]);
    if (!pattern) return 1;
    FcConfigSubstitute(NULL, pattern, FcMatchPattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(NULL, pattern, &result);
    FcChar8* family = NULL;
    FcChar8* file = NULL;
    int ok = match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
             FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
             FcStrCmpIgnoreCase(family, (const FcChar8*)argv[1]) == 0;
    if (ok) fputs((const char*)file, stdout);
    return ok ? 0 : 1;
}
