#pragma once

#include <cstddef>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "framework/input/vesk_ui_camera.h"
#include "framework/module.h"
#include "support/stage.h"

namespace orlo {

/// A stage that knows the framework's classes, for scenes that the pointer plays through.
class PointerStage : public testing::Test {
 protected:
  PointerStage() { RegisterFramework(); }

  /// A scene with a pointer camera, and `nodes` after it.
  void Load(std::string_view nodes) {
    stage.Load(nodes);
    stage["Camera"].AddComponent<VeskUICamera>();
  }
  /// How many nodes of that name the world holds.
  static std::size_t Named(std::string_view name) {
    std::size_t count = 0;
    for (const Node* node : World::Nodes()) count += node->name == name;
    return count;
  }

  Stage stage;
};

}  // namespace orlo
