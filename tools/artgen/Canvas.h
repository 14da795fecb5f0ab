#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ArtGen {

// A straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float R = 0, G = 0, B = 0, A = 0;

    // "#RRGGBB" or "#RRGGBBAA"; false on anything else.
    static bool Parse(const std::string& text, Color& out);
    Color WithAlpha(float a) const { return {R, G, B, A * a}; }
};

// Linear blend of two colours (t = 0 gives a).
Color Mix(const Color& a, const Color& b, float t);

// An RGBA image in premultiplied floats; every drawing primitive ends in Blend.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Source-over of colour c at the given coverage (0..1) onto pixel (x, y); outside pixels are ignored.
    void Blend(int x, int y, const Color& c, float coverage);
    // Removes coverage × alpha of the pixel (destination-out), for cut-outs.
    void Erase(int x, int y, float coverage);
    // Draws another canvas over this one with its top-left corner at (x, y).
    void Draw(const Canvas& src, int x, int y);

    // The pixel as straight 8-bit RGBA.
    void Get8(int x, int y, uint8_t out[4]) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<float> _pixels;  // premultiplied r, g, b, a
};

}  // namespace ArtGen
