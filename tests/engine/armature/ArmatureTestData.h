#pragma once

#include <string>

namespace armaturetest {

// A small plane: a body with a gun on it and a wing behind the gun, 60 frames a second.
//   0 "rest"  loops, 60 frames: the body slides to x 30 (turned 90) at frame 30 and back;
//             "shoot" at frame 10, "end" at frame 60.
//   1 "shoot" once, 20 frames: "start" at 0, "shoot" at 10, "end" at 20; the gun fades out.
//   2 "step"  loops, 10 frames: the wing jumps from y 0 to y 8 at frame 5.
inline const char* planeJson() {
    return R"({
  "name": "plane_test",
  "frameRate": 60,
  "bones": [
    {"name": "gun", "parent": "body", "z": 2, "y": 20, "display": "gun.png"},
    {"name": "body", "z": 0, "display": {"image": "body.png"}},
    {"name": "wing", "parent": "body", "z": 1, "x": -10, "opacity": 200,
     "display": {"image": "wing.png", "anchor": [0, 0.5], "offset": [2, 0]}},
    {"name": "empty", "parent": "gun"}
  ],
  "animations": [
    {"name": "rest", "duration": 60, "loop": true,
     "tracks": {"body": [{"frame": 0}, {"frame": 30, "x": 30, "rotation": 90}, {"frame": 60}]},
     "events": [{"frame": 60, "name": "end"}, {"frame": 10, "name": "shoot"}]},
    {"name": "shoot", "duration": 20, "loop": false,
     "tracks": {"gun": [{"frame": 0, "opacity": 255}, {"frame": 20, "opacity": 0, "scale": 2}]},
     "events": [{"frame": 0, "name": "start"}, {"frame": 10, "name": "shoot"}, {"frame": 20, "name": "end"}]},
    {"name": "step", "duration": 10,
     "tracks": {"wing": [{"frame": 0, "easing": "step"}, {"frame": 5, "y": 8}],
                "nobody": [{"frame": 0}]}}
  ]
})";
}

}  // namespace armaturetest
