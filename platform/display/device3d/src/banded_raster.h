#pragma once

#include <atomic>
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

// Draws a scene's triangle lists on several threads. Each queued draw keeps copies of its
// vertices, indices and states, and is handed at once to the worker threads, which transform its
// vertices and set up its triangles in pieces while the caller queues the next draws. Flush then
// hands each horizontal band of the target to one thread, which rasterizes the triangles reaching
// its rows in the order they were queued, each piece as soon as it is set up. A pixel belongs to
// one band only, so it sees the same writes in the same order as when the triangles are drawn one
// after another, and pictures, depths and counts come out the same.
class BandedRaster {
 public:
  static constexpr int32_t kBandRows = 8;

  // `threads` counts the calling thread; at least 2.
  explicit BandedRaster(uint32_t threads);
  ~BandedRaster();
  BandedRaster(const BandedRaster&) = delete;
  BandedRaster& operator=(const BandedRaster&) = delete;

  uint32_t Threads() const { return threads_; }
  bool Empty() const { return draw_count_ == 0; }
  // Whether a queued draw tests or writes depth.
  bool UsesDepth() const { return uses_depth_; }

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
    std::vector<DeviceVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<ClipVertex> clip;
    std::vector<uint8_t> outcodes;
    std::vector<ScreenVertex> screen;
    std::atomic<size_t> pieces_left{0};  // pieces of vertices not yet transformed
  };
  // A run of one draw's triangles, set up by one thread: the triangles that were drawn, and for
  // each band the ones reaching its rows.
  struct Segment {
    const Draw* draw = nullptr;
    size_t first_index = 0;
    size_t index_count = 0;
    uint64_t drawn = 0;
    std::vector<ScreenVertex> corners;  // three per triangle
    std::vector<std::vector<uint32_t>> bands;
    std::atomic<bool> set_up{false};
  };
  // A piece of work for the threads, in the order they are handed in: transforming vertices
  // first..first+count-1 of a draw; setting up a segment once its draw's vertices are transformed;
  // rasterizing a band, each segment once it is set up.
  struct Job {
    enum class Kind : uint8_t { kTransform, kSetUp, kBand };
    Kind kind = Kind::kTransform;
    Draw* draw = nullptr;
    size_t first = 0;  // vertex, or band
    size_t count = 0;
    Segment* segment = nullptr;
  };

  void RunJob(const Job& job);
  void SetUpSegment(Segment& segment);
  // Makes room for `more` jobs; the list grows only while no thread reads it.
  void ReserveJobs(size_t more);
  // Hands the jobs listed so far to the threads, starting them when they are not at work.
  void HandInJobs();
  // Waits until every job handed to the threads has finished.
  void FinishJobs();
  void RasterizeBand(size_t band, uint64_t& written) const;

  uint32_t threads_ = 0;
  std::unique_ptr<RasterPool> pool_;
  // Draws and segments keep their memory from scene to scene; the first draw_count_ and
  // segment_count_ are in use.
  std::vector<std::unique_ptr<Draw>> draws_;
  size_t draw_count_ = 0;
  std::vector<std::unique_ptr<Segment>> segments_;
  size_t segment_count_ = 0;
  // Jobs handed in while the threads work on earlier ones: the list does not grow while they do.
  std::vector<Job> jobs_;
  size_t job_count_ = 0;
  bool jobs_running_ = false;
  size_t first_running_job_ = 0;  // the jobs before it are done; the pool counts from it
  std::function<void(size_t)> run_job_;
  // Where the bands draw, for the scene being flushed.
  uint8_t* target_ = nullptr;
  uint32_t target_pitch_ = 0;
  uint8_t* depth_ = nullptr;
  uint32_t depth_pitch_ = 0;
  int32_t bottom_ = 0;  // the lowest row a queued draw may reach, plus one
  // Bands in the order they are handed out: the most triangles of the last scene first, so that
  // the slowest (the horizon, where the far ground lies in many small triangles) do not start
  // last and hold up the scene. Scenes drawn one after another look alike.
  std::vector<std::pair<size_t, size_t>> band_order_;  // (triangles, band)
  std::vector<uint64_t> band_written_;
  bool uses_depth_ = false;
};

}  // namespace wz
