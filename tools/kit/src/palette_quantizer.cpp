#include "tools/kit/palette_quantizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/files/image_writer.h"

namespace wz::tools {

namespace {

constexpr size_t kBinCount = 1 << 15;
constexpr size_t kMaxColours = 255;  // index 0 is the key

uint32_t BinOf(Rgba c) { return (uint32_t{c.r} >> 3) << 10 | (uint32_t{c.g} >> 3) << 5 | c.b >> 3; }
int Axis(uint32_t bin, int axis) { return static_cast<int>((bin >> (10 - 5 * axis)) & 31); }

struct Bin {
  uint32_t bin = 0;
  uint64_t count = 0;
  uint64_t r = 0, g = 0, b = 0;
};

struct Box {
  size_t begin = 0;
  size_t end = 0;
  uint64_t count = 0;
  int widest_axis = 0;
  int width = 0;
};

Box Measure(const std::vector<Bin>& bins, size_t begin, size_t end) {
  Box box{begin, end, 0, 0, -1};
  std::array<int, 3> low = {31, 31, 31};
  std::array<int, 3> high = {0, 0, 0};
  for (size_t i = begin; i < end; ++i) {
    box.count += bins[i].count;
    for (int a = 0; a < 3; ++a) {
      low[a] = std::min(low[a], Axis(bins[i].bin, a));
      high[a] = std::max(high[a], Axis(bins[i].bin, a));
    }
  }
  for (int a = 0; a < 3; ++a) {
    if (high[a] - low[a] > box.width) {
      box.width = high[a] - low[a];
      box.widest_axis = a;
    }
  }
  return box;
}

}  // namespace

PaletteImage ToPaletteImage(const Canvas& canvas) {
  std::vector<Bin> table(kBinCount);
  for (const Rgba& p : canvas.pixels()) {
    if (p.a < 128) continue;
    Bin& bin = table[BinOf(p)];
    bin.bin = BinOf(p);
    ++bin.count;
    bin.r += p.r;
    bin.g += p.g;
    bin.b += p.b;
  }
  std::vector<Bin> bins;
  for (const Bin& bin : table) {
    if (bin.count > 0) bins.push_back(bin);
  }

  std::vector<Box> boxes;
  if (!bins.empty()) boxes.push_back(Measure(bins, 0, bins.size()));
  while (boxes.size() < kMaxColours) {
    // Split the box whose colours spread widest, weighted by how many pixels it holds.
    auto pick = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      return double(a.width) * std::sqrt(double(a.count)) <
             double(b.width) * std::sqrt(double(b.count));
    });
    if (pick->width <= 0) break;
    Box box = *pick;
    std::sort(bins.begin() + box.begin, bins.begin() + box.end, [&](const Bin& a, const Bin& b) {
      return Axis(a.bin, box.widest_axis) < Axis(b.bin, box.widest_axis);
    });
    uint64_t seen = 0;
    size_t cut = box.begin + 1;
    for (size_t i = box.begin; i < box.end - 1; ++i) {
      seen += bins[i].count;
      cut = i + 1;
      if (seen * 2 >= box.count) break;
    }
    *pick = Measure(bins, box.begin, cut);
    boxes.push_back(Measure(bins, cut, box.end));
  }

  std::vector<PaletteEntry> palette(boxes.size() + 1);
  palette[kKitKeyIndex] = kKitKeyColour;
  std::vector<uint8_t> index_of_bin(kBinCount, kKitKeyIndex);
  for (size_t k = 0; k < boxes.size(); ++k) {
    uint64_t r = 0, g = 0, b = 0;
    for (size_t i = boxes[k].begin; i < boxes[k].end; ++i) {
      r += bins[i].r;
      g += bins[i].g;
      b += bins[i].b;
      index_of_bin[bins[i].bin] = static_cast<uint8_t>(k + 1);
    }
    const uint64_t n = std::max<uint64_t>(boxes[k].count, 1);
    palette[k + 1] = {static_cast<uint8_t>(b / n), static_cast<uint8_t>(g / n),
                      static_cast<uint8_t>(r / n), 0};
    // An opaque colour must never equal the key colour.
    if (palette[k + 1] == kKitKeyColour) palette[k + 1].green ^= 1;
  }

  std::vector<uint8_t> pixels(canvas.pixels().size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Rgba p = canvas.pixels()[i];
    pixels[i] = p.a < 128 ? kKitKeyIndex : index_of_bin[BinOf(p)];
  }
  return *MakePaletteImage(static_cast<uint16_t>(canvas.width()),
                           static_cast<uint16_t>(canvas.height()), kKitKeyIndex, palette, pixels);
}

Canvas FromPaletteImage(const PaletteImage& image) {
  PaletteImage copy = image;
  DecodeImage(copy);
  Canvas canvas(copy.header.width, copy.header.height);
  for (int32_t y = 0; y < canvas.height(); ++y) {
    for (int32_t x = 0; x < canvas.width(); ++x) {
      const uint8_t index = copy.pixels[static_cast<size_t>(y) * copy.header.width + x];
      if (index == copy.header.key_index) continue;
      const PaletteEntry e = copy.palette[index];
      canvas.Set(x, y, {e.red, e.green, e.blue, 255});
    }
  }
  return canvas;
}

}  // namespace wz::tools
