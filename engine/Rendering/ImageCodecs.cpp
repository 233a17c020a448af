/*
 * Converts between encoded pictures and Image. PNG and SVG data pass through an SDL surface in
 * DecodeWith, while JPG data goes straight between TurboJPEG and a pixel buffer. Each way in
 * checks the size against MaxImageSide, and both encoders call RequirePixels before they read a
 * pixel. Image rows start at the bottom, so the SDL paths flip them by hand and the JPG paths ask
 * the codec to do it. Decoders report bad data as an empty optional; encoders throw.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>
#include <turbojpeg.h>

#include "engine/Core/Error.h"
#include "engine/Rendering/Image.h"

namespace Engine {
namespace {

using Bytes = std::span<const std::uint8_t>;
using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPointer = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using JpgCodec = std::unique_ptr<void, decltype(&tjDestroy)>;

// Both sides must lie in 1 to MaxImageSide. Callers test this before they multiply the sides,
// which keeps the products small and positive.
bool IsUsableSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= MaxImageSide && height <= MaxImageSide;
}

/// Reads the size from the header, so that a few bytes cannot make the decoder allocate gigabytes.
bool IsPngOfUsableSize(Bytes bytes) {
    constexpr std::array<std::uint8_t, 4> Signature{0x89, 'P', 'N', 'G'};
    constexpr std::size_t WidthAt = 16, HeightAt = 20;
    // The size test comes first, since first() and subspan() need the bytes to be there.
    if (bytes.size() < HeightAt + 4 || !std::ranges::equal(bytes.first(Signature.size()), Signature)) return false;
    const auto bigEndianAt = [&](std::size_t at) {
        std::int64_t value = 0;
        // Bytes 0, 0, 2, 0 give 512. In 64 bits even four bytes of 255 stay positive, so the upper
        // limit rejects them.
        for (const std::uint8_t byte : bytes.subspan(at, 4)) value = value * 256 + byte;
        return value;
    };
    return IsUsableSize(bigEndianAt(WidthAt), bigEndianAt(HeightAt));
}

// `decode` takes the stream and returns a new surface or null; it must not close the stream, which
// StreamPointer does here. Null at any step ends in nullopt, and the smart pointers release what
// was made so far.
template <class Decoder>
std::optional<Image> DecodeWith(Decoder decode, const void* data, std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    const StreamPointer stream(SDL_RWFromConstMem(data, static_cast<int>(size)), SDL_RWclose);
    if (!stream) return std::nullopt;
    const SurfacePointer decoded(decode(stream.get()), SDL_FreeSurface);
    if (!decoded || !IsUsableSize(decoded->w, decoded->h)) return std::nullopt;
    // The fixed format puts the bytes in memory as R, G, B, A on any platform, which the memcpy
    // into Color32 relies on.
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    const auto width = static_cast<std::size_t>(rgba->w), height = static_cast<std::size_t>(rgba->h);
    Image image{rgba->w, rgba->h, std::vector<Color32>(width * height)};
    for (std::size_t y = 0; y < height; ++y) {
        // SDL keeps the top row first: with a height of 3, y = 0 copies row 2. Rows are copied one
        // by one because the pitch may exceed the width in bytes.
        const void* row = static_cast<const char*>(rgba->pixels) + (height - 1 - y) * rgba->pitch;
        std::memcpy(static_cast<void*>(&image.Pixels[y * width]), row, width * sizeof(Color32));
    }
    // Asks the surface as it was decoded, for `rgba` has an alpha mask in any case. The scan finds
    // transparency that came without a mask, such as a colour key.
    image.HasAlpha =
        decoded->format->Amask != 0 || std::ranges::any_of(image.Pixels, [](Color32 pixel) { return pixel.A != 255; });
    return image;
}

// Surplus pixels are allowed, so an image may hold a buffer larger than its size needs.
void RequirePixels(const Image& image) {
    if (!IsUsableSize(image.Width, image.Height) ||
        image.Pixels.size() < static_cast<std::size_t>(image.Width) * image.Height) {
        throw Error(fmt::format("Cannot encode {} pixels as {}x{}", image.Pixels.size(), image.Width, image.Height));
    }
}

// Expects an image that has passed RequirePixels; the row copies do no checks of their own. The
// surface holds a copy of the pixels.
SurfacePointer ToSurface(const Image& image) {
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, image.Width, image.Height, 32, SDL_PIXELFORMAT_RGBA32),
                           SDL_FreeSurface);
    if (!surface) throw Error(fmt::format("EncodePng: {}", SDL_GetError()));
    const auto width = static_cast<std::size_t>(image.Width), height = static_cast<std::size_t>(image.Height);
    for (std::size_t y = 0; y < height; ++y) {
        void* row = static_cast<char*>(surface->pixels) + (height - 1 - y) * surface->pitch;
        std::memcpy(row, &image.Pixels[y * width], width * sizeof(Color32));
    }
    return surface;
}

}  // namespace

std::optional<Image> DecodeImage(Bytes bytes) {
    // A PNG with an unusable size goes on to the JPG decoder as well, which refuses it by its
    // header.
    if (IsPngOfUsableSize(bytes)) return DecodeWith(IMG_LoadPNG_RW, bytes.data(), bytes.size());
    std::vector<Color32> pixels;
    const std::optional<Vec2i> size = DecodeJpgInto(bytes, pixels);
    if (!size) return std::nullopt;
    // The buffer began empty, so it holds exactly width times height pixels. JPG has no alpha.
    return Image{size->x, size->y, std::move(pixels), false};
}

std::optional<Image> DecodeSvg(std::string_view document, const Vec2i& size) {
    // The loader leaks memory when it is given something that is no SVG at all.
    if (document.find("<svg") == document.npos) return std::nullopt;
    // Limits the requested size before anything is drawn; DecodeWith checks the size that comes
    // out.
    if (size.x > MaxImageSide || size.y > MaxImageSide) return std::nullopt;
    const auto decode = [&](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, size.x, size.y); };
    return DecodeWith(decode, document.data(), document.size());
}

// A failure in the header leaves `buffer` untouched, but one in the pixel data may leave it grown
// and partly overwritten.
std::optional<Vec2i> DecodeJpgInto(Bytes bytes, std::vector<Color32>& buffer) {
    const JpgCodec codec(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    if (!codec ||
        tjDecompressHeader3(codec.get(), bytes.data(), bytes.size(), &width, &height, &subsampling, &colorSpace) != 0 ||
        !IsUsableSize(width, height)) {
        return std::nullopt;
    }
    // A buffer of 100 pixels stays at 100 for an 8x8 image, whose pixels are the first 64. Callers
    // must go by the returned size, not by the buffer's.
    buffer.resize(std::max(buffer.size(), static_cast<std::size_t>(width) * height));
    auto* pixels = reinterpret_cast<unsigned char*>(buffer.data());
    // Stopping on warnings turns damaged data into a failure instead of a partly filled picture,
    // and the scan limit bounds the work that a progressive file can demand.
    constexpr int Flags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(codec.get(), bytes.data(), bytes.size(), pixels, width, 0, height, TJPF_RGBA, Flags) != 0) {
        return std::nullopt;
    }
    return Vec2i(width, height);
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
    RequirePixels(image);
    SurfacePointer surface = ToSurface(image);
    // Drops the alpha channel from the file. The new surface is made before reset() frees the old
    // one; a null result is caught below.
    if (!image.HasAlpha) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));

    // Room for pixels that do not compress at all, a filter byte for each row, and the framing.
    const std::size_t rawSize = (static_cast<std::size_t>(image.Width) * sizeof(Color32) + 1) * image.Height;
    // A 2x2 image gets 18 + 2 + 1024 = 1044 bytes. At 8192x8192 it is about 302 million, which
    // still fits the int that SDL takes.
    std::vector<std::uint8_t> bytes(rawSize + rawSize / 8 + 1024);
    const StreamPointer stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The final 0 keeps the stream open, as its position is needed afterwards to learn the file's
    // length.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw Error(fmt::format("EncodePng: {}", SDL_GetError()));
    }
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

std::vector<std::uint8_t> EncodeJpg(const Image& image, int quality) {
    RequirePixels(image);
    const JpgCodec codec(tjInitCompress(), tjDestroy);
    // The worst-case size for this subsampling. It must match the one given to tjCompress2,
    // because TJFLAG_NOREALLOC forbids the codec to enlarge the buffer. The call then replaces
    // `size` with the length it used.
    unsigned long size = tjBufSize(image.Width, image.Height, TJSAMP_444);
    std::vector<std::uint8_t> bytes(size);
    unsigned char* output = bytes.data();
    const auto* pixels = reinterpret_cast<const unsigned char*>(image.Pixels.data());
    if (!codec || tjCompress2(codec.get(), pixels, image.Width, 0, image.Height, TJPF_RGBA, &output, &size, TJSAMP_444,
                              Clamp(quality, 1, 100), TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC) != 0) {
        throw Error(fmt::format("EncodeJpg: {}", tjGetErrorStr2(codec.get())));
    }
    bytes.resize(size);
    return bytes;
}

void SavePng(const Image& image, const std::filesystem::path& path) {
    // Encoding comes before opening, so an image that cannot be encoded leaves an existing file
    // alone.
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the test below also catches a disk that fills up at the
    // end. A failed open shows there too.
    file.close();
    if (!file) throw Error(fmt::format("Cannot write {}", path.string()));
}

}  // namespace Engine
