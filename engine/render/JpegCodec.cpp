#include "engine/render/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <jpeglib.h>

namespace vel {

namespace {

// libjpeg reports fatal errors through error_exit (we jump back) and
// recoverable damage as warnings (emit_message with level -1), such as
// "Premature end of JPEG file" for a cut scan, which it then fills with
// grey. A picture with any such warning is refused.
void JpegErrorExit(j_common_ptr info);
void JpegMessage(j_common_ptr info, int level);

struct JpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    std::string warning;

    // libjpeg's defaults with our exit and message handlers; the codec's `err`.
    jpeg_error_mgr* Install() {
        jpeg_std_error(&mgr);
        mgr.error_exit = JpegErrorExit;
        mgr.emit_message = JpegMessage;
        return &mgr;
    }
};

void JpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }

void JpegMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (level >= 0 || !errors->warning.empty()) return;  // trace messages, or a later warning
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    errors->warning = text;
}

std::string MessageOf(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    return text;
}

}  // namespace

namespace {

// Everything the decoder touches between setjmp and longjmp lives here, on
// the heap, so no local of the calling frame can be clobbered by the jump.
struct JpegDecoder {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    std::optional<Image> out;
    bool created = false;

    ~JpegDecoder() {
        if (created) jpeg_destroy_decompress(&info);
    }

    // False when libjpeg gave up (error_exit jumped back). With a
    // denominator of 2, 4 or 8 the inverse DCT works at the reduced size, so
    // a 1/4 decode does a fraction of the work of a full one.
    bool Run(std::span<const uint8_t> bytes, int denominator) {
        info.err = errors.Install();
        if (setjmp(errors.jump)) return false;
        jpeg_create_decompress(&info);
        created = true;
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_RGBA;
        info.scale_num = 1;
        info.scale_denom = static_cast<unsigned>(denominator);
        if (denominator > 1) info.dct_method = JDCT_ISLOW;
        jpeg_start_decompress(&info);
        out = Image::Blank(static_cast<int>(info.output_width), static_cast<int>(info.output_height), 4);
        const size_t row = size_t(info.output_width) * 4;
        while (info.output_scanline < info.output_height && errors.warning.empty()) {
            JSAMPROW line = out->pixels.data() + row * info.output_scanline;
            jpeg_read_scanlines(&info, &line, 1);
        }
        if (errors.warning.empty()) jpeg_finish_decompress(&info);
        return true;
    }
};

}  // namespace

std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, std::string& why) {
    return DecodeJpegReduced(bytes, 1, why);
}

std::optional<Image> DecodeJpegReduced(std::span<const uint8_t> bytes, int denominator, std::string& why) {
    if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8) {
        why = "JPEG reduction by 1/" + std::to_string(denominator) + " is not supported";
        return std::nullopt;
    }
    auto decoder = std::make_unique<JpegDecoder>();
    if (!decoder->Run(bytes, denominator)) {
        why = "damaged JPEG: " + MessageOf(reinterpret_cast<j_common_ptr>(&decoder->info));
        return std::nullopt;
    }
    if (!decoder->errors.warning.empty()) {
        why = "damaged JPEG: " + decoder->errors.warning;
        return std::nullopt;
    }
    return std::move(decoder->out);
}

namespace {

// The encoder's counterpart of JpegDecoder: what libjpeg touches between
// setjmp and longjmp lives on the heap.
struct JpegEncoder {
    jpeg_compress_struct info{};
    JpegErrors errors;
    unsigned char* bytes = nullptr;  // grown by libjpeg's memory destination, freed with free()
    unsigned long size = 0;
    bool created = false;

    ~JpegEncoder() {
        if (created) jpeg_destroy_compress(&info);
        std::free(bytes);
    }

    // False when libjpeg gave up (error_exit jumped back). RGBA rows are read
    // as JCS_EXT_RGBA, which drops the alpha.
    bool Run(const Image& image, int quality) {
        info.err = errors.Install();
        if (setjmp(errors.jump)) return false;
        jpeg_create_compress(&info);
        created = true;
        jpeg_mem_dest(&info, &bytes, &size);
        info.image_width = static_cast<JDIMENSION>(image.width);
        info.image_height = static_cast<JDIMENSION>(image.height);
        info.input_components = image.channels;
        info.in_color_space = image.channels == 4 ? JCS_EXT_RGBA : JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
        jpeg_start_compress(&info, TRUE);
        const size_t row = size_t(image.width) * size_t(image.channels);
        while (info.next_scanline < info.image_height) {
            JSAMPROW line = const_cast<uint8_t*>(image.pixels.data()) + row * info.next_scanline;
            jpeg_write_scanlines(&info, &line, 1);
        }
        jpeg_finish_compress(&info);
        return true;
    }
};

}  // namespace

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality) {
    std::vector<uint8_t> out;
    if (image.empty() || (image.channels != 3 && image.channels != 4)) return out;
    auto encoder = std::make_unique<JpegEncoder>();
    if (encoder->Run(image, quality) && encoder->size > 0) out.assign(encoder->bytes, encoder->bytes + encoder->size);
    return out;
}

}  // namespace vel
