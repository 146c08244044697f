#include "banded_raster.h"

#include <algorithm>

#include "raster_pool.h"

namespace wz {

namespace {

// Work handed to one thread at a time while transforming and setting up.
constexpr size_t kVerticesPerPiece = 512;
constexpr size_t kTrianglesPerSegment = 512;
// Rows filled by one thread at a time: a few dozen kilobytes of a full-screen target.
constexpr int32_t kRowsPerBlock = 32;
// Jobs the list holds before it first grows; it keeps the size a scene needed.
constexpr size_t kFirstJobCapacity = 256;

}  // namespace

BandedRaster::BandedRaster(uint32_t threads)
    : threads_(threads),
      pool_(std::make_unique<RasterPool>(threads - 1)),
      jobs_(kFirstJobCapacity),
      run_job_([this](size_t i) { RunJob(jobs_[first_running_job_ + i]); }) {}

BandedRaster::~BandedRaster() { FinishJobs(); }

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
  const size_t pieces = (vertices.size() + kVerticesPerPiece - 1) / kVerticesPerPiece;
  const size_t segments = (indices.size() + 3 * kTrianglesPerSegment - 1) / (3 * kTrianglesPerSegment);
  ReserveJobs(pieces + segments);
  if (draw_count_ == draws_.size()) draws_.push_back(std::make_unique<Draw>());
  Draw& draw = *draws_[draw_count_++];
  draw.raster = raster;
  draw.raster.target = nullptr;
  draw.raster.depth = nullptr;
  draw.setup = setup;
  draw.map = map;
  draw.vertices.assign(vertices.begin(), vertices.end());
  draw.indices.assign(indices.begin(), indices.end());
  draw.clip.resize(vertices.size());
  draw.outcodes.resize(vertices.size());
  draw.screen.resize(vertices.size());
  draw.pieces_left.store(pieces, std::memory_order_relaxed);
  uses_depth_ = uses_depth_ || raster.z_test;
  bottom_ = std::max(bottom_, raster.bottom);

  for (size_t first = 0; first < vertices.size(); first += kVerticesPerPiece) {
    jobs_[job_count_++] = {Job::Kind::kTransform, &draw, first,
                           std::min(kVerticesPerPiece, vertices.size() - first), nullptr};
  }
  for (size_t first = 0; first < indices.size(); first += 3 * kTrianglesPerSegment) {
    if (segment_count_ == segments_.size()) segments_.push_back(std::make_unique<Segment>());
    Segment& segment = *segments_[segment_count_++];
    segment.draw = &draw;
    segment.first_index = first;
    segment.index_count = std::min(3 * kTrianglesPerSegment, indices.size() - first);
    segment.set_up.store(false, std::memory_order_relaxed);
    jobs_[job_count_++] = {Job::Kind::kSetUp, &draw, 0, 0, &segment};
  }
  HandInJobs();
}

void BandedRaster::ReserveJobs(size_t more) {
  if (job_count_ + more <= jobs_.size()) return;
  FinishJobs();
  jobs_.resize(std::max(2 * jobs_.size(), job_count_ + more));
}

// Threads take jobs in the order they were handed in, so whatever a job waits for (its draw's
// vertex pieces, the segments before a band's next one) is taken already: it waits only for
// threads that are finishing it.
void BandedRaster::RunJob(const Job& job) {
  switch (job.kind) {
    case Job::Kind::kTransform: {
      Draw& draw = *job.draw;
      TransformVertices(std::span<const DeviceVertex>(draw.vertices).subspan(job.first, job.count),
                        draw.setup, draw.map, draw.clip.data() + job.first,
                        draw.outcodes.data() + job.first, draw.screen.data() + job.first);
      draw.pieces_left.fetch_sub(1, std::memory_order_acq_rel);
      return;
    }
    case Job::Kind::kSetUp:
      for (Backoff backoff; job.draw->pieces_left.load(std::memory_order_acquire) != 0;) {
        backoff.Wait();
      }
      SetUpSegment(*job.segment);
      job.segment->set_up.store(true, std::memory_order_release);
      return;
    case Job::Kind::kBand:
      RasterizeBand(job.first, band_written_[job.first]);
      return;
  }
}

void BandedRaster::HandInJobs() {
  if (!jobs_running_) {
    pool_->Begin(run_job_);
    jobs_running_ = true;
  }
  pool_->Publish(job_count_ - first_running_job_);
}

void BandedRaster::FinishJobs() {
  if (!jobs_running_) return;
  pool_->End();
  jobs_running_ = false;
  first_running_job_ = job_count_;
}

void BandedRaster::SetUpSegment(Segment& segment) {
  const Draw& draw = *segment.draw;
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
      std::span<const uint16_t>(draw.indices).subspan(segment.first_index, segment.index_count),
      draw.clip.data(), draw.outcodes.data(), draw.screen.data(), draw.map, add);
}

void BandedRaster::RasterizeBand(size_t band, uint64_t& written) const {
  const int32_t top = static_cast<int32_t>(band) * kBandRows;
  RasterState state;
  const Draw* current = nullptr;
  for (size_t s = 0; s < segment_count_; ++s) {
    const Segment& segment = *segments_[s];
    for (Backoff backoff; !segment.set_up.load(std::memory_order_acquire);) backoff.Wait();
    if (segment.bands.size() <= band || segment.bands[band].empty()) continue;
    if (segment.draw != current) {
      current = segment.draw;
      state = current->raster;
      state.top = std::max(state.top, top);
      state.bottom = std::min(state.bottom, top + kBandRows);
      state.target = target_;
      state.target_pitch = target_pitch_;
      if (state.z_test) {
        state.depth = depth_;
        state.depth_pitch = depth_pitch_;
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
  target_ = target;
  target_pitch_ = target_pitch;
  depth_ = depth;
  depth_pitch_ = depth_pitch;
  const size_t band_count = static_cast<size_t>(std::max(0, (bottom_ + kBandRows - 1) / kBandRows));
  if (band_order_.size() != band_count) {
    band_order_.clear();
    for (size_t band = 0; band < band_count; ++band) band_order_.push_back({0, band});
  }
  band_written_.assign(band_count, 0);
  ReserveJobs(band_count);
  for (const auto& [triangles, band] : band_order_) {
    jobs_[job_count_++] = {Job::Kind::kBand, nullptr, band, 0, nullptr};
  }
  HandInJobs();
  FinishJobs();

  Drawn drawn;
  for (size_t band = 0; band < band_count; ++band) band_order_[band] = {0, band};
  for (size_t s = 0; s < segment_count_; ++s) {
    const Segment& segment = *segments_[s];
    drawn.triangles += segment.drawn;
    for (size_t band = 0; band < segment.bands.size() && band < band_count; ++band) {
      band_order_[band].first += segment.bands[band].size();
    }
  }
  std::stable_sort(band_order_.begin(), band_order_.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const uint64_t w : band_written_) drawn.pixels += w;
  Discard();
  return drawn;
}

void BandedRaster::Discard() {
  FinishJobs();
  draw_count_ = 0;
  segment_count_ = 0;
  job_count_ = 0;
  first_running_job_ = 0;
  bottom_ = 0;
  uses_depth_ = false;
}

}  // namespace wz
