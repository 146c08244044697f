#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "pipeline_types.h"
#include "rasterizer.h"
#include "triangle_stage.h"
#include "vertex_processing.h"

namespace wz {

class RasterPool;

// Draws a scene's triangle lists on several threads. Draws are queued with copies of their
// vertices, indices and states; Flush transforms the vertices and sets up the triangles in pieces
// on every thread, then hands each horizontal band of the target to one thread, which rasterizes
// the triangles reaching its rows in the order they were queued. A pixel belongs to one band only,
// so it sees the same writes in the same order as when the triangles are drawn one after another,
// and pictures, depths and counts come out the same.
class BandedRaster {
 public:
  static constexpr int32_t kBandRows = 8;

  // `threads` counts the calling thread; at least 2.
  explicit BandedRaster(uint32_t threads);
  ~BandedRaster();
  BandedRaster(const BandedRaster&) = delete;
  BandedRaster& operator=(const BandedRaster&) = delete;

  uint32_t Threads() const { return threads_; }
  bool Empty() const { return draws_.empty(); }
  // Whether a queued draw tests or writes depth.
  bool UsesDepth() const { return uses_depth_; }

  // A scene begins: draws will be queued and flushed soon.
  void BeginScene();

  // Runs work(top, bottom) over blocks of the rows top..bottom-1 on the threads.
  void ForRowBlocks(int32_t top, int32_t bottom, const std::function<void(int32_t, int32_t)>& work);

  // Queues a triangle list (indices already checked against the vertices). The state's target
  // and depth pointers are filled in at Flush.
  void Queue(const RasterState& raster, const VertexSetup& setup, const ViewportMap& map,
             std::span<const DeviceVertex> vertices, std::span<const uint16_t> indices);

  struct Drawn {
    uint64_t triangles = 0;
    uint64_t pixels = 0;
  };
  // Draws everything queued into the target and depth rows given and empties the queue.
  Drawn Flush(uint8_t* target, uint32_t target_pitch, uint8_t* depth, uint32_t depth_pitch);
  // Empties the queue without drawing.
  void Discard();

 private:
  struct Draw {
    RasterState raster;
    VertexSetup setup;
    ViewportMap map;
    size_t first_vertex = 0;
    size_t vertex_count = 0;
    size_t first_index = 0;
    size_t index_count = 0;
  };
  // A run of one draw's triangles, set up by one thread: the triangles that were drawn, and for
  // each band the ones reaching its rows.
  struct Segment {
    uint32_t draw = 0;
    size_t first_index = 0;
    size_t index_count = 0;
    uint64_t drawn = 0;
    std::vector<ScreenVertex> corners;  // three per triangle
    std::vector<std::vector<uint32_t>> bands;
  };
  struct VertexRange {
    uint32_t draw = 0;
    size_t first = 0;
    size_t count = 0;
  };

  void SetUpSegment(Segment& segment);
  void RasterizeBand(size_t band, uint8_t* target, uint32_t target_pitch, uint8_t* depth,
                     uint32_t depth_pitch, uint64_t& written) const;

  uint32_t threads_ = 0;
  std::unique_ptr<RasterPool> pool_;
  std::vector<Draw> draws_;
  std::vector<DeviceVertex> vertices_;
  std::vector<uint16_t> indices_;
  std::vector<ClipVertex> clip_;
  std::vector<uint8_t> outcodes_;
  std::vector<ScreenVertex> screen_;
  std::vector<VertexRange> vertex_ranges_;
  std::vector<Segment> segments_;  // the first segment_count_ are in use; the rest keep memory
  size_t segment_count_ = 0;
  std::vector<std::pair<size_t, size_t>> band_order_;  // (triangles, band), most first
  std::vector<uint64_t> band_written_;
  bool uses_depth_ = false;
};

}  // namespace wz
