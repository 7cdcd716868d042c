/*
 * Draws letters with FreeType and icons with SDL_image, and returns both as one byte of coverage a
 * pixel, row after row without padding. The font is opened once and its face is shared, so each
 * letter sets the size first; an icon is read from its file at each call. A letter that cannot be
 * drawn comes back empty, while a damaged font or icon throws.
 */
#include "platform/render/shape_source.h"

#include <SDL_image.h>
#include <freetype/freetype.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

inline namespace Platform {

ShapeSource::ShapeSource(GameFiles files) : _files(std::move(files)), _font(_files.Read("fonts/interface.ttf")) {
  // FreeType keeps no copy of these bytes and reads them as long as the face lives, so `_font`
  // must not change.
  const auto* bytes = reinterpret_cast<const FT_Byte*>(_font.data());
  if (FT_Init_FreeType(&_library) ||
      FT_New_Memory_Face(_library, bytes, static_cast<FT_Long>(_font.size()), 0, &_face)) {
    // The destructor does not run when the constructor throws.
    FT_Done_FreeType(_library);
    throw std::runtime_error("The game's font is damaged");
  }
}

ShapeSource::~ShapeSource() { FT_Done_FreeType(_library); }

ShapeSource::Letter ShapeSource::DrawLetter(char32_t character, int pixelsPerEm) const {
  if (FT_Set_Pixel_Sizes(_face, 0, pixelsPerEm) ||
      FT_Load_Char(_face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) {
    return {};
  }
  const FT_GlyphSlot glyph = _face->glyph;
  const FT_Bitmap& bitmap = glyph->bitmap;
  Coverage shape{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
  for (int y = 0; y < shape.Height; ++y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    shape.Values.insert(shape.Values.end(), row, row + shape.Width);
  }
  // The advance is unhinted, in 16.16 fixed point: 622592 becomes 9.5 pixels.
  return {std::move(shape), glyph->bitmap_left, glyph->bitmap_top, glyph->linearHoriAdvance / 65536.f};
}

Coverage ShapeSource::DrawIcon(std::string_view name, int size) const {
  const std::string file = "icons/" + std::string(name) + ".svg";
  const std::string text = _files.Read(file);
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_LoadSizedSVG_RW(stream, size, size),
                                                                     SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!picture) throw std::runtime_error(file + " is damaged: " + IMG_GetError());

  constexpr int BytesPerPixel = 4;
  Coverage shape{size, size, std::vector<std::uint8_t>(size * size)};
  // A picture that is not square keeps its proportions and falls short of one side; the rest stays
  // 0.
  for (int y = 0; y < std::min(size, picture->h); ++y) {
    const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch;
    for (int x = 0; x < std::min(size, picture->w); ++x) shape.Values[y * size + x] = row[x * BytesPerPixel + 3];
  }
  return shape;
}

}
