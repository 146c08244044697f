#include "banded_raster.h"

#include <algorithm>

#include "raster_pool.h"

namespace wz {

namespace {

// Work handed to one thread at a time while transforming and setting up.
constexpr size_t kVerticesPerRange = 512;
constexpr size_t kTrianglesPerSegment = 512;
// Rows filled by one thread at a time: a few dozen kilobytes of a full-screen target.
constexpr int32_t kRowsPerBlock = 32;

}  // namespace

BandedRaster::BandedRaster(uint32_t threads)
    : threads_(threads), pool_(std::make_unique<RasterPool>(threads - 1)) {}

BandedRaster::~BandedRaster() = default;

void BandedRaster::BeginScene() { pool_->Wake(); }

void BandedRaster::ForRowBlocks(int32_t top, int32_t bottom,
                                const std::function<void(int32_t, int32_t)>& work) {
  if (bottom <= top) return;
  const size_t blocks = static_cast<size_t>((bottom - top + kRowsPerBlock - 1) / kRowsPerBlock);
  pool_->Run(blocks, [&](size_t i) {
    const int32_t first = top + static_cast<int32_t>(i) * kRowsPerBlock;
    work(first, std::min(bottom, first + kRowsPerBlock));
  });
}

void BandedRaster::Queue(const RasterState& raster, const VertexSetup& setup, const ViewportMap& map,
                         std::span<const DeviceVertex> vertices, std::span<const uint16_t> indices) {
  Draw draw{raster, setup, map, vertices_.size(), vertices.size(), indices_.size(), indices.size()};
  draw.raster.target = nullptr;
  draw.raster.depth = nullptr;
  uses_depth_ = uses_depth_ || raster.z_test;
  const uint32_t number = static_cast<uint32_t>(draws_.size());
  draws_.push_back(draw);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  for (size_t first = 0; first < vertices.size(); first += kVerticesPerRange) {
    vertex_ranges_.push_back(
        {number, draw.first_vertex + first, std::min(kVerticesPerRange, vertices.size() - first)});
  }
  for (size_t first = 0; first < indices.size(); first += 3 * kTrianglesPerSegment) {
    if (segment_count_ == segments_.size()) segments_.emplace_back();
    Segment& segment = segments_[segment_count_++];
    segment.draw = number;
    segment.first_index = draw.first_index + first;
    segment.index_count = std::min(3 * kTrianglesPerSegment, indices.size() - first);
  }
}

void BandedRaster::SetUpSegment(Segment& segment) {
  const Draw& draw = draws_[segment.draw];
  segment.corners.clear();
  for (std::vector<uint32_t>& band : segment.bands) band.clear();
  auto add = [&](const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    int32_t first_row = 0, last_row = 0;
    if (!TriangleRows(draw.raster, a, b, c, first_row, last_row)) return false;
    if (first_row > last_row) return true;
    const size_t last_band = static_cast<size_t>(last_row / kBandRows);
    if (segment.bands.size() <= last_band) segment.bands.resize(last_band + 1);
    const uint32_t triangle = static_cast<uint32_t>(segment.corners.size() / 3);
    segment.corners.insert(segment.corners.end(), {a, b, c});
    for (size_t band = static_cast<size_t>(first_row / kBandRows); band <= last_band; ++band) {
      segment.bands[band].push_back(triangle);
    }
    return true;
  };
  segment.drawn = WalkTriangles(
      std::span<const uint16_t>(indices_).subspan(segment.first_index, segment.index_count),
      clip_.data() + draw.first_vertex, outcodes_.data() + draw.first_vertex,
      screen_.data() + draw.first_vertex, draw.map, add);
}

void BandedRaster::RasterizeBand(size_t band, uint8_t* target, uint32_t target_pitch, uint8_t* depth,
                                 uint32_t depth_pitch, uint64_t& written) const {
  const int32_t top = static_cast<int32_t>(band) * kBandRows;
  RasterState state;
  uint32_t current = UINT32_MAX;
  for (size_t s = 0; s < segment_count_; ++s) {
    const Segment& segment = segments_[s];
    if (segment.bands.size() <= band || segment.bands[band].empty()) continue;
    if (segment.draw != current) {
      current = segment.draw;
      state = draws_[current].raster;
      state.top = std::max(state.top, top);
      state.bottom = std::min(state.bottom, top + kBandRows);
      state.target = target;
      state.target_pitch = target_pitch;
      if (state.z_test) {
        state.depth = depth;
        state.depth_pitch = depth_pitch;
      }
    }
    for (const uint32_t triangle : segment.bands[band]) {
      const ScreenVertex* corner = &segment.corners[size_t{triangle} * 3];
      RasterizeTriangle(state, corner[0], corner[1], corner[2], written);
    }
  }
}

BandedRaster::Drawn BandedRaster::Flush(uint8_t* target, uint32_t target_pitch, uint8_t* depth,
                                        uint32_t depth_pitch) {
  clip_.resize(vertices_.size());
  outcodes_.resize(vertices_.size());
  screen_.resize(vertices_.size());
  pool_->Run(vertex_ranges_.size(), [&](size_t i) {
    const VertexRange& range = vertex_ranges_[i];
    const Draw& draw = draws_[range.draw];
    TransformVertices(std::span<const DeviceVertex>(vertices_).subspan(range.first, range.count),
                      draw.setup, draw.map, clip_.data() + range.first,
                      outcodes_.data() + range.first, screen_.data() + range.first);
  });
  pool_->Run(segment_count_, [&](size_t i) { SetUpSegment(segments_[i]); });

  Drawn drawn;
  size_t band_count = 0;
  for (size_t s = 0; s < segment_count_; ++s) {
    drawn.triangles += segments_[s].drawn;
    band_count = std::max(band_count, segments_[s].bands.size());
  }
  // Bands with the most triangles are handed out first, so that the slowest (the horizon, where
  // the far ground lies in many small triangles) do not start last and hold up the scene.
  band_order_.clear();
  for (size_t band = 0; band < band_count; ++band) {
    size_t triangles = 0;
    for (size_t s = 0; s < segment_count_; ++s) {
      if (band < segments_[s].bands.size()) triangles += segments_[s].bands[band].size();
    }
    band_order_.push_back({triangles, band});
  }
  std::stable_sort(band_order_.begin(), band_order_.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  band_written_.assign(band_count, 0);
  pool_->Run(band_count, [&](size_t i) {
    const size_t band = band_order_[i].second;
    RasterizeBand(band, target, target_pitch, depth, depth_pitch, band_written_[band]);
  });
  for (const uint64_t w : band_written_) drawn.pixels += w;
  Discard();
  return drawn;
}

void BandedRaster::Discard() {
  draws_.clear();
  vertices_.clear();
  indices_.clear();
  vertex_ranges_.clear();
  segment_count_ = 0;
  uses_depth_ = false;
}

}  // namespace wz
