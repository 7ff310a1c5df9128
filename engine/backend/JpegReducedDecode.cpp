// libjpeg's scaled decode: the inverse DCT works at the reduced size, so a
// 1/4 decode does a fraction of the work of a full one.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>

#include "engine/backend/JpegCodec.h"

namespace vel {

namespace {

// base has to stay the first member: libjpeg knows only the address of base, and OnError casts it
// back to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg must not get control back from error_exit. The text is formatted into err before the
// jump, since the caller reads it only after the decoder has been destroyed.
[[noreturn]] void OnError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}
void Quiet(j_common_ptr) {}

// Decodes into `out`; kept free of C++ objects with destructors because of longjmp.
bool Run(jpeg_decompress_struct& cinfo, ErrorManager& err, std::span<const uint8_t> bytes, int denominator,
         Image& out) {
    if (setjmp(err.jump)) return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // These fields are set after jpeg_read_header, which fills in their defaults and would
    // overwrite earlier values.
    cinfo.scale_num = 1;
    cinfo.scale_denom = static_cast<unsigned>(denominator);
    cinfo.out_color_space = JCS_EXT_RGBA;
    cinfo.dct_method = JDCT_ISLOW;
    // Gives the reduced size, rounded up, before decoding starts, so that the buffer can be
    // allocated: 1001 pixels at 1/4 become 251.
    jpeg_calc_output_dimensions(&cinfo);
    out.width = int(cinfo.output_width);
    out.height = int(cinfo.output_height);
    out.channels = 4;
    out.pixels.assign(size_t(out.width) * size_t(out.height) * 4, 0);
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.pixels.data() + size_t(cinfo.output_scanline) * size_t(out.width) * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

std::optional<Image> DecodeJpegReduced(std::span<const uint8_t> bytes, int denominator, std::string& why) {
    if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8) {
        why = "JPEG reduction by 1/" + std::to_string(denominator) + " is not supported";
        return std::nullopt;
    }
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.output_message = Quiet;
    Image out;
    const bool ok = Run(cinfo, err, bytes, denominator, out);
    // Reached on success and failure alike, because a jump out of libjpeg lands in Run and comes
    // back here as false.
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        why = std::string("damaged JPEG: ") + err.message;
        return std::nullopt;
    }
    return out;
}

}  // namespace vel
