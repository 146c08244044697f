#include "tools/kit/course_catalog.h"

namespace wz::tools {

namespace {

// Lengths stay inside the course grid (z up to 700 yards, tee at z 0): par 3 130-210, par 4
// 330-450, par 5 480-560.
constexpr std::array<ClubPlan, kKitClubCount> kClubs = {{
    {"Maple Hills CC",
     "메이플 힐스 CC",
     "メープルヒルズCC",
     true,
     false,
     false,
     {{{"Maple Out", "메이플 아웃", "メープル アウト", 0, 8},
       {"Maple In", "메이플 인", "メープル イン", 9, 17},
       {"Maple 18", "메이플 18홀", "メープル 18ホール", 0, 17}}},
     {{{4, 380, 0, false, "Sugar Maple"},
       {4, 410, 1, false, "Red Leaf"},
       {3, 165, 0, true, "Mill Pond"},
       {5, 520, -1, false, "Long Meadow"},
       {4, 360, 0, false, "Orchard"},
       {3, 190, 0, false, "Hilltop"},
       {4, 430, 1, true, "Creekside"},
       {5, 545, 1, false, "Timberline"},
       {4, 395, -1, false, "Homeward"},
       {4, 370, 1, false, "Birch Gate"},
       {5, 500, 0, true, "Lakeview"},
       {3, 145, 0, false, "Little Knoll"},
       {4, 420, -1, false, "Fox Run"},
       {4, 345, 0, true, "Willow"},
       {3, 205, 0, false, "Long Iron"},
       {5, 530, -1, false, "Harvest"},
       {4, 440, 1, false, "Stone Wall"},
       {4, 405, 0, true, "Clubhouse"}}}},
    {"Seaside Links",
     "씨사이드 링크스",
     "シーサイドリンクス",
     false,
     true,
     true,
     {{{"Dune Nine", "듄 나인", "デューン ナイン", 0, 8},
       {"Cliff Nine", "클리프 나인", "クリフ ナイン", 9, 17},
       {"Full Links", "풀 링크스", "フル リンクス", 0, 17}}},
     {{{4, 400, -1, false, "First Tide"},
       {5, 510, 1, true, "Sea Breeze"},
       {3, 175, 0, true, "Lighthouse"},
       {4, 385, 0, false, "Dune Ridge"},
       {4, 425, 1, false, "Gull Point"},
       {3, 150, 0, false, "Shell Beach"},
       {5, 555, -1, true, "Long Shore"},
       {4, 365, 1, false, "Marram"},
       {4, 415, 0, true, "Harbour"},
       {4, 390, -1, true, "Cliff Edge"},
       {3, 195, 0, true, "Blowhole"},
       {5, 535, 1, false, "Headland"},
       {4, 350, 0, false, "Sandpiper"},
       {4, 445, -1, false, "Storm Cove"},
       {3, 160, 0, true, "Rock Pool"},
       {5, 490, 1, true, "Tidal Flats"},
       {4, 410, -1, false, "Old Pier"},
       {4, 435, 0, true, "Last Light"}}}},
}};

}  // namespace

const std::array<ClubPlan, kKitClubCount>& KitClubs() { return kClubs; }

}  // namespace wz::tools
