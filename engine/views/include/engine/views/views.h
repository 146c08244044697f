#pragma once

#include <cstdint>

#include "engine/views/view_inputs.h"

namespace wz {

// Takes the cameras' ball and aim from the shot, renders the overview map, sets the main camera
// and turns the billboards. Returns 0.
int32_t UpdateCameras(ViewContext& context, const ViewInputs& inputs, OverviewMarkers& markers);

// The top view of the hole into the overview-map surface, with the pin and tee markers.
void RenderOverviewMap(ViewContext& context, const ViewInputs& inputs, OverviewMarkers& markers);

// Where the overview map shows the pin and the tee, in map pixels: the numbers RenderOverviewMap
// gives, computed without a device or a drawing.
OverviewMarkers OverviewMarkerPositions(const ViewInputs& inputs);

// The overview's 3D pass: the ground groups, unfogged, in the map's rectangle of the back buffer.
int32_t DrawOverviewPass(ViewContext& context);

// The main view over the whole back buffer: sky, course, other players' balls, flag and slope
// grid; the result is kept in the view copy. 0, or E_FAIL when the scene cannot begin.
int32_t DrawMainView(ViewContext& context, const ViewInputs& inputs);

// The ball-camera inset following the flying ball p. 0, or E_FAIL.
int32_t DrawBallCamView(ViewContext& context, const ViewInputs& inputs, const Vector3& p);

// The slope grid on the green, drawn on the back buffer while the grid is shown.
void DrawSlopeGrid(ViewContext& context, const ViewInputs& inputs);

// The 11 colours of the slope grid, darker for lower levels.
std::array<uint32_t, 11> SlopeGridColours();

// The level 0..10 of a grid point at height y above a shot start at start_y.
int32_t SlopeLevel(float y, float start_y);

// Whether player p's ball is left out of the views: the shooter's own (or, in team play, the
// shooter's team's), a ball still on the tee point, a holed ball.
bool IsBallHidden(const ViewInputs& inputs, int32_t p);

}  // namespace wz
