/*
 * Supplies the animator tests with one small set of assets, kept as JSON text so that a test can
 * alter the text before loading it. MakeAssets parses the three texts and adds them in order of
 * dependency: the clips name the rig, and the controller names the clip library. Tests address
 * joints, states, transitions and parameters by index and edit the controller by exact text, so
 * reordering or reformatting the JSON breaks them.
 */
#pragma once
// A tiny rig, clip library and controller for animator tests, built from JSON text.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_data_error.h"
#include "platform/animation/json_cursor.h"
#include "platform/animation/string_to_hash.h"

namespace AnimationTestData {

// Root "Body" with one child "Arm"; the arm hangs down 1 unit.
inline const char* RigJson = R"({"joints": [
  {"name": "Body", "position": [0, 1, 0], "part": {"shape": "box", "axis": [0, 1, 0], "length": 1, "thickness": 0.2}},
  {"name": "Arm", "parent": "Body", "position": [0, 0, 0], "part": {"shape": "capsule", "axis": [0, -1, 0], "length": 1, "thickness": 0.1}}
]})";

// "Still": arm at rest for 1 s. "Swing": arm 0° → 90° about x over 1 s. "Loop": 0.5 s looping.
inline const char* ClipsJson = R"({"rig": "Test", "clips": [
  {"name": "Still", "length": 1, "loop": true, "keys": [{"time": 0, "joints": {"Arm": [0, 0, 0]}}]},
  {"name": "Swing", "length": 1, "interpolation": "linear",
   "keys": [{"time": 0, "joints": {"Arm": [0, 0, 0]}}, {"time": 1, "joints": {"Arm": [90, 0, 0]}}]},
  {"name": "Loop", "length": 0.5, "loop": true, "interpolation": "linear",
   "keys": [{"time": 0, "joints": {"Arm": [0, 0, 0]}, "rootOffset": [0, 0, 0]}, {"time": 0.25, "joints": {"Arm": [40, 0, 0]}, "rootOffset": [0, 1, 0]}]}
]})";

// Event times and exit times are fractions of one play. Swing squeezes its 1 s clip into 0.5 s, so
// OnMiddle at 0.5 comes after 0.25 s; Hit reaches the same 0.5 s through speed 2. No transition
// uses Orphan, so it stays set once set, and Dead has no way out of its own.
inline const char* ControllerJson = R"({
  "clips": "TestClips",
  "parameters": [
    {"name": "Go", "type": "trigger"}, {"name": "Hit", "type": "trigger"}, {"name": "Orphan", "type": "trigger"},
    {"name": "IsDead", "type": "bool"}, {"name": "Speed", "type": "float", "default": 0}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": "Still", "transitions": [
      {"to": "Swing", "conditions": [{"trigger": "Go"}], "duration": 0.5},
      {"to": "Dead", "conditions": [{"bool": "IsDead", "equals": true}], "duration": 0},
      {"to": "Loop", "conditions": [{"float": "Speed", "greater": 0.5}], "duration": 0}
    ]},
    {"name": "Swing", "clip": "Swing", "length": 0.5,
     "events": [{"time": 0.5, "handler": "OnMiddle"}, {"time": 1, "handler": "OnEnd"}],
     "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0}]},
    {"name": "Loop", "clip": "Loop", "events": [{"time": 0, "handler": "OnStep"}, {"time": 0.5, "handler": "OnHalf"}],
     "transitions": [{"to": "Idle", "conditions": [{"trigger": "Go"}], "exitTime": 0.5, "duration": 0}]},
    {"name": "Dead", "clip": "Still"},
    {"name": "Hit", "clip": "Swing", "speed": 2}
  ],
  "anyState": [{"to": "Hit", "conditions": [{"trigger": "Hit"}], "duration": 0}]
})";

// Bad controller data throws AnimationDataError from here, with "Test.json" at the head of the
// message. A changed controller must still refer to "TestClips", the one library added.
inline Platform::AnimationAssets MakeAssets(const std::string& controllerJson = ControllerJson) {
    Platform::AnimationAssets assets;
    assets.AddRig("Test", nlohmann::json::parse(RigJson), "rigs/Test.json");
    assets.AddClips("TestClips", nlohmann::json::parse(ClipsJson), "clips/TestClips.json");
    assets.AddController("Test", nlohmann::json::parse(controllerJson), "Test.json");
    return assets;
}

} // namespace AnimationTestData
