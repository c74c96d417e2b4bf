// Draws the picture of the CIE 1976 a*, b* plane that the detail view shows behind a sample's
// point: the colours of the plane at a fixed lightness (D65, sRGB), with the two axes and a tick
// every 20 units. The picture covers a* from -98.5 to 101.5 and b* from -99.5 to 100.5.
//   make_cie_picture OUTPUT.bmp
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSize = 400;  // pixels each way
constexpr double kAMin = -98.5, kBMax = 100.5, kSpan = 200.0;
constexpr double kLightness = 72.0;

struct Rgb {
    double r, g, b;
};

double labInverse(double t) {
    const double delta = 6.0 / 29.0;
    return t > delta ? t * t * t : 3 * delta * delta * (t - 4.0 / 29.0);
}

double gammaEncode(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// Linear sRGB of L*a*b* under D65.
Rgb linearRgb(double L, double a, double b) {
    const double fy = (L + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    const double X = 0.95047 * labInverse(fx), Y = labInverse(fy), Z = 1.08883 * labInverse(fz);
    return {3.2406 * X - 1.5372 * Y - 0.4986 * Z, -0.9689 * X + 1.8758 * Y + 0.0415 * Z,
            0.0557 * X - 0.2040 * Y + 1.0570 * Z};
}

bool inGamut(const Rgb& c) {
    return c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1;
}

// The colour of (a*, b*); outside what a screen shows, the most saturated colour of that hue.
std::array<std::uint8_t, 3> colourAt(double a, double b) {
    double scale = 1.0;
    if (!inGamut(linearRgb(kLightness, a, b))) {
        double low = 0.0, high = 1.0;
        for (int i = 0; i < 30; ++i) {
            const double mid = (low + high) / 2;
            (inGamut(linearRgb(kLightness, a * mid, b * mid)) ? low : high) = mid;
        }
        scale = low;
    }
    const Rgb c = linearRgb(kLightness, a * scale, b * scale);
    const auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(gammaEncode(v), 0.0, 1.0) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back((v >> (8 * i)) & 0xFF);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cie_picture OUTPUT.bmp\n");
        return 2;
    }
    std::vector<std::array<std::uint8_t, 3>> pixels(kSize * kSize);
    const double unitsPerPixel = kSpan / kSize;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double a = kAMin + (x + 0.5) * unitsPerPixel;
            const double b = kBMax - (y + 0.5) * unitsPerPixel;
            pixels[y * kSize + x] = colourAt(a, b);
        }
    }
    // The axes through a* = 0 and b* = 0, with a tick every 20 units.
    const int axisX = static_cast<int>(std::lround(-kAMin / unitsPerPixel));
    const int axisY = static_cast<int>(std::lround(kBMax / unitsPerPixel));
    const std::array<std::uint8_t, 3> ink{60, 60, 60};
    // Two pixels wide, so the axes survive the picture being drawn smaller.
    for (int i = 0; i < kSize; ++i) {
        for (int w = 0; w < 2; ++w) {
            pixels[(axisY - w) * kSize + i] = ink;
            pixels[i * kSize + axisX - w] = ink;
        }
    }
    for (int units = -80; units <= 100; units += 20) {
        const int tx = axisX + static_cast<int>(std::lround(units / unitsPerPixel));
        const int ty = axisY - static_cast<int>(std::lround(units / unitsPerPixel));
        for (int d = -5; d <= 5; ++d) {
            for (int w = 0; w < 2; ++w) {
                if (tx - w >= 0 && tx < kSize) pixels[(axisY + d) * kSize + tx - w] = ink;
                if (ty - w >= 0 && ty < kSize) pixels[(ty - w) * kSize + axisX + d] = ink;
            }
        }
    }

    // A 24-bit BMP: rows bottom-up, blue first, each row padded to four bytes.
    const int rowBytes = (kSize * 3 + 3) & ~3;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + rowBytes * kSize);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, kSize);
    put32(out, kSize);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, rowBytes * kSize);
    put32(out, 3780);
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x) {
            const auto& p = pixels[y * kSize + x];
            out.insert(out.end(), {p[2], p[1], p[0]});
        }
        out.resize(out.size() + (rowBytes - kSize * 3), 0);
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && ok ? 0 : 1;
}
